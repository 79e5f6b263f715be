#pragma once
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterSide.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

// The fiscal printer's reports and services, the part of a comma-framed printer
// that the fiscal-printer tool's report, journal, receipt, operator, department,
// invoice, payment, network, remote-service and logo pages talk to. Stateful: what
// a page writes reads back. answer() gives the DATA of one request, or nothing for
// a command it does not serve; install() makes it the simulator's handler, in front
// of the printer's other side (SimFiscalPrinterSide: header, options, clock, tax
// rates, switches, fiscalisation), which answers the rest and keeps the status bits;
// this side sets the open-receipt bits of status byte 2 there (bit 3 fiscal, bit 5
// non-fiscal).
//
//   69/108/117/118  daily report "2" (X) or "0"/"0N" (Z): closure,total,A..H of the
//                   day (amounts in hundredths); Z clears the day and counts a
//                   closure. With emptyReportAnswer the answer is empty and 64 gives
//                   "P" closure,total,A..H.
//   34 contracts; 50 73 95 94 79 111 105 print and answer "P"; 70 cash in or out.
//   119 journal: I, C,P, C,R<n>, C,Z<n>, P,..., R,... then N (one line a portion:
//       marker "*" at a document's first line, "P" after, "F" at the end).
//   76 "T" receipt status; 48 (empty: last receipt number; with data: opens), 49
//       sale, 51 subtotal (9 fields), 53 payment, 56 close, 60 cancel, 38/39 the
//       non-fiscal receipt.
//   112/102/101 operators 1..16; 88/87 departments 1..1200; 66 invoice range;
//   85 payment names; 36 network; 144 remote service; 115 logo rows.
class SimFiscalPrinterReports {
public:
    struct Operator {
        QByteArray name, password;
        std::array<QByteArray, 9> counters{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    };
    struct Department {
        char group = 'A'; // Latin A..H
        QByteArray line1, line2;
        QByteArray sales = "0", sum = "0.00";
    };
    struct JournalLine {
        int document = 0;
        QByteArray text; // fields joined by ","
    };

    // Without a printer side the status bytes are this side's own (setStatusBase).
    explicit SimFiscalPrinterReports(FiscalSimulator& simulator, SimFiscalPrinterSide* printer = nullptr);
    ~SimFiscalPrinterReports();
    SimFiscalPrinterReports(const SimFiscalPrinterReports&) = delete;
    SimFiscalPrinterReports& operator=(const SimFiscalPrinterReports&) = delete;

    // Makes answer() the simulator's handler (falls back to its answers otherwise).
    void install();
    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

    // ---- State a test sets or reads (all under one lock) ---------------------------
    void setStatusBase(const QByteArray& status); // the status bytes besides the receipt bits
    void setDayTotals(const std::array<long long, 9>& totalAndGroups); // hundredths
    void setEmptyReportAnswer(bool on);
    int closures() const;
    void setJournal(std::vector<JournalLine> lines);
    void makeJournal(int documents, int linesPerDocument);
    std::size_t journalLines() const;
    // The portion of this number (the first portion is 1) and every later request get a
    // NAK, until the faults are cleared.
    void failPortionAt(int portion);
    void setReceipt(int open, int items, long long amount, long long tender, bool fiscal);
    bool receiptOpen() const;
    int receiptNumber() const;
    void setReceiptNumber(int number); // the last receipt's, the next one's less one
    QByteArray lastUNP() const;
    void setSubtotalFields(int count); // 9 normally
    void setRefuse(std::uint16_t cmd, bool on); // answer "F" to that command's writes
    Operator operatorAt(int code) const;
    void setOperator(int code, const Operator& op);
    Department department(int number) const;
    void setDepartment(int number, const Department& d);
    std::array<long long, 3> invoices() const;
    void setInvoices(long long start, long long end, long long current);
    QByteArray payment(int index) const;
    std::array<QByteArray, 6> network() const;
    void setNetwork(const std::array<QByteArray, 6>& fields);
    // The answers to command 144, one per poll; when used up, "P".
    void queueRemoteAnswers(const std::vector<QByteArray>& answers);
    void setLogoRowBytes(int bytes);
    std::map<int, QByteArray> logoRows() const;
    void setLogoRow(int row, const QByteArray& hex);
    void setRefuseLogoRow(int row); // this row's write is answered "F"
    long long cashInHand() const;

private:
    QByteArray dailyReport(std::uint16_t cmd, const QByteArray& data);
    QByteArray journal(const QByteArray& data);
    QByteArray journalPortion();
    std::optional<QByteArray> receipt(std::uint16_t cmd, const QByteArray& data);
    QByteArray cash(const QByteArray& data);
    QByteArray operators(std::uint16_t cmd, const QByteArray& data);
    QByteArray departments(std::uint16_t cmd, const QByteArray& data);
    QByteArray invoice(const QByteArray& data);
    QByteArray extraPayment(const QByteArray& data);
    QByteArray networkSettings(const QByteArray& data);
    QByteArray remote();
    QByteArray logo(const QByteArray& data);
    void pushStatus();
    QByteArray totalsText(bool withP) const;

    FiscalSimulator& simulator_;
    SimFiscalPrinterSide* printer_;
    mutable std::mutex mutex_;
    QByteArray statusBase_;
    std::array<long long, 9> day_{};
    int closures_ = 0;
    bool emptyReport_ = false;
    std::vector<JournalLine> journal_;
    std::vector<std::size_t> selection_; // indexes of the lines being read
    std::size_t next_ = 0;
    int portions_ = 0;
    int failPortionAt_ = -1;
    int open_ = 0, items_ = 0;
    long long amount_ = 0, tender_ = 0;
    bool fiscal_ = true;
    int receiptNumber_ = 0;
    int subtotalFields_ = 9;
    QByteArray unp_;
    std::map<std::uint16_t, bool> refuse_;
    std::array<Operator, 16> operators_;
    std::map<int, Department> departments_;
    long long invStart_ = 0, invEnd_ = 0, invCurrent_ = 0;
    std::array<QByteArray, 11> payments_;
    std::array<QByteArray, 6> network_{"192.168.1.50", "255.255.255.0", "4999", "192.168.1.1", "0",
                                       "00-11-22-33-44-55"};
    std::deque<QByteArray> remote_;
    int logoRowBytes_ = 72;
    std::map<int, QByteArray> logo_;
    int refuseLogoRow_ = -1;
    long long cash_ = 0, cashIn_ = 0, cashOut_ = 0;
};

} // namespace sim
