#pragma once
#include "tests/sim/SimVariablesSide.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace sim {

// One document of the electronic journal: its type and its lines.
struct SimJournalDocument {
    int type = 1;
    QDateTime moment;
    QList<QByteArray> lines;
};

// The settings, reports, journal and logo side of an X-series device, on top of the
// variables side (which keeps the device variables): it fills in the variables of the
// settings pages with a device's values and answers
//   60 emergency, 61/62 set and read the clock, 66 invoice range (InvoiceRangeBeg/End),
//   69 X and Z reports, 70 cash in and out, 71 diagnostic, 72 fiscalisation (IDnumber,
//   TAXnumber), 83 tax rates (valVat), 87/88 group and department turnover, 94/95
//   fiscal-memory reports, 98 identifier (TAXnumber), 101 operator password (OperPasw,
//   the old one must match), 105/111 operator and item reports, 110 sums of the
//   current report, 112 operator counters, 124/125 journal by date and by document,
//   202 logo upload with running checksums, 253 service password.
// What a request writes reads back; every answer is "0" TAB fields, or a code TAB.
class SimXSettingsSide {
public:
    static constexpr int kNoDocument = -105000;
    static constexpr int kNoMoreLines = -100003;
    static constexpr int kRefused = -101004;
    static constexpr int kWrongPassword = -100110;

    explicit SimXSettingsSide(SimVariablesSide& variables);
    ~SimXSettingsSide();
    SimXSettingsSide(const SimXSettingsSide&) = delete;
    SimXSettingsSide& operator=(const SimXSettingsSide&) = delete;

    // Command 69's fields 1..17: report number, eight sums, eight reversal sums.
    void setDayReport(const QList<QByteArray>& fields);
    // The answer fields of a command that only reports (87, 88, 110, 112), or of every
    // journal request (124, 125) in place of the journal.
    void setAnswer(std::uint16_t cmd, const QList<QByteArray>& fields);
    // An error code for every request of that command (0 removes it).
    void setError(std::uint16_t cmd, int code);
    // The journal: document number -> document.
    void setJournal(std::map<int, SimJournalDocument> documents);
    // A journal of `documents` documents numbered from 1, of `lines` lines each.
    void makeJournal(int documents, int lines);
    void setServicePassword(const QByteArray& password);
    // The logo the device took with UPDATE, and the one being received.
    QByteArray logo() const;
    bool logoCommitted() const;
    // The running checksum the device reports is off by `offset` from the block `block` on (1 = first).
    void setLogoChecksumOffset(int block, quint32 offset);
    QByteArray clock() const;
    bool fiscalised() const;

    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

private:
    QByteArray journal(std::uint16_t cmd, const QList<QByteArray>& f);
    QByteArray logoStep(const QList<QByteArray>& f);

    SimVariablesSide& variables_;
    mutable std::mutex mutex_;
    QList<QByteArray> dayReport_;
    int zNumber_ = 1;
    std::map<std::uint16_t, QList<QByteArray>> answers_;
    std::map<std::uint16_t, int> errors_;
    std::map<int, SimJournalDocument> journal_;
    int openDocument_ = 0;
    int nextLine_ = 0;
    QByteArray servicePassword_ = "1234";
    QByteArray clock_ = "01-03-24 10:00:00";
    qint64 cash_ = 0, cashIn_ = 0, cashOut_ = 0; // hundredths
    bool fiscalised_ = false;
    QByteArray receiving_, logo_;
    bool committed_ = false;
    quint32 sum_ = 0;
    int blocks_ = 0;
    int offsetFrom_ = 0;
    quint32 offset_ = 0;
};

} // namespace sim
