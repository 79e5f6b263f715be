#include "tests/sim/SimFiscalPrinterSide.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace sim {

namespace {

const QByteArray kP = "P";
const QByteArray kF = "F";

bool isLineDigit(char c)
{
    return c >= '0' && c <= '7';
}

} // namespace

QByteArray SimFiscalPrinterSide::device(const QString& text)
{
    QStringEncoder encode("windows-1251");
    return encode(text);
}

QString SimFiscalPrinterSide::text(const QByteArray& bytes)
{
    QStringDecoder decode("windows-1251");
    return decode(bytes);
}

SimFiscalPrinterSide::SimFiscalPrinterSide(FiscalSimulator& simulator) : simulator_(simulator)
{
    taxRates_ = "0,2," + device(QStringLiteral("ЛЕВА")) + ",11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00";
    options_ = {{'A', "0"}, {'B', "80"},   {'C', "1"},     {'D', "3"},  {'E', "0,1.95583"},
                {'H', "0"}, {'K', "0"},    {'L', "1,96"},  {'N', "0"},  {'Q', "0,0,0"},
                {'R', "0"}, {'T', "1"},    {'X', "0"}};
    setSwitches("0000011100000000");
    {
        std::lock_guard lock(mutex_);
        updateStatus();
    }
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
}

SimFiscalPrinterSide::~SimFiscalPrinterSide()
{
    simulator_.setHandler({});
}

void SimFiscalPrinterSide::updateStatus()
{
    QByteArray status = extraStatus_;
    if (taxNumberSet_)
        status[4] = char(status[4] | 0x02);
    if (serialSet_)
        status[4] = char(status[4] | 0x04);
    if (fiscalised_)
        status[5] = char(status[5] | 0x08);
    if (taxRatesSet_)
        status[5] = char(status[5] | 0x10);
    simulator_.setStatusBytes(status);
}

std::optional<QByteArray> SimFiscalPrinterSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    for (const auto& [c, d] : refusals_) {
        if (c == cmd && d == data) {
            SimFaults nak;
            nak.nak = true;
            simulator_.setFaults(nak, 1);
            return QByteArray();
        }
    }
    if (int& n = failures_[cmd]; n > 0) {
        --n;
        return kF;
    }
    std::optional<QByteArray> out;
    switch (cmd) {
    case 43:
        out = data.startsWith('I') && data.size() == 2 && isLineDigit(data[1]) ? lines_[data[1] - '0']
              : !data.isEmpty() && isLineDigit(data[0])                      ? lineCommand(data)
                                                                              : optionCommand(data);
        break;
    case 41:
        if (data.isEmpty()) {
            ++optionCommits_;
            out = kP;
        } else if (data.size() == 16) {
            SimIdentification id = simulator_.identification();
            id.softwareSwitches = data;
            simulator_.setIdentification(id);
            out = kP;
        } else {
            out = kF;
        }
        break;
    case 61:
        out = setClockFrom(data) ? kP : kF;
        break;
    case 62:
        out = clockAnswer();
        break;
    case 83:
        if (data.isEmpty()) {
            out = taxRates_;
        } else if (data.split(',').size() == 12) {
            taxRates_ = data;
            taxRatesSet_ = true;
            out = kP;
        } else {
            out = kF;
        }
        break;
    case 72:
        if (fiscalised_ || data.trimmed().isEmpty()) {
            out = kF;
        } else {
            fiscalised_ = true;
            SimIdentification id = simulator_.identification();
            id.serialNumber = data;
            simulator_.setIdentification(id);
            out = kP;
        }
        break;
    case 32:
        out = lastError_;
        break;
    case 98:
        if (data.count(',') == 1 && data.indexOf(',') > 0) {
            identificationNumber_ = data;
            taxNumberSet_ = true;
            out = kP;
        } else {
            out = kF;
        }
        break;
    case 99:
        out = identificationNumber_;
        break;
    case 71:
        out = kP;
        break;
    case 76:
        out = transaction_;
        break;
    default:
        break; // command 90 and the rest: the simulator's own answers
    }
    updateStatus();
    return out;
}

QByteArray SimFiscalPrinterSide::lineCommand(const QByteArray& data)
{
    const int n = data[0] - '0';
    QByteArray text = data.mid(1);
    if (n >= 6)
        text = text.left(48);
    lines_[n] = text;
    return kP;
}

QByteArray SimFiscalPrinterSide::optionCommand(const QByteArray& data)
{
    if (data.size() >= 2 && data[0] == 'I') {
        auto it = options_.find(data[1]);
        return it == options_.end() ? kF : it->second;
    }
    if (data.isEmpty() || !options_.count(data[0]))
        return kF;
    options_[data[0]] = data.mid(1);
    return kP;
}

QByteArray SimFiscalPrinterSide::clockAnswer() const
{
    QDateTime now = QDateTime::currentDateTime();
    if (clockSet_.isValid())
        now = clockSet_.addSecs(clockSetAt_.secsTo(QDateTime::currentDateTime()));
    return now.toString(QStringLiteral("dd-MM-yy HH:mm:ss")).toLatin1();
}

bool SimFiscalPrinterSide::setClockFrom(const QByteArray& text)
{
    if (text.size() != 17)
        return false;
    QDateTime when = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("dd-MM-yy HH:mm:ss"));
    if (!when.isValid())
        return false;
    if (when.date().year() < 2000)
        when = when.addYears(100);
    clockSet_ = when;
    clockSetAt_ = QDateTime::currentDateTime();
    return true;
}

std::array<QByteArray, 8> SimFiscalPrinterSide::lines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

void SimFiscalPrinterSide::setLine(int n, const QByteArray& text)
{
    std::lock_guard lock(mutex_);
    lines_.at(std::size_t(n)) = text;
}

QByteArray SimFiscalPrinterSide::option(char letter) const
{
    std::lock_guard lock(mutex_);
    auto it = options_.find(letter);
    return it == options_.end() ? QByteArray() : it->second;
}

void SimFiscalPrinterSide::setOption(char letter, const QByteArray& value)
{
    std::lock_guard lock(mutex_);
    options_[letter] = value;
}

void SimFiscalPrinterSide::clearOption(char letter)
{
    std::lock_guard lock(mutex_);
    options_.erase(letter);
}

int SimFiscalPrinterSide::optionCommits() const
{
    std::lock_guard lock(mutex_);
    return optionCommits_;
}

QByteArray SimFiscalPrinterSide::switches() const
{
    return simulator_.identification().softwareSwitches;
}

void SimFiscalPrinterSide::setSwitches(const QByteArray& switches)
{
    SimIdentification id = simulator_.identification();
    id.softwareSwitches = switches;
    simulator_.setIdentification(id);
}

QDateTime SimFiscalPrinterSide::clock() const
{
    std::lock_guard lock(mutex_);
    return QDateTime::fromString(QString::fromLatin1(clockAnswer()), QStringLiteral("dd-MM-yy HH:mm:ss")).addYears(100);
}

void SimFiscalPrinterSide::setClock(const QDateTime& when)
{
    std::lock_guard lock(mutex_);
    clockSet_ = when;
    clockSetAt_ = QDateTime::currentDateTime();
}

QByteArray SimFiscalPrinterSide::taxRates() const
{
    std::lock_guard lock(mutex_);
    return taxRates_;
}

void SimFiscalPrinterSide::setTaxRates(const QByteArray& answer)
{
    std::lock_guard lock(mutex_);
    taxRates_ = answer;
}

bool SimFiscalPrinterSide::fiscalised() const
{
    std::lock_guard lock(mutex_);
    return fiscalised_;
}

void SimFiscalPrinterSide::setFiscalised(bool on)
{
    std::lock_guard lock(mutex_);
    fiscalised_ = on;
    updateStatus();
}

void SimFiscalPrinterSide::setSerialNumberSet(bool on)
{
    std::lock_guard lock(mutex_);
    serialSet_ = on;
    updateStatus();
}

QByteArray SimFiscalPrinterSide::identificationNumber() const
{
    std::lock_guard lock(mutex_);
    return identificationNumber_;
}

void SimFiscalPrinterSide::setIdentificationNumber(const QByteArray& answer)
{
    std::lock_guard lock(mutex_);
    identificationNumber_ = answer;
}

void SimFiscalPrinterSide::setLastError(const QByteArray& answer)
{
    std::lock_guard lock(mutex_);
    lastError_ = answer;
}

void SimFiscalPrinterSide::setTransaction(const QByteArray& answer)
{
    std::lock_guard lock(mutex_);
    transaction_ = answer;
}

void SimFiscalPrinterSide::setFirmware(const QByteArray& revision)
{
    SimIdentification id = simulator_.identification();
    id.firmwareRevision = revision;
    simulator_.setIdentification(id);
}

void SimFiscalPrinterSide::setStatusBit(int byteIndex, int bitIndex, bool on)
{
    std::lock_guard lock(mutex_);
    const char mask = char(1 << bitIndex);
    char& b = extraStatus_[byteIndex];
    b = on ? char(b | mask) : char(b & ~mask);
    updateStatus();
}

void SimFiscalPrinterSide::failNext(std::uint16_t cmd, int count)
{
    std::lock_guard lock(mutex_);
    failures_[cmd] = count;
}

void SimFiscalPrinterSide::refuse(std::uint16_t cmd, const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    refusals_.emplace_back(cmd, data);
}

void SimFiscalPrinterSide::clearRefusals()
{
    std::lock_guard lock(mutex_);
    refusals_.clear();
}

} // namespace sim
