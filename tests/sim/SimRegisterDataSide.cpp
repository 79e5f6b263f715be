/*
 * Answers the settings, report, cash and journal commands of a simulated cash register from state
 * that earlier commands or the test's setters have changed. A request first meets the handler
 * installed by the constructor, which takes logo rows itself and passes the rest to the
 * cash-register side; that side's fallback leads to answer(). Operators, the identifier and the
 * logo live in the side's tables, while the clock, cash, reports and journal are members guarded
 * by mutex_. The mutex is not recursive, so code that holds it must not call a method that locks
 * it.
 */
#include "tests/sim/SimRegisterDataSide.h"

#include <QString>

namespace sim {

namespace {

// Converts text for the wire; for example U+0411 becomes 0xC1. Characters outside the mapped
// ranges and ASCII turn into a question mark, so each UTF-16 unit gives exactly one byte.
QByteArray cp(const char16_t* text)
{
    // The device's letters: Cyrillic in Windows-1251 (U+0410..U+044F -> 0xC0..0xFF).
    QByteArray out;
    for (const char16_t* p = text; *p; ++p) {
        const char16_t c = *p;
        if (c >= 0x0410 && c <= 0x044F)
            out += char(0xC0 + (c - 0x0410));
        else if (c == 0x2116) // "№"
            out += char(0xB9);
        else
            out += char(c < 0x80 ? c : '?');
    }
    return out;
}

QByteArray number(std::int64_t n)
{
    return QByteArray::number(qlonglong(n));
}

} // namespace

SimRegisterDataSide::SimRegisterDataSide(FiscalSimulator& simulator, SimCashRegisterSide& side)
    : simulator_(simulator), side_(side)
{
    // Command 110 answers ten fields: eight sums and the two fixed values appended below.
    dailySums_ = QByteArrayList(8, "0.00");
    dailySums_ << "5" << "101";
    side_.setFallback([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
    // The logo rows of table 70 are taken with "D"; everything else goes to the side.
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        // The literal is split because the hex escape would otherwise swallow the digits 70. The
        // prefix is four bytes, so the row number starts at index 4: for "12;FF;" after it, at is
        // 6, the row is 12 and "FF;" is stored.
        if (cmd == 255 && data.startsWith("\x86" "70;")) {
            const int at = data.indexOf(';', 4);
            if (at < 0)
                return QByteArray("E2");
            bool ok = false;
            const int row = data.mid(4, at - 4).toInt(&ok);
            if (!ok)
                return QByteArray("E2");
            {
                // The lock covers just the refusal check and is released before the table is
                // written. A refused row is not stored.
                std::lock_guard lock(mutex_);
                if (refusedLogoRow_ > 0 && row >= refusedLogoRow_)
                    return QByteArray("E1");
            }
            side_.tables().setRow(70, row, data.mid(at + 1));
            return QByteArray("D");
        }
        return side_.answer(cmd, data);
    });
}

SimRegisterDataSide::~SimRegisterDataSide()
{
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return side_.answer(cmd, data); });
    side_.setFallback({});
}

void SimRegisterDataSide::seed()
{
    SimTableSide& t = side_.tables();
    t.setRow(1, 1, "1;0;0;0;0;0;1;1;0;0;0;0;0;0;0;0;30;");
    const char16_t* names[] = {u"Иван", u"Мария", u"Петър", u"Елена", u"Георги"};
    // The password is the operator number four times, so operator 2 has 2222.
    for (int i = 1; i <= 5; ++i)
        t.setRow(2, i, cp(names[i - 1]) + ';' + number(i) + number(i) + number(i) + number(i) + ';');
    const char16_t* payments[] = {u"В БРОЙ", u"ЧЕК", u"ТАЛОН", u"КАРТА", u"КРЕДИТ", u"БАНКА"};
    for (int i = 1; i <= 6; ++i)
        t.setRow(3, i, cp(payments[i - 1]) + ";0;" + (i == 1 ? "0" : "1") + ';');
    t.setRow(4, 1, "0;5.00;");
    t.setRow(4, 2, "1;10.00;");
    t.setRow(5, 1, "12;1;2;0;1;0;2;1;0;");
    for (int i = 1; i <= 10; ++i) {
        t.setRow(6, i, i <= 3 ? cp(u"ФИРМА ЕООД ред ") + number(i) + ';' : QByteArray(";"));
        t.setRow(7, i, i == 1 ? cp(u"БЛАГОДАРИМ ВИ!") + ';' : QByteArray(";"));
    }
    for (int i = 1; i <= 9; ++i) {
        t.setRow(8, i, cp(u"Отдел ") + number(i) + ';' + number(1 + i % 2) + ';' + number(i) + ".50;0.00;");
        t.setRow(13, i, cp(u"Група ") + number(i) + ";0.00;");
    }
    t.setRow(9, 1, cp(u"ЛВ") + ";EUR;1.95583;");
    for (int i = 1; i <= 8; ++i)
        t.setRow(12, i, number(100 + i) + ';');
    t.setRow(16, 1, "KL000001;");
    t.setRow(17, 1, "50000001;");
    t.setRow(18, 1, "123456789;" + cp(u"ФИРМА") + ';');
    t.setRow(19, 1, "150321;" + cp(u"Сервиз ред 1") + ";" + cp(u"Сервиз ред 2") + "; ; ; ;");
    t.setRow(21, 1, "7;1;5;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;");
    t.setRow(26, 1, ";1;0;1;0;0;0;0;0;0;0;0;0;0;");
    // 16 header digits and 80 fill characters make 96, the same length as the rows below.
    t.setRow(70, 1, "303030303030017F" + QByteArray(80, 'F') + ';');
    for (int r = 2; r <= 340; ++r)
        t.setRow(70, r, QByteArray(96, 'F') + ';');
}

void SimRegisterDataSide::setClock(const QByteArray& text)
{
    std::lock_guard lock(mutex_);
    clock_ = text;
}

QByteArray SimRegisterDataSide::clock() const
{
    std::lock_guard lock(mutex_);
    return clock_;
}

void SimRegisterDataSide::setDailySums(const QByteArrayList& sums)
{
    std::lock_guard lock(mutex_);
    // Callers pass just the eight sums; the two closing fields are added again here.
    dailySums_ = sums;
    dailySums_ << "5" << "101";
}

void SimRegisterDataSide::setCash(std::int64_t cash, std::int64_t in, std::int64_t out)
{
    std::lock_guard lock(mutex_);
    cash_ = cash;
    in_ = in;
    out_ = out;
}

void SimRegisterDataSide::setJournal(int documents, int lines)
{
    std::lock_guard lock(mutex_);
    documents_ = documents;
    linesPerDocument_ = lines;
    // A document opened in the old journal must not be read on in the new one.
    openDocument_ = -1;
    journalLines_.clear();
}

void SimRegisterDataSide::setJournalLine(int document, int line, const QByteArray& text)
{
    std::lock_guard lock(mutex_);
    journalLines_[{document, line}] = text;
}

int SimRegisterDataSide::documentType(int document) const
{
    return document % 10 == 0 ? 2 : 1;
}

QByteArray SimRegisterDataSide::journalLine(int document, int line) const
{
    if (const auto set = journalLines_.find({document, line}); set != journalLines_.end())
        return set->second;
    if (line == 0)
        return cp(u"ФИСКАЛЕН БОН №") + number(document);
    if (line == 1)
        return "KL000001 50000001, 05.03.21 14:07";
    return cp(u"Артикул ") + number(line) + "    1.000 x " + number(line) + ".00 = " + number(line) + ".00 " +
        char(0xC1);
}

int SimRegisterDataSide::journalLines() const
{
    std::lock_guard lock(mutex_);
    return documents_ * linesPerDocument_;
}

void SimRegisterDataSide::setFiscalInfo(int option, const QByteArray& fields)
{
    std::lock_guard lock(mutex_);
    fiscalInfo_[option] = fields;
}

void SimRegisterDataSide::refuseLogoRow(int row)
{
    std::lock_guard lock(mutex_);
    refusedLogoRow_ = row;
}

QByteArray SimRegisterDataSide::lastDateTimeSet() const
{
    std::lock_guard lock(mutex_);
    return dateTimeSet_;
}

QByteArray SimRegisterDataSide::invoiceRange() const
{
    std::lock_guard lock(mutex_);
    return invoiceStart_ + ',' + invoiceEnd_ + ',' + invoiceCurrent_;
}

bool SimRegisterDataSide::fiscalised() const
{
    std::lock_guard lock(mutex_);
    return fiscalised_;
}

// The number the next Z report will carry, since endOfDay() counts up after building its answer.
std::int64_t SimRegisterDataSide::zNumber() const
{
    std::lock_guard lock(mutex_);
    return zNumber_;
}

QByteArray SimRegisterDataSide::operatorPassword(const QByteArray& data)
{
    const QByteArrayList f = data.split(',');
    const int code = f.value(0).toInt();
    const std::optional<QByteArray> row = side_.tables().row(2, code);
    if (!row)
        return "F";
    // Rows end in a semicolon, so the split yields an empty last field and the join restores the
    // ending. With the seeded rows, "2,2222,9999" changes the second field of row 2 from 2222 to
    // 9999.
    QByteArrayList fields = row->split(';');
    if (fields.value(1) != f.value(1))
        return "F";
    fields[1] = f.value(2);
    side_.tables().setRow(2, code, fields.join(';'));
    return "P";
}

QByteArray SimRegisterDataSide::operatorName(const QByteArray& data)
{
    const QByteArrayList f = data.split(',');
    const int code = f.value(0).toInt();
    const std::optional<QByteArray> row = side_.tables().row(2, code);
    if (!row)
        return "F";
    QByteArrayList fields = row->split(';');
    if (fields.value(1) != f.value(1))
        return "F";
    // The name is everything after the second comma, joined again so that commas inside it
    // survive.
    fields[0] = f.mid(2).join(',');
    side_.tables().setRow(2, code, fields.join(';'));
    return "P";
}

QByteArray SimRegisterDataSide::operatorData(const QByteArray& data)
{
    const int n = data.split(',').value(0).toInt();
    const std::optional<QByteArray> row = side_.tables().row(2, n);
    if (!row)
        return "F";
    const QByteArrayList fields = row->split(';');
    // The digits are glued together: operator 3 gives "3,30,130.50,1,0.50," and so on, which makes
    // the answers of different operators distinguishable.
    return number(n) + ',' + number(10 * n) + ",1" + number(n) + "0.50,1,0.50,2,1.00,0,0.00," + fields.value(0) +
        ',' + fields.value(1);
}

QByteArray SimRegisterDataSide::taxRates(const QByteArray& data)
{
    const QByteArrayList f = data.split(',');
    std::lock_guard lock(mutex_);
    // A write needs twelve fields: the mask at index 3 and the eight rates at 4 to 11. Anything
    // shorter is a read and changes nothing.
    if (f.size() < 12)
        return "0,2," + cp(u"ЛВ") + ',' + taxMask_ + ',' + taxRates_.join(',');
    taxMask_ = f.value(3);
    taxRates_ = f.mid(4, 8);
    return "P";
}

QByteArray SimRegisterDataSide::cash(const QByteArray& data)
{
    bool ok = false;
    const double amount = data.split(',').value(0).toDouble(&ok);
    std::lock_guard lock(mutex_);
    if (ok && !data.isEmpty()) {
        // Rounding matters because 0.29 * 100 is slightly below 29 in binary and truncation would
        // book 28. From the initial values, -5.00 lowers cash_ from 150000 to 149500 and raises
        // out_ from 1230 to 1730.
        const std::int64_t h = std::llround(amount * 100);
        cash_ += h;
        (h >= 0 ? in_ : out_) += h >= 0 ? h : -h;
    }
    return "P," + number(cash_) + ',' + number(in_) + ',' + number(out_);
}

QByteArray SimRegisterDataSide::endOfDay(const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    // Built before the count goes up, so the first Z report says 12 and the next 13. The total 987
    // equals the sum of the eight amounts after it.
    const QByteArray answer = number(zNumber_) + ",987,150,25,0,0,0,0,0,812";
    if (data == "0")
        ++zNumber_;
    return answer;
}

QByteArray SimRegisterDataSide::journal119(const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    const int total = documents_ * linesPerDocument_;
    if (data.startsWith('N')) {
        if (oldJournalLine_ >= total)
            return "F";
        const int at = oldJournalLine_++;
        return "P," + journalLine(at / linesPerDocument_ + 1, at % linesPerDocument_);
    }
    oldJournalLine_ = 1;
    return total > 0 ? "P," + journalLine(1, 0) : QByteArray("F");
}

QByteArray SimRegisterDataSide::journal124(const QByteArray& data)
{
    const QByteArrayList f = data.split(',');
    std::lock_guard lock(mutex_);
    if (documents_ == 0)
        return "F";
    if (f.value(0) == "Z") {
        const int from = f.value(2).toInt();
        const int to = f.value(3).toInt();
        // Report n closes documents (n - 1) * 10 + 1 to n * 10, so it exists only once document n
        // * 10 does. With 25 documents, reports 1 to 5 give 1 to 25, and a start at report 3
        // fails.
        if (from < 1 || to < from || from * 10 > documents_)
            return "F";
        return "P," + number((from - 1) * 10 + 1) + ',' + number(std::min(to * 10, documents_));
    }
    return "P,1," + number(documents_);
}

QByteArray SimRegisterDataSide::journal125(const QByteArray& data)
{
    const QByteArrayList f = data.split(',');
    std::lock_guard lock(mutex_);
    if (f.value(0) == "0") {
        const int n = f.value(1).toInt();
        const int type = f.value(2).toInt();
        // Type 0 accepts either type. A failed open also closes the previous document, so a
        // following line request gets "F" rather than stale text.
        if (n < 1 || n > documents_ || (type != 0 && type != documentType(n))) {
            openDocument_ = -1;
            return "F";
        }
        openDocument_ = n;
        nextLine_ = 0;
        return "P";
    }
    if (openDocument_ < 0 || nextLine_ >= linesPerDocument_)
        return "F";
    return "P," + journalLine(openDocument_, nextLine_++);
}

std::optional<QByteArray> SimRegisterDataSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    // Locking is done per case, because several cases call helpers that lock mutex_ themselves.
    switch (cmd) {
    case 60:
    case 71:
    case 105:
    case 111:
    case 253:
        return QByteArray("P");
    case 61: {
        std::lock_guard lock(mutex_);
        // Holds what the tool last sent, whereas clock_ can also be changed by setClock().
        dateTimeSet_ = data;
        clock_ = data;
        return QByteArray("P");
    }
    case 62:
        return clock();
    case 66: {
        std::lock_guard lock(mutex_);
        if (!data.isEmpty()) {
            const QByteArrayList f = data.split(',');
            invoiceStart_ = f.value(0);
            invoiceEnd_ = f.value(1);
        }
        return invoiceStart_ + ',' + invoiceEnd_ + ',' + invoiceCurrent_;
    }
    case 69:
        return endOfDay(data);
    case 70:
        return cash(data);
    case 72: {
        std::lock_guard lock(mutex_);
        fiscalised_ = true;
        // The length is explicit because the literal begins with zero bytes, at which a plain C
        // string would end. 0x08 is bit 3 of the last byte.
        simulator_.setStatusBytes(QByteArray("\0\0\0\0\0\x08", 6));
        return QByteArray("P");
    }
    case 83:
        return taxRates(data);
    case 88: {
        const int n = data.split(',').value(0).toInt();
        if (n < 1 || n > 10)
            return QByteArray("F");
        return "PB,3,4.50,12,54.00," + cp(u"Отдел ") + number(n); // the status letter, then the tax group
    }
    case 98: {
        // The rest is joined again so that a name with commas stays whole; the row is replaced
        // entirely.
        const QByteArrayList f = data.split(',');
        side_.tables().setRow(18, 1, f.value(0) + ';' + f.mid(1).join(',') + ';');
        return QByteArray("P");
    }
    case 101:
        return operatorPassword(data);
    case 102:
        return operatorName(data);
    case 110: {
        std::lock_guard lock(mutex_);
        return dailySums_.join(',');
    }
    case 112:
        return operatorData(data);
    case 114: {
        const QByteArrayList f = data.split(',');
        const int option = f.value(1).toInt();
        std::lock_guard lock(mutex_);
        const auto it = fiscalInfo_.find(option);
        if (it != fiscalInfo_.end())
            return "P," + it->second;
        // Without a preset, option 3 yields 301 to 312, so a value shows which option and field it
        // came from.
        QByteArray fields;
        for (int i = 1; i <= 12; ++i)
            fields += (i > 1 ? "," : "") + number(option * 100 + i);
        return "P," + fields;
    }
    case 119:
        return journal119(data);
    case 124:
        return journal124(data);
    case 125:
        return journal125(data);
    default:
        return std::nullopt;
    }
}

} // namespace sim
