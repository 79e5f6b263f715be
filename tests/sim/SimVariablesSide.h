#pragma once
#include "tests/sim/FiscalSimulator.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

// One programmed item of an X-series device, as command 107 answers it
// (fields 1 .. 15 of "R"): the values stand as the device keeps them.
struct SimItem {
    QByteArray vat = "1", dept = "0", stock = "1", priceType = "0";
    QByteArray price = "0.00", turnover = "0.00", soldQty = "0.000", stockQty = "0.000";
    QByteArray barcodes[4];
    QByteArray name;
    QByteArray unit = "0"; // the device's unit-of-measure code
};

// One client place of an X-series device (command 140).
struct SimClient {
    QByteArray client, eikType = "0", eik, receiver, taxNo, address1, address2;
};

// The device side of the X-series tool, installed on a simulator as its handler:
// an X-series device of the second packet format (the simulator is switched to
// it) that keeps
//   - named device variables (command 255): "name TAB index TAB TAB" reads,
//     "name TAB index TAB value TAB" writes (an empty index is element 0).
//     Answers "0" TAB value TAB; an unknown name gets kUnknownName, an index
//     outside the variable's elements kBadIndex;
//   - items (command 107): R read, f first, l last, P write, A add to the stock
//     quantity, D delete (one, a range, "A" all); a missing item -111004;
//   - clients (command 140) in numbered places: F first, N next after the last
//     one answered, P write, D delete (one, "A" all); an empty place -106000;
//   - on request, the service-firmware answer to command 90 "?" TAB.
// What a request writes reads back. Other commands fall back to the simulator.
class SimVariablesSide {
public:
    static constexpr int kUnknownName = -100004; // "the element is not found"
    static constexpr int kBadIndex = -101004; // "bad input"
    static constexpr int kNoItem = -111004;
    static constexpr int kNoClient = -106000;

    explicit SimVariablesSide(FiscalSimulator& simulator, const QByteArray& deviceName = "KB-32X");
    ~SimVariablesSide();
    SimVariablesSide(const SimVariablesSide&) = delete;
    SimVariablesSide& operator=(const SimVariablesSide&) = delete;

    // A single variable (one element) or an array of values.size() elements.
    void setVariable(const QByteArray& name, const QByteArray& value);
    void setArray(const QByteArray& name, const QList<QByteArray>& values);
    std::optional<QByteArray> variable(const QByteArray& name, int index = 0) const;
    // One element of a kept variable (nothing when the variable or the element is missing).
    void setElement(const QByteArray& name, int index, const QByteArray& value);
    // The device forgets the variable: its reads and writes get kUnknownName from then on.
    void removeVariable(const QByteArray& name);

    void setItem(int plu, const SimItem& item);
    std::map<int, SimItem> items() const;
    // Answer the first-item query with kNoItem although items exist (a device whose
    // item index is broken), or leave it to the items kept.
    void setFirstItemFails(bool fails);

    void setClientPlaces(int places); // 1000 by default
    void setClient(int place, const SimClient& client);
    std::map<int, SimClient> clients() const;
    // "N" answers the client answered last once more (a device whose scan goes round).
    void setClientScanRepeats(bool repeats);
    // An error code for the writes of one place (0 removes it).
    void setClientWriteError(int place, int code);

    // Command 90 asked "?" TAB answers "0" TAB "SERVICE" TAB: the device runs service firmware.
    void setServiceFirmware(bool on);

    // The commands this side does not keep go to `more` (the settings, reports and logo side).
    using More = std::function<std::optional<QByteArray>(std::uint16_t cmd, const QByteArray& data)>;
    void setMore(More more);

    // The answer DATA for one request; std::nullopt for commands this side does not keep.
    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

private:
    std::optional<QByteArray> keptAnswer(std::uint16_t cmd, const QByteArray& data);
    QByteArray variables(const QList<QByteArray>& f);
    QByteArray itemCommand(const QList<QByteArray>& f);
    QByteArray clientCommand(const QList<QByteArray>& f);
    QByteArray nextClient(int after);

    FiscalSimulator& simulator_;
    mutable std::mutex mutex_;
    std::map<QByteArray, std::vector<QByteArray>> variables_;
    std::map<int, SimItem> items_;
    bool firstItemFails_ = false;
    int places_ = 1000;
    std::map<int, SimClient> clients_;
    std::map<int, int> clientWriteErrors_;
    int clientCursor_ = 0; // the place answered last by F or N
    bool serviceFirmware_ = false;
    bool scanRepeats_ = false;
    More more_;
};

} // namespace sim
