/*
 * Plays the part of a fiscal printer that keeps state: day totals, cash, journal, receipt,
 * operators, departments, invoice range, payments, network fields and logo. install() hooks
 * answer() into the simulator, where it runs on the simulator's thread and picks a method by
 * command number; commands it does not know go to printer_ if there is one. Tests prepare and
 * inspect the same state through the setters and getters, under the same mutex_. Amounts are whole
 * hundredths, and "F" is the refusal answer. Receipt commands also update the status bytes through
 * pushStatus(), which must run with mutex_ released.
 */
#include "tests/sim/SimFiscalPrinterReports.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace sim {

namespace {

QByteArray num(long long v)
{
    return QByteArray::number(v);
}

// A text as the device keeps it: Windows-1251 (ASCII and the Cyrillic А..я).
QByteArray cp1251(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+0410 to U+044F lie in the same order as bytes 0xC0 to 0xFF, so an offset is enough:
        // U+0414 becomes 0xC4. Other characters beyond ASCII turn into '?'.
        out += u < 0x80 ? char(u) : u >= 0x410 && u <= 0x44F ? char(0xC0 + (u - 0x410)) : '?';
    }
    return out;
}

// Cyrillic А..З of code page 1251 as the Latin group letters A..H.
char latinGroup(const QByteArray& letter)
{
    // Exactly one byte is accepted: 0xC1 gives 'B', and a Latin 'B' passes unchanged. The 0
    // returned for anything else, an empty text included, means no group.
    if (letter.size() == 1) {
        const auto c = static_cast<unsigned char>(letter[0]);
        if (c >= 0xC0 && c <= 0xC7)
            return char('A' + (c - 0xC0));
        if (c >= 'A' && c <= 'H')
            return char(c);
    }
    return 0;
}

// Hundredths of an amount text such as "12.5" or "-3"; false when it is none.
bool hundredths(const QByteArray& text, long long& value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return false;
    // The cast cuts toward zero, so half a unit is added away from zero first. "0.29" times 100 is
    // slightly below 29 as a double and would otherwise become 28; "-3" gives -300.5, cut to -300.
    value = static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5));
    return true;
}

} // namespace

SimFiscalPrinterReports::SimFiscalPrinterReports(FiscalSimulator& simulator, SimFiscalPrinterSide* printer)
    : simulator_(simulator), printer_(printer)
{
    for (int i = 0; i < 16; ++i) {
        operators_[std::size_t(i)].name = cp1251(QStringLiteral("Оператор ")) + num(i + 1);
        // Four times the last digit of the operator's number: "2222" for operator 2, "0000" for
        // 10, "6666" for 16. Operator 1 is set to "0000" below.
        operators_[std::size_t(i)].password = QByteArray(4, char('0' + (i + 1) % 10));
    }
    operators_[0].password = "0000";
    makeJournal(3, 4);
}

// The installed handler holds this object's address, so it is taken out here. The simulator must
// therefore outlive this object.
SimFiscalPrinterReports::~SimFiscalPrinterReports()
{
    simulator_.setHandler({});
}

// Replaces the handler set before. A command answered here does not reach printer_; if neither
// answers, the empty optional leaves it to the simulator's own answers.
void SimFiscalPrinterReports::install()
{
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (std::optional<QByteArray> mine = answer(cmd, data))
            return mine;
        return printer_ ? printer_->answer(cmd, data) : std::nullopt;
    });
}

// Runs the command under mutex_, taken per case because the default branch has to release it
// before pushStatus(). The methods called inside the locked blocks rely on the caller's lock and
// take none themselves.
std::optional<QByteArray> SimFiscalPrinterReports::answer(std::uint16_t cmd, const QByteArray& data)
{
    switch (cmd) {
    case 69:
    case 108:
    case 117:
    case 118: {
        std::lock_guard lock(mutex_);
        return dailyReport(cmd, data);
    }
    case 64: {
        std::lock_guard lock(mutex_);
        return totalsText(true);
    }
    // The answer is fixed and touches no state, so no lock is needed.
    case 34:
        return data == "P" || data.isEmpty() ? std::optional<QByteArray>("3,01.03.2024 10:00:00,123456789,01.03.2025")
                                              : std::optional<QByteArray>("F");
    // Acknowledged whatever their data, with no effect on the state.
    case 50:
    case 73:
    case 95:
    case 94:
    case 79:
    case 111:
    case 105:
        return QByteArray("P");
    case 70: {
        std::lock_guard lock(mutex_);
        return cash(data);
    }
    case 119: {
        std::lock_guard lock(mutex_);
        return journal(data);
    }
    case 36: {
        std::lock_guard lock(mutex_);
        return networkSettings(data);
    }
    case 144: {
        std::lock_guard lock(mutex_);
        return remote();
    }
    case 115: {
        std::lock_guard lock(mutex_);
        return logo(data);
    }
    case 112:
    case 102:
    case 101: {
        std::lock_guard lock(mutex_);
        return operators(cmd, data);
    }
    case 88:
    case 87: {
        std::lock_guard lock(mutex_);
        return departments(cmd, data);
    }
    case 66: {
        std::lock_guard lock(mutex_);
        return invoice(data);
    }
    case 85: {
        std::lock_guard lock(mutex_);
        return extraPayment(data);
    }
    default: {
        std::optional<QByteArray> r;
        {
            std::lock_guard lock(mutex_);
            r = receipt(cmd, data);
        }
        // Done after each command that receipt() knows, refused ones and queries included. The
        // status is thus current before the answer is framed.
        if (r)
            pushStatus();
        return r;
    }
    }
}

// ---- Reports -------------------------------------------------------------------------

QByteArray SimFiscalPrinterReports::totalsText(bool withP) const
{
    // The number shown is that of the closure to come, padded to four digits: after 4 closures it
    // is "0005". The totals follow, separated by commas.
    QByteArray out = (withP ? "P" : "") + num(closures_ + 1).rightJustified(4, '0');
    for (long long v : day_)
        out += ',' + num(v);
    return out;
}

// "2" reports without changing anything, while "0" and "0N" also close the day. The command number
// makes no difference.
QByteArray SimFiscalPrinterReports::dailyReport(std::uint16_t, const QByteArray& data)
{
    if (data != "2" && data != "0" && data != "0N")
        return "F";
    // Built before the reset below, so a closing report still carries the totals it closes. With
    // emptyReport_ set the answer is empty, but the day is closed all the same.
    const QByteArray answer = emptyReport_ ? QByteArray() : totalsText(false);
    if (data.startsWith('0')) {
        ++closures_;
        day_.fill(0);
    }
    return answer;
}

// Empty data asks for the balance; an amount pays cash in or, if negative, out.
QByteArray SimFiscalPrinterReports::cash(const QByteArray& data)
{
    if (!data.isEmpty()) {
        long long v = 0;
        // Cash in hand may fall to zero but not below.
        if (!hundredths(data, v) || cash_ + v < 0)
            return "F";
        // cashOut_ grows by the positive amount: "-2.50" with 1000 in hand leaves 750 and adds 250
        // to it.
        cash_ += v;
        (v >= 0 ? cashIn_ : cashOut_) += v >= 0 ? v : -v;
    }
    return "P," + num(cash_) + ',' + num(cashIn_) + ',' + num(cashOut_);
}

// ---- Journal -------------------------------------------------------------------------

QByteArray SimFiscalPrinterReports::journalPortion()
{
    // "F" marks the end of the selection, and also the answer to one that matched nothing.
    if (next_ >= selection_.size())
        return "F";
    ++portions_;
    // portions_ starts at 1 for the first portion, so 2 fails from the second on. While
    // failPortionAt_ stays set, later portions renew the fault; a negative value turns it off.
    if (failPortionAt_ >= 0 && portions_ >= failPortionAt_) {
        // This portion and every later request get a NAK until the test clears the faults.
        SimFaults nak;
        nak.nak = true;
        // The count -1 keeps the fault until cleared. SimDevice takes the faults after the handler
        // returns, so this very answer is affected.
        simulator_.setFaults(nak, -1);
    }
    const std::size_t i = selection_[next_++];
    // The line before is looked up in journal_, not in the selection, so the "*," mark depends on
    // a document's lines standing next to each other.
    const bool first = i == 0 || journal_[i - 1].document != journal_[i].document;
    return (first ? "*," : "P,") + journal_[i].text;
}

// Dispatches on the text of the request: "I" for usage, "C," for closures, "R," to select
// documents and "N" to read on. The tests run top to bottom and what matches none of them gets
// "F".
QByteArray SimFiscalPrinterReports::journal(const QByteArray& data)
{
    if (data == "I") {
        const int docs = journal_.empty() ? 0 : journal_.back().document;
        long long used = 0;
        for (const JournalLine& l : journal_)
            used += l.text.size();
        return "P,3000000," + num(used) + ",1," + num(closures_) + ",1," + num(docs);
    }
    if (data == "C,P")
        return "P";
    if (data.startsWith("C,R") || data.startsWith("C,Z")) {
        bool ok = false;
        const int z = data.mid(3).toInt(&ok);
        // Only closures already made can be asked for, so with closures_ at 0 each number is
        // refused.
        if (!ok || z < 1 || z > closures_)
            return "F";
        // The document number is derived from the closure: closure 2 gives "P,20,01.03.24
        // 23:59:00".
        if (data.startsWith("C,R"))
            return "P," + num(z * 10) + ",01.03.24 23:59:00";
        return "P,12,3400,A1B2C3D4,A1B2C3D4";
    }
    if (data.startsWith("P,"))
        return "P";
    if (data == "N")
        return journalPortion();
    if (data.startsWith("R,")) {
        // A new selection starts the reading position and the portion count over, so
        // failPortionAt() counts within one selection.
        selection_.clear();
        next_ = 0;
        portions_ = 0;
        // Bounds that take in every document from 1 up, used if the request names none; 2 to the
        // 40th is beyond what an int can hold.
        long long from = 1, to = 1LL << 40;
        if (data.startsWith("R,#")) {
            // "R,#" type "," [ "*" Z [ "," from [ "," to ]] | from [ "," to ]]
            const QList<QByteArray> parts = data.mid(3).split(',');
            int index = 1; // parts[0] is the type letter
            if (parts.size() > index && parts[index].startsWith('*')) {
                ++index; // the documents of a Z report: every document here
            }
            if (parts.size() > index && !parts[index].isEmpty()) {
                from = parts[index].toLongLong();
                if (parts.size() > index + 1)
                    to = parts[index + 1].toLongLong();
            }
        }
        for (std::size_t i = 0; i < journal_.size(); ++i)
            if (journal_[i].document >= from && journal_[i].document <= to)
                selection_.push_back(i);
        // The selecting request already returns the first line; "N" fetches the rest one by one.
        return journalPortion();
    }
    return "F";
}

// ---- Receipts ------------------------------------------------------------------------

std::optional<QByteArray> SimFiscalPrinterReports::receipt(std::uint16_t cmd, const QByteArray& data)
{
    switch (cmd) {
    case 76:
        return num(open_) + ',' + num(items_) + ',' + num(amount_) + ',' + num(tender_);
    case 48:
        // Empty data asks for the current number without opening anything, so it is allowed while
        // a receipt is open.
        if (data.isEmpty())
            return num(receiptNumber_);
        if (open_)
            return QByteArray("F");
        open_ = 1;
        fiscal_ = true;
        items_ = 0;
        amount_ = tender_ = 0;
        ++receiptNumber_;
        // The part after the last comma is remembered for lastUNP(). Without a comma the earlier
        // value stays.
        if (const int comma = data.lastIndexOf(','); comma >= 0)
            unp_ = data.mid(comma + 1);
        return num(receiptNumber_) + ',' + num(receiptNumber_);
    case 38:
        if (open_)
            return QByteArray("F");
        open_ = 1;
        fiscal_ = false;
        ++receiptNumber_;
        return num(receiptNumber_);
    case 39:
        // This closes a non-fiscal receipt only; a fiscal one has to go through 56 or 60.
        if (!open_ || fiscal_)
            return QByteArray("F");
        open_ = 0;
        return num(receiptNumber_);
    case 49: {
        if (!open_ || !fiscal_)
            return QByteArray("F");
        // text LF text TAB group price "*" quantity
        const int tab = data.indexOf('\t');
        long long price = 0;
        // tab + 2 skips the TAB and the group letter, and the text before '*' is the price.
        // "Milk", TAB, "B1.20*3" adds 120 to amount_; the quantity is not read.
        if (tab < 0 || !hundredths(data.mid(tab + 2).split('*').value(0), price))
            return QByteArray("F");
        ++items_;
        amount_ += price;
        return QByteArray("P");
    }
    case 51: {
        if (!open_)
            return QByteArray("F");
        // The sum comes first and zeros fill up to subtotalFields_ fields: 120 with three fields
        // gives "120,0,0".
        QByteArray out = num(amount_);
        for (int i = 1; i < subtotalFields_; ++i)
            out += ",0";
        return out;
    }
    case 53: {
        if (!open_ || !fiscal_ || refuse_[53])
            return QByteArray("F");
        // Without a readable amount the payment covers exactly what is still due.
        long long paid = amount_ - tender_;
        const int tab = data.indexOf('\t');
        if (tab >= 0 && data.size() > tab + 2) {
            long long given = 0;
            // The character after the TAB is skipped and the amount follows it.
            if (hundredths(data.mid(tab + 2), given))
                paid = given;
        }
        tender_ += paid;
        // "R" carries the change and "D" what is still missing. For a receipt of 120, paying 500
        // gives "R380" and paying 100 gives "D20".
        return tender_ >= amount_ ? "R" + num(tender_ - amount_) : "D" + num(amount_ - tender_);
    }
    case 56:
        // A receipt can be closed once the payments cover its sum; one without sales has a sum of
        // 0 and closes without payment.
        if (!open_ || !fiscal_ || tender_ < amount_ || refuse_[56])
            return QByteArray("F");
        open_ = 0;
        return num(receiptNumber_) + ',' + num(receiptNumber_);
    case 60:
        // Cancelling is refused as soon as something has been paid.
        if (!open_ || !fiscal_ || refuse_[60] || tender_ > 0)
            return QByteArray("F");
        open_ = 0;
        return QByteArray("P");
    default:
        return std::nullopt;
    }
}

// Shows the open receipt in status byte 2: bit 3 (0x08) for a fiscal one, bit 5 (0x20) for a
// non-fiscal one. Locks mutex_ itself, so callers must have released it.
void SimFiscalPrinterReports::pushStatus()
{
    if (printer_) {
        bool open = false, fiscal = false;
        {
            std::lock_guard lock(mutex_);
            open = open_ != 0;
            fiscal = fiscal_;
        }
        // Values were copied out first, so printer_ is called without holding mutex_.
        printer_->setStatusBit(2, 3, open && fiscal);
        printer_->setStatusBit(2, 5, open && !fiscal);
        return;
    }
    QByteArray status;
    {
        std::lock_guard lock(mutex_);
        status = statusBase_;
        // Padded so that byte 2 exists even if the base is empty; a longer base is not cut.
        status.resize(std::max<qsizetype>(status.size(), 6), '\0');
        // Both bits are cleared first, so one given in the base does not survive: a base byte of
        // 0x20 with a fiscal receipt open becomes 0x08.
        status[2] = char(status[2] & ~(0x08 | 0x20));
        if (open_)
            status[2] = char(status[2] | (fiscal_ ? 0x08 : 0x20));
    }
    simulator_.setStatusBytes(status);
}

// ---- Operators, departments, invoices, payments -----------------------------------------

QByteArray SimFiscalPrinterReports::operators(std::uint16_t cmd, const QByteArray& data)
{
    const QList<QByteArray> parts = data.split(',');
    bool ok = false;
    const int code = parts.value(0).toInt(&ok);
    // Codes count from 1, array places from 0.
    if (!ok || code < 1 || code > 16)
        return "F";
    Operator& op = operators_[std::size_t(code - 1)];
    if (cmd == 112) {
        QByteArray out;
        for (std::size_t i = 0; i < op.counters.size(); ++i)
            out += (i ? "," : "") + op.counters[i];
        return out + ';' + op.name + ',' + op.password;
    }
    // A change needs the operator's present password as the second field.
    if (parts.size() < 3 || parts[1] != op.password)
        return "F";
    // The name is everything after the second comma and may contain commas: in "3,3333,Bar, 2" the
    // first 1 + 4 + 2 bytes are skipped, leaving "Bar, 2". Command 101 takes the third field as
    // the new password.
    if (cmd == 102)
        op.name = data.mid(parts[0].size() + parts[1].size() + 2);
    else
        op.password = parts[2];
    return "P";
}

QByteArray SimFiscalPrinterReports::departments(std::uint16_t cmd, const QByteArray& data)
{
    if (cmd == 88) {
        const int n = data.toInt();
        auto it = departments_.find(n);
        if (it == departments_.end())
            return "F";
        const Department& d = it->second;
        // The second line, if there is one, follows the first after an LF; no LF is sent for an
        // empty one.
        return "P" + QByteArray(1, d.group) + ",0,0," + d.sales + ',' + d.sum + ',' + d.line1 +
            (d.line2.isEmpty() ? QByteArray() : '\n' + d.line2);
    }
    // Split by hand at the first two commas, so that the text after them may contain more.
    const int c1 = data.indexOf(','), c2 = data.indexOf(',', c1 + 1);
    if (c1 < 0 || c2 < 0)
        return "F";
    bool ok = false;
    const int n = data.left(c1).toInt(&ok);
    const char group = latinGroup(data.mid(c1 + 1, c2 - c1 - 1));
    if (!ok || n < 1 || n > 1200 || !group)
        return "F";
    // Creates the department if it is new. An existing one keeps its sales and sum, as only the
    // group and texts are written.
    Department& d = departments_[n];
    d.group = group;
    const QByteArray text = data.mid(c2 + 1);
    const int lf = text.indexOf('\n');
    d.line1 = lf < 0 ? text : text.left(lf);
    d.line2 = lf < 0 ? QByteArray() : text.mid(lf + 1);
    return "P";
}

QByteArray SimFiscalPrinterReports::invoice(const QByteArray& data)
{
    if (data.isEmpty())
        return num(invStart_) + ',' + num(invEnd_) + ',' + num(invCurrent_);
    const QList<QByteArray> parts = data.split(',');
    bool ok1 = false, ok2 = false;
    const long long s = parts.value(0).toLongLong(&ok1), e = parts.value(1).toLongLong(&ok2);
    // A range not used up cannot be replaced.
    if (parts.size() != 2 || !ok1 || !ok2 || e <= s || (invEnd_ > 0 && invCurrent_ < invEnd_))
        return "F";
    invStart_ = s;
    invEnd_ = e;
    invCurrent_ = s;
    return "P";
}

QByteArray SimFiscalPrinterReports::extraPayment(const QByteArray& data)
{
    static const QByteArray letters = "IJKLmnopqrs";
    // The letter's place in the list is the slot in payments_: 'I' is 0 and 'm' is 4. Case
    // matters.
    const int index = data.isEmpty() ? -1 : int(letters.indexOf(data[0]));
    if (index < 0 || (data.size() > 1 && data[1] != ','))
        return "F";
    // The letter alone reads the name, even while writing is refused; a comma after it starts a
    // new name, cut to 24 bytes.
    if (data.size() == 1)
        return payments_[std::size_t(index)];
    if (refuse_[85])
        return "F";
    payments_[std::size_t(index)] = data.mid(2).left(24);
    return "P";
}

// ---- Network, remote service, logo ------------------------------------------------------

QByteArray SimFiscalPrinterReports::networkSettings(const QByteArray& data)
{
    if (data.isEmpty()) {
        QByteArray out;
        for (std::size_t i = 0; i < network_.size(); ++i)
            out += (i ? "," : "") + network_[i];
        return out;
    }
    const QList<QByteArray> parts = data.split(',');
    // Checked before the first field is stored, so a refused request changes nothing.
    if (parts.size() != 5 || !parts[4].startsWith('*'))
        return "F";
    for (int i = 0; i < 4; ++i)
        network_[std::size_t(i)] = parts[i];
    // The fifth field is kept without its '*'. The sixth one is reported but cannot be written by
    // this command.
    network_[4] = parts[4].mid(1);
    return "P";
}

// Hands out each queued answer once, in order, and falls back to "P" when the queue is empty.
QByteArray SimFiscalPrinterReports::remote()
{
    if (remote_.empty())
        return "P";
    QByteArray a = remote_.front();
    remote_.pop_front();
    return a;
}

// "R" and a row number read a row; a row number, a comma and hex digits write one. Rows run from 0
// to 95, and a successful write answers with empty data.
QByteArray SimFiscalPrinterReports::logo(const QByteArray& data)
{
    if (data.startsWith('R')) {
        bool ok = false;
        const int row = data.mid(1).toInt(&ok);
        if (!ok || row < 0 || row > 95)
            return "F";
        const auto it = logo_.find(row);
        // A row not yet written reads as zeros, two hex digits per byte.
        return it != logo_.end() ? it->second : QByteArray(logoRowBytes_ * 2, '0');
    }
    const int comma = data.indexOf(',');
    bool ok = false;
    const int row = data.left(comma).toInt(&ok);
    const QByteArray hex = data.mid(comma + 1);
    // The length must match the row size exactly. refuseLogoRow_ lets a test make one chosen row
    // fail.
    if (comma < 0 || !ok || row < 0 || row > 95 || hex.size() != logoRowBytes_ * 2 || row == refuseLogoRow_)
        return "F";
    logo_[row] = hex;
    return QByteArray();
}

// ---- Settings ------------------------------------------------------------------------------

void SimFiscalPrinterReports::setStatusBase(const QByteArray& status)
{
    {
        std::lock_guard lock(mutex_);
        statusBase_ = status;
    }
    // Sends the new base out at once instead of waiting for a receipt command. With a printer_
    // present the base is not used.
    pushStatus();
}

void SimFiscalPrinterReports::setDayTotals(const std::array<long long, 9>& totalAndGroups)
{
    std::lock_guard lock(mutex_);
    day_ = totalAndGroups;
}

void SimFiscalPrinterReports::setEmptyReportAnswer(bool on)
{
    std::lock_guard lock(mutex_);
    emptyReport_ = on;
}

int SimFiscalPrinterReports::closures() const
{
    std::lock_guard lock(mutex_);
    return closures_;
}

// Lines of one document must be adjacent and the last line should carry the highest number, since
// journalPortion() compares neighbours and "I" reports the last line's document.
void SimFiscalPrinterReports::setJournal(std::vector<JournalLine> lines)
{
    std::lock_guard lock(mutex_);
    journal_ = std::move(lines);
}

// Documents and lines are numbered from 1; 3 documents of 4 lines make 12 entries. The list is
// built without the lock, which setJournal() takes.
void SimFiscalPrinterReports::makeJournal(int documents, int linesPerDocument)
{
    std::vector<JournalLine> lines;
    lines.reserve(std::size_t(documents) * std::size_t(linesPerDocument));
    for (int d = 1; d <= documents; ++d)
        for (int l = 1; l <= linesPerDocument; ++l)
            lines.push_back({d, cp1251(QStringLiteral("Документ ")) + num(d) + cp1251(QStringLiteral(",ред ")) + num(l) +
                                   cp1251(QStringLiteral(",0.01 Б"))});
    setJournal(std::move(lines));
}

std::size_t SimFiscalPrinterReports::journalLines() const
{
    std::lock_guard lock(mutex_);
    return journal_.size();
}

void SimFiscalPrinterReports::failPortionAt(int portion)
{
    std::lock_guard lock(mutex_);
    failPortionAt_ = portion;
}

// Puts the receipt into a given state in one step, then publishes the status once the lock is
// released.
void SimFiscalPrinterReports::setReceipt(int open, int items, long long amount, long long tender, bool fiscal)
{
    {
        std::lock_guard lock(mutex_);
        open_ = open;
        items_ = items;
        amount_ = amount;
        tender_ = tender;
        fiscal_ = fiscal;
    }
    pushStatus();
}

bool SimFiscalPrinterReports::receiptOpen() const
{
    std::lock_guard lock(mutex_);
    return open_ != 0;
}

int SimFiscalPrinterReports::receiptNumber() const
{
    std::lock_guard lock(mutex_);
    return receiptNumber_;
}

// The next receipt opened gets number + 1.
void SimFiscalPrinterReports::setReceiptNumber(int number)
{
    std::lock_guard lock(mutex_);
    receiptNumber_ = number;
}

QByteArray SimFiscalPrinterReports::lastUNP() const
{
    std::lock_guard lock(mutex_);
    return unp_;
}

void SimFiscalPrinterReports::setSubtotalFields(int count)
{
    std::lock_guard lock(mutex_);
    subtotalFields_ = count;
}

// Has an effect here for commands 53, 56, 60 and 85, which look it up.
void SimFiscalPrinterReports::setRefuse(std::uint16_t cmd, bool on)
{
    std::lock_guard lock(mutex_);
    refuse_[cmd] = on;
}

SimFiscalPrinterReports::Operator SimFiscalPrinterReports::operatorAt(int code) const
{
    std::lock_guard lock(mutex_);
    // Codes count from 1; at() throws std::out_of_range for one past the end, and also for 0,
    // which wraps to a huge index.
    return operators_.at(std::size_t(code - 1));
}

void SimFiscalPrinterReports::setOperator(int code, const Operator& op)
{
    std::lock_guard lock(mutex_);
    operators_.at(std::size_t(code - 1)) = op;
}

SimFiscalPrinterReports::Department SimFiscalPrinterReports::department(int number) const
{
    std::lock_guard lock(mutex_);
    const auto it = departments_.find(number);
    // An unknown number gives group 0 and empty texts, which tells it from a department set by
    // command 87.
    return it == departments_.end() ? Department{0, {}, {}, {}, {}} : it->second;
}

void SimFiscalPrinterReports::setDepartment(int number, const Department& d)
{
    std::lock_guard lock(mutex_);
    departments_[number] = d;
}

std::array<long long, 3> SimFiscalPrinterReports::invoices() const
{
    std::lock_guard lock(mutex_);
    return {invStart_, invEnd_, invCurrent_};
}

// Stores the numbers unchecked, so a test can set up a half-used range that command 66 would then
// refuse to replace.
void SimFiscalPrinterReports::setInvoices(long long start, long long end, long long current)
{
    std::lock_guard lock(mutex_);
    invStart_ = start;
    invEnd_ = end;
    invCurrent_ = current;
}

QByteArray SimFiscalPrinterReports::payment(int index) const
{
    std::lock_guard lock(mutex_);
    return payments_.at(std::size_t(index));
}

std::array<QByteArray, 6> SimFiscalPrinterReports::network() const
{
    std::lock_guard lock(mutex_);
    return network_;
}

void SimFiscalPrinterReports::setNetwork(const std::array<QByteArray, 6>& fields)
{
    std::lock_guard lock(mutex_);
    network_ = fields;
}

void SimFiscalPrinterReports::queueRemoteAnswers(const std::vector<QByteArray>& answers)
{
    std::lock_guard lock(mutex_);
    // Added behind the answers still waiting.
    remote_.insert(remote_.end(), answers.begin(), answers.end());
}

void SimFiscalPrinterReports::setLogoRowBytes(int bytes)
{
    std::lock_guard lock(mutex_);
    // Applies to later reads of unwritten rows and to the length check; rows already stored keep
    // their length.
    logoRowBytes_ = bytes;
}

std::map<int, QByteArray> SimFiscalPrinterReports::logoRows() const
{
    std::lock_guard lock(mutex_);
    return logo_;
}

// Skips the range and length checks that a write by command 115 goes through.
void SimFiscalPrinterReports::setLogoRow(int row, const QByteArray& hex)
{
    std::lock_guard lock(mutex_);
    logo_[row] = hex;
}

void SimFiscalPrinterReports::setRefuseLogoRow(int row)
{
    std::lock_guard lock(mutex_);
    refuseLogoRow_ = row;
}

long long SimFiscalPrinterReports::cashInHand() const
{
    std::lock_guard lock(mutex_);
    return cash_;
}

} // namespace sim
