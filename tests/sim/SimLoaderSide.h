#pragma once
#include "tests/sim/FiscalSimulator.h"

#include <QByteArray>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace sim {

enum class SimLoaderStyle { resultCode, pf };

// What the loaders' device side answers and how.
struct SimLoaderSettings {
    SimLoaderStyle style = SimLoaderStyle::resultCode;
    QByteArray fieldDelimiter = "\t"; // D: between the fields of upload answers
    QByteArray readDelimiter = "\t"; // R: between the fields of read-back requests and answers
    std::set<std::uint16_t> uploadCommands{201, 202};
    std::uint16_t readCommand = 121;
    std::uint16_t logoRowCommand = 115;
    int endCode = -112202;
    int wrongSumAt = -1; // >= 0: the answer to this checksum request (0 = START) reports the sum one lower
    QByteArray sumText; // not empty: sent in place of every checksum field
    int refuseLogoRow = -1; // > 0: this row and every later request are answered with NAK
};

// The device side of the firmware and logo loaders, installed on a simulator as
// its handler (and observer):
//   - uploads on any of `uploadCommands`: the block protocol ("S," starts an image,
//     "N," adds to it, "E," commits it; every answer "P") and the checksum upload
//     (START, Base64 blocks, STOPP, UPDATE; each answer carries the running byte
//     sum in hexadecimal in field 1; UPDATE commits the image). A TAB at the end
//     of a request is the loader's errorCode-style end mark and is passed over.
//   - read-back on `readCommand` from a memory image: "AAAAA" R count S asks for
//     count bytes at hexadecimal address AAAAA, count 0 for the size; the answer is
//     the result code (or "P") R data in hexadecimal R. A block that does not fit
//     the image is answered with `endCode`.
//   - logo rows on `logoRowCommand`: "row,hex", kept by row number.
// Answers use the result-code layout ("0" D ...) or, with Style::pf, "P" D ... /
// "F" D code D. Everything not for the loaders falls back to the simulator's answers.
class SimLoaderSide {
public:
    using Style = SimLoaderStyle;
    using Settings = SimLoaderSettings;

    explicit SimLoaderSide(FiscalSimulator& simulator, Settings settings = {});
    ~SimLoaderSide();
    SimLoaderSide(const SimLoaderSide&) = delete;
    SimLoaderSide& operator=(const SimLoaderSide&) = delete;

    void setSettings(const Settings& settings);
    void setMemory(const QByteArray& memory);

    std::vector<QByteArray> uploadRequests() const; // the data of every upload request, in order
    QByteArray received() const; // the bytes of the current (or last) upload
    QByteArray committed() const; // the image the last "E," or UPDATE committed
    int commits() const;
    std::map<int, QByteArray> logoRows() const;
    std::size_t wireBytes() const; // request and answer frames, every byte on the wire
    void clear();

    // The answer DATA for one request; std::nullopt for commands the loaders do not use.
    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

private:
    QByteArray upload(QByteArray text);
    QByteArray checksumAnswer(bool withSum);
    QByteArray failure(int code) const;
    QByteArray readBack(const QByteArray& text) const;
    QByteArray logoRow(const QByteArray& text);
    void observe(const SimRequest& request, const QByteArray& reply);

    FiscalSimulator& simulator_;
    mutable std::mutex mutex_;
    Settings settings_;
    QByteArray memory_;
    std::vector<QByteArray> requests_;
    QByteArray received_;
    QByteArray committed_;
    int commits_ = 0;
    std::uint32_t sum_ = 0;
    int checksumRequests_ = 0;
    std::map<int, QByteArray> logoRows_;
    std::size_t wireBytes_ = 0;
    bool refusing_ = false;
};

} // namespace sim
