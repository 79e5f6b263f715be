#pragma once
#include "tests/sim/FiscalSimulator.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

// The device side of a comma-framed fiscal printer (format 1, "P"/"F" answers),
// installed on a simulator as its handler. It keeps what a tool writes and answers
// from it, so a page reads back what it wrote:
//   43 "I0".."I7" header and footer lines; "0".."7" + text sets a line (footer cut to 48);
//      "I" + option letter reads an option, letter + value sets it (A B C D E H K L N Q R T X)
//   41 empty: keeps the options ("P"); 16 characters: the configuration switches
//   61 "DD-MM-YY HH:MM:SS" sets the clock, 62 reads it (the set time goes on running)
//   83 empty reads "0,decimals,currency,mask,rateA..rateH", 12 fields write them
//   90 "*1" and plain: the identification with the switches; "1" the same (firmware check)
//   72 serial number: fiscalisation; 32 the last error; 98 "number,name", 99 reads them;
//   71 diagnostics; 76 "T" the open receipt
// Status bits: byte 4 bit 1 tax number set, bit 2 serial number set; byte 5 bit 3
// fiscalised, bit 4 tax rates set. Any command may be made to fail with failNext.
class SimFiscalPrinterSide {
public:
    explicit SimFiscalPrinterSide(FiscalSimulator& simulator);
    ~SimFiscalPrinterSide();
    SimFiscalPrinterSide(const SimFiscalPrinterSide&) = delete;
    SimFiscalPrinterSide& operator=(const SimFiscalPrinterSide&) = delete;

    // The device's state (bytes in the device's code page).
    std::array<QByteArray, 8> lines() const;
    void setLine(int n, const QByteArray& text);
    QByteArray option(char letter) const;
    void setOption(char letter, const QByteArray& value);
    void clearOption(char letter); // the option is not known: "I" + letter answers "F"
    int optionCommits() const; // commands 41 with empty input
    QByteArray switches() const;
    void setSwitches(const QByteArray& switches);
    QDateTime clock() const;
    void setClock(const QDateTime& when);
    QByteArray taxRates() const; // the last command 83 answer
    void setTaxRates(const QByteArray& answer);
    bool fiscalised() const;
    void setFiscalised(bool on);
    void setSerialNumberSet(bool on);
    QByteArray identificationNumber() const; // "number,name"
    void setIdentificationNumber(const QByteArray& answer);
    void setLastError(const QByteArray& answer); // command 32
    void setTransaction(const QByteArray& answer); // command 76
    void setFirmware(const QByteArray& revision);
    // A status bit of its own (an open receipt, ...), kept beside the bits of the state.
    void setStatusBit(int byteIndex, int bitIndex, bool on);
    // The next `count` requests of that command are answered with "F" (0: none).
    void failNext(std::uint16_t cmd, int count = 1);
    // Every request with exactly this command and data gets a NAK (the exchange fails).
    void refuse(std::uint16_t cmd, const QByteArray& data);
    void clearRefusals();

    std::optional<QByteArray> answer(std::uint16_t cmd, const QByteArray& data);

    // Text to and from the device's code page (Windows-1251).
    static QByteArray device(const QString& text);
    static QString text(const QByteArray& bytes);

private:
    QByteArray lineCommand(const QByteArray& data);
    QByteArray optionCommand(const QByteArray& data);
    QByteArray clockAnswer() const;
    bool setClockFrom(const QByteArray& text);
    void updateStatus(); // with mutex_ held

    FiscalSimulator& simulator_;
    mutable std::mutex mutex_;
    std::array<QByteArray, 8> lines_;
    QByteArray extraStatus_ = QByteArray(6, '\0');
    std::map<char, QByteArray> options_;
    int optionCommits_ = 0;
    QDateTime clockSet_; // the time set, and when it was set
    QDateTime clockSetAt_;
    QByteArray taxRates_;
    bool taxRatesSet_ = false;
    bool fiscalised_ = false;
    bool serialSet_ = true;
    bool taxNumberSet_ = false;
    QByteArray identificationNumber_;
    QByteArray lastError_ = "72,-1,01-01-26 00:00:00,Грешка";
    QByteArray transaction_ = "0,0,0,0";
    std::map<std::uint16_t, int> failures_;
    std::vector<std::pair<std::uint16_t, QByteArray>> refusals_;
};

} // namespace sim
