#pragma once
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimTableSide.h"

#include <QByteArray>
#include <QByteArrayList>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <mutex>
#include <vector>

namespace sim {

// A comma-framed cash register behind a simulator, installed as its handler:
//   255  the programming tables (SimTableSide); items are the rows of table 0:
//        "Name;VAT;Barcode;Price;TypePrice;Departament;Stock;0;"
//   107  items: "R" id -> "P" id "," tax letter (0xC0 + group - 1) "," stock ","
//        price "," turnover "," sold quantity; "F" n / "L" n -> "P" and the first
//        item at or after n / the last at or before n, "F" when none; "D" id deletes
//        one, "D" "," "A" (or "DA") all, "D" "," from "," to a range; "P" when done
//   140  clients, fields split by TAB: "$" the person responsible, "^" text sets it,
//        "~" / "@" the first / next record ("F" when there is none), "+" record
//        writes (replaces the client of that EIK), "-" EIK deletes, "!" deletes all.
//        With setOldRecords the records carry no kind (field 1), as older models.
//   90   "?" answers "P,SERVICE" while setServiceFirmware(true).
// Everything else goes to the handler given with setFallback, then to the
// simulator's own answers. The tool's requests are in the simulator's log.
class SimCashRegisterSide {
public:
    using Handler = FiscalSimulator::Handler;

    explicit SimCashRegisterSide(FiscalSimulator& simulator);
    ~SimCashRegisterSide();
    SimCashRegisterSide(const SimCashRegisterSide&) = delete;
    SimCashRegisterSide& operator=(const SimCashRegisterSide&) = delete;

    SimTableSide& tables() { return tables_; }
    void setFallback(Handler handler);
    void setServiceFirmware(bool on);

    // Items as a test writes them: a row of table 0 in the device's code page.
    void setItem(std::int64_t plu, const QByteArray& name, int vat = 1, int stock = 1, const QByteArray& price = "0.00",
                 const QByteArray& barcode = {}, int typePrice = 0, int department = 0);
    void setItemSales(std::int64_t plu, const QByteArray& turnover, const QByteArray& quantity);
    // "R" for that item answers "F", as for an item the register does not know.
    void refuseItemData(std::int64_t plu);

    void setOldRecords(bool on);
    void setResponsible(const QByteArray& name);
    QByteArray responsible() const;
    void addClient(const QByteArrayList& fields); // EIK, kind, receiver, client, VAT no, address 1, address 2
    std::vector<QByteArrayList> clients() const;

    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

private:
    QByteArray items(const QByteArray& data);
    QByteArray clientCommand(const QByteArray& data);
    QByteArray clientRecord(const QByteArrayList& fields) const;

    FiscalSimulator& simulator_;
    SimTableSide tables_;
    mutable std::mutex mutex_;
    Handler fallback_;
    bool service_ = false;
    bool oldRecords_ = false;
    QByteArray responsible_;
    std::vector<QByteArrayList> clients_;
    std::size_t cursor_ = 0;
    std::map<std::int64_t, std::pair<QByteArray, QByteArray>> sales_;
    std::set<std::int64_t> refused_;
};

} // namespace sim
