#pragma once
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"

#include <QByteArray>
#include <QByteArrayList>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

// The settings, reports, journal and cash of a comma-framed cash register, behind
// the cash-register side (its fallback), stateful so that what a tool writes reads
// back. Texts are in the device's code page (Windows-1251).
//   tables  seed(): 1 parameters, 2 operators 1..5 (name;password;), 3 payments 1..6,
//           4 surcharge and discount, 5 receipt format, 6 and 7 header and footer,
//           8 departments 1..9, 9 currency, 12 keys 1..8, 13 stock groups 1..9,
//           16 serial, 17 fiscal memory, 18 identifier and name, 19 service data,
//           21 the common row (19 fields), 26 the automatic Z report, 70 the logo
//           (row 1 header, rows 2..340 all white "F"). Writes to table 70 answer "D".
//   61/62   the clock: "DD-MM-YY HH:MM:SS"
//   66      invoice range: empty -> "start,end,current"; "start,end" sets it
//   69      "2" X report, "0" Z report (the report number grows): number, total, eight sums
//   70      cash: an amount books it, anything else reads; "P,cash,in,out" in hundredths
//   72      fiscalisation: "P" and status byte 5 bit 3 set
//   83      tax rates: empty (or one field) reads "0,2,ЛВ,mask,A..H"; more fields write
//   88      department "n[,type]": "P,tax,sales,sum,sales,turnover,name"
//   98      identifier "eik,name" into table 18
//   101/102 operator password "code,old,new" ("F" unless old is the stored one), name
//   110     daily sums: the eight payment sums, closure, next receipt number
//   112     operator data "n": counters, name, password ("F" beyond the operators)
//   114     fiscal information "first,option[,last]": "P" and the fields of that option
//   119     older journal: a range ("A" ...) answers "P," and the first line, "N" the next
//   124/125 newer journal: "D,..." / "Z,..." -> "P,first,last"; "0,n,type" opens a
//           document ("F" when none), "1" gives its next line "P,text" or "F"
//   60, 71, 105, 111, 253  "P"
class SimRegisterDataSide {
public:
    SimRegisterDataSide(FiscalSimulator& simulator, SimCashRegisterSide& side);
    ~SimRegisterDataSide();
    SimRegisterDataSide(const SimRegisterDataSide&) = delete;
    SimRegisterDataSide& operator=(const SimRegisterDataSide&) = delete;

    SimTableSide& tables() { return side_.tables(); }
    // The default rows of every settings table.
    void seed();

    void setClock(const QByteArray& text); // "DD-MM-YY HH:MM:SS"
    QByteArray clock() const;
    void setDailySums(const QByteArrayList& sums); // outputs of command 110, eight sums
    void setCash(std::int64_t cash, std::int64_t in, std::int64_t out);
    // The journal: `documents` documents of `lines` lines each; every tenth is a daily Z report (type 2).
    void setJournal(int documents, int lines);
    // One line of it (from 0) in place of the usual text, until the next setJournal.
    void setJournalLine(int document, int line, const QByteArray& text);
    QByteArray journalLine(int document, int line) const;
    int journalLines() const;
    // The fiscal-information answer of one option of command 114 (without the "P,").
    void setFiscalInfo(int option, const QByteArray& fields);
    // A write of this logo row (and of every later one) is answered "E1"; 0: none.
    void refuseLogoRow(int row);
    QByteArray lastDateTimeSet() const;
    QByteArray invoiceRange() const;
    bool fiscalised() const;
    std::int64_t zNumber() const;

    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

private:
    QByteArray operatorPassword(const QByteArray& data);
    QByteArray operatorName(const QByteArray& data);
    QByteArray operatorData(const QByteArray& data);
    QByteArray taxRates(const QByteArray& data);
    QByteArray cash(const QByteArray& data);
    QByteArray endOfDay(const QByteArray& data);
    QByteArray journal119(const QByteArray& data);
    QByteArray journal124(const QByteArray& data);
    QByteArray journal125(const QByteArray& data);
    int documentType(int document) const;

    FiscalSimulator& simulator_;
    SimCashRegisterSide& side_;
    mutable std::mutex mutex_;
    QByteArray clock_ = "05-03-21 14:07:09";
    QByteArray dateTimeSet_;
    QByteArrayList dailySums_;
    std::int64_t cash_ = 150000, in_ = 2000, out_ = 1230;
    QByteArray invoiceStart_ = "1", invoiceEnd_ = "1000", invoiceCurrent_ = "17";
    std::int64_t zNumber_ = 12;
    bool fiscalised_ = false;
    QByteArray taxMask_ = "11000000";
    QByteArrayList taxRates_{"20.00", "9.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    std::map<int, QByteArray> fiscalInfo_;
    std::map<std::pair<int, int>, QByteArray> journalLines_; // set in place of the usual lines
    int documents_ = 300;
    int linesPerDocument_ = 10;
    int openDocument_ = -1;
    int nextLine_ = 0;
    int oldJournalLine_ = 0;
    int refusedLogoRow_ = 0;
};

} // namespace sim
