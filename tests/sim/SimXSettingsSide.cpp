/*
 * Answers the settings, report, journal and logo requests of an X-series device, partly from state
 * kept here and partly from the device variables of the variables side. The constructor seeds both
 * and then hangs answer() into the variables side as its fallback; the destructor takes it off
 * again. A request first meets the injected errors, then is split into fields and handled by
 * command number. Journal reading and logo upload run over several requests, so a cursor and a
 * running sum stay in members between calls. One mutex guards the members that requests and the
 * test's setters share.
 */
#include "tests/sim/SimXSettingsSide.h"

#include <QDateTime>
#include <QStringEncoder>

#include "tests/sim/SimTabFields.h"

namespace sim {

namespace {

using namespace tab;

// Decimal text with "." as hundredths; nullopt when it is none.
std::optional<qint64> hundredths(const QByteArray& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The cast cuts towards zero, so half a unit is added first, away from zero. "1.15" times 100
    // is 114.99999999999999 as a double; with 0.5 added it becomes 115 and not 114.
    return qint64(v * 100 + (v < 0 ? -0.5 : 0.5));
}

// The way back from hundredths to the device's text, with two decimals throughout: 6950 gives
// "69.50" and 0 gives "0.00".
QByteArray money(qint64 h)
{
    return QByteArray::number(double(h) / 100, 'f', 2);
}

// The device keeps its texts in code page 1251.
QByteArray cp(const char* utf8)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(QString::fromUtf8(utf8));
}

// The list length matters to the callers: setArray() makes one element per value, and so fixes
// which indexes the variable has.
QList<QByteArray> repeated(int n, const QByteArray& value)
{
    QList<QByteArray> list;
    for (int i = 0; i < n; ++i)
        list << value;
    return list;
}

// The format is UTF-8 and must hold exactly one %d. Counting starts at 1 while elements start at
// 0, so element 0 of the header lines is the text with number 1.
QList<QByteArray> numbered(int n, const char* format)
{
    QList<QByteArray> list;
    for (int i = 1; i <= n; ++i)
        list << cp(QString::asprintf(format, i).toUtf8().constData());
    return list;
}

// The device's own values of the settings pages' variables.
void fillVariables(SimVariablesSide& v)
{
    v.setArray("Header", numbered(10, "ХЕДЪР %d"));
    v.setArray("Footer", numbered(10, "ФУТЪР %d"));
    // Rates stand as hundredths of a percent, the scale in which command 83 stores them: "20.00"
    // sent there is kept as 2000.
    v.setArray("valVat", {"2000", "900", "0", "10000", "10000", "10000", "10000", "10000"});
    const std::pair<const char*, const char*> singles[] = {
        // receipt format
        {"DublReceipts", "0"}, {"PrnQuality", "10"}, {"IntUseReceipts", "2"}, {"BarcodePrint", "1"},
        {"PrintColumns", "42"}, {"ForeignPrint", "2"}, {"LogoPrint", "1"}, {"DoveritelPrint", "0"},
        {"VatPrintEnable", "1"}, {"BarCodeHeight", "5"}, {"HeaderMinLines", "3"}, {"FooterEmptyLines", "4"},
        {"PaperCuttingType", "1"}, {"AutoPaperCutting", "1"}, {"Dec2xLineSpacing", "2"}, {"PrintFontType", "1"},
        {"LogoPrintAfterFooter", "0"},
        // parameters
        {"EcrScaleBarMask", "28"}, {"EcrNumberBarcode", "2"}, {"EcrExtendedReceipt", "1"}, {"EcrLogNumber", "17"},
        {"BkLight_AutoOff", "30"}, {"AutoPowerOff", "15"}, {"EcrWithoutPasswords", "0"}, {"EcrAskForPassword", "1"},
        {"EcrAskForVoidPassword", "0"}, {"EcrDoveriteli", "1"}, {"EcrSafeOpening", "0"},
        {"EcrConnectedOperReport", "1"}, {"EcrConnectedDeptReport", "0"}, {"EcrConnectedPluSalesReport", "1"},
        {"EcrPluDailyClearing", "0"}, {"EcrConnectedGroupsReport", "1"}, {"EcrConnectedCashReport", "0"},
        {"EcrUserPeriodReports", "1"}, {"AutoMonthReport", "0"}, {"EcrMidnightWarning", "1"},
        {"DisableMotorOverheatingAlarm", "0"}, {"HideSingleItemInfoOnSells", "1"}, {"Config901", "0"},
        {"BlockOnAutoZreport", "1"}, {"PrintAutoZreport", "1"},
        // service
        {"ServiceDate", "15-06-25 23:59:59"},
        // communication
        {"MainInterfaceType", "4"}, {"FpComBaudRate", "5"}, {"FpComPort", "1"}, {"LanMAC", "A1B2C3D4E5F6"},
        {"DHCPenable", "0"}, {"LAN_IP", "192.168.1.50"}, {"LAN_NetMask", "255.255.255.0"},
        {"LAN_Gateway", "192.168.1.1"}, {"LAN_PriDNS", "8.8.8.8"}, {"LAN_SecDNS", "8.8.4.4"}, {"BthEnable", "1"},
        {"BthDiscoverability", "0"}, {"BthPairing", "1"}, {"BthPinCode", "5927"}, {"BthVersion", "BT 2.1"},
        {"BthAddress", "00:11:22:33:44:55"},
        // pin pad
        {"PinpadComPort", "2"}, {"PinpadComBaudRate", "9"}, {"PinpadCommunicationType", "1"}, {"PinpadType", "1"},
        {"PinpadReceiptCopies", "2"}, {"PinpadReceiptInfo", "1"}, {"PinpadPaymentMenu", "1"},
        {"PinpadLoyaltyPayment", "0"},
        // corrections, currency, invoices, fiscalisation
        {"KeyNDB_forbidden", "0"}, {"KeyOTS_forbidden", "1"}, {"KeyNDB_percentage", "250"}, {"KeyNDB_value", "150"},
        {"KeyOTS_percentage", "1000"}, {"KeyOTS_value", "53"}, {"CurrNameLocal", "BGN"}, {"CurrNameForeign", "EUR"},
        {"ExchangeRate", "195583"}, {"InvoiceRangeBeg", "1"}, {"InvoiceRangeEnd", "9999"}, {"nInvoice", "12"},
        {"Seller", "ИВАН ПЕТРОВ"}, {"TAXlabel", "ЕИК"}, {"TAXnumber", "121212121"}, {"FMnumber", "02123456"},
        {"IDnumber", "DT123456"},
        // customer preset
        {"EIK_validation", "0"}, {"EGN_validation", "0"}, {"KVX_Algo", "0"}};
    // The table is UTF-8 source text, so each value passes through cp() before it is kept; plain
    // ASCII values come out unchanged.
    for (const auto& [name, value] : singles)
        v.setVariable(name, cp(value));
    v.setArray("ServMessage", {cp("СЕРВИЗ ООД"), cp("тел. 0888 123 456"), "", "", "", "", "", "", "", ""});
    v.setArray("ComPortDevice", {"1", "2"});
    v.setArray("ComPortBaudRate", {"19200", "9600"});
    v.setArray("ComPortProtocol", {"0", "3"});
    v.setArray("Unit_name", numbered(20, "мярка%d"));
    v.setArray("OperName", numbered(30, "Оператор %d"));
    QList<QByteArray> passwords;
    // Operator n has n padded to four digits, at element n - 1: operator 7 starts with "0007".
    // Command 101 compares the old password with this text exactly, zeros included.
    for (int i = 1; i <= 30; ++i)
        passwords << QByteArray::number(i).rightJustified(4, '0');
    v.setArray("OperPasw", passwords);
    v.setArray("PayName", {cp("В БРОЙ"), cp("ЧЕК"), cp("ТАЛОН"), cp("В.ТАЛОН"), cp("КАРТА"), cp("БАНКА")});
    v.setArray("Payment_forbidden", {"0", "0", "1", "0", "0", "1"});
    v.setArray("PYxx_Server", {"0", "1", "2", "3", "7", "8"});
    v.setArray("Dept_name", numbered(99, "Департамент %d"));
    v.setArray("Dept_price", repeated(99, "199"));
    v.setArray("Dept_vat", repeated(99, "2"));
    v.setArray("KAxx_PluCode", numbered(36, "%d"));
    v.setArray("ItemGroups_name", numbered(99, "Група %d"));
    v.setArray("Bonuses", repeated(19, ""));
}

} // namespace

// The variables side is held by reference and must outlive this object, since the destructor still
// calls it.
SimXSettingsSide::SimXSettingsSide(SimVariablesSide& variables) : variables_(variables)
{
    fillVariables(variables_);
    // Field 0 is only a placeholder: command 69 overwrites it with the current report number.
    dayReport_ = {"0", "10.00", "2.50", "", "0.00", "0.00", "0.00", "0.00", "0.00",
                  "1.00", "0.00", "", "0.00", "0.00", "0.00", "0.00", "0.00"};
    // Commands 87 and 88 get no entry and so answer success without fields until setAnswer() gives
    // them some. Commands 124 and 125 must stay without one here, because an entry would replace
    // the journal.
    answers_[110] = repeated(7, "0");
    // Each operator's counters: receipts, sales, discounts, surcharges and voids, a count and a sum each.
    answers_[112] = {"0", "0.00", "0", "0.00", "0", "0.00", "0", "0.00"};
    // Hooked up last, when the variables and default answers are in place. The lambda keeps this,
    // so the object must stay at its address for as long as the hook is set.
    variables_.setMore([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
}

SimXSettingsSide::~SimXSettingsSide()
{
    // An empty function takes the hook off before the members it uses are destroyed.
    variables_.setMore({});
}

void SimXSettingsSide::setDayReport(const QList<QByteArray>& fields)
{
    std::lock_guard lock(mutex_);
    dayReport_ = fields;
}

void SimXSettingsSide::setAnswer(std::uint16_t cmd, const QList<QByteArray>& fields)
{
    std::lock_guard lock(mutex_);
    answers_[cmd] = fields;
}

void SimXSettingsSide::setError(std::uint16_t cmd, int code)
{
    std::lock_guard lock(mutex_);
    if (code == 0)
        errors_.erase(cmd);
    else
        errors_[cmd] = code;
}

void SimXSettingsSide::setJournal(std::map<int, SimJournalDocument> documents)
{
    std::lock_guard lock(mutex_);
    journal_ = std::move(documents);
}

// Takes no lock itself: the journal is built in a local map and setJournal() locks to swap it in.
// Locking here as well would deadlock, as std::mutex is not recursive.
void SimXSettingsSide::makeJournal(int documents, int lines)
{
    std::map<int, SimJournalDocument> journal;
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
    for (int d = 1; d <= documents; ++d) {
        SimJournalDocument& doc = journal[d];
        doc.type = 1;
        // Document d lies d minutes after 08:00 on 1 March 2024, so a date query has a predictable
        // result: from 08:05:00 to 08:10:00 it finds documents 5 to 10.
        doc.moment = start.addSecs(60 * d);
        for (int l = 1; l <= lines; ++l)
            doc.lines << cp(QString::asprintf("Документ %d ред %d          1.00 Б", d, l).toUtf8().constData());
    }
    setJournal(std::move(journal));
}

void SimXSettingsSide::setServicePassword(const QByteArray& password)
{
    std::lock_guard lock(mutex_);
    servicePassword_ = password;
}

QByteArray SimXSettingsSide::logo() const
{
    std::lock_guard lock(mutex_);
    return logo_;
}

bool SimXSettingsSide::logoCommitted() const
{
    std::lock_guard lock(mutex_);
    return committed_;
}

void SimXSettingsSide::setLogoChecksumOffset(int block, quint32 offset)
{
    std::lock_guard lock(mutex_);
    offsetFrom_ = block;
    offset_ = offset;
}

QByteArray SimXSettingsSide::clock() const
{
    std::lock_guard lock(mutex_);
    return clock_;
}

bool SimXSettingsSide::fiscalised() const
{
    std::lock_guard lock(mutex_);
    return fiscalised_;
}

std::optional<QByteArray> SimXSettingsSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    // Held for the whole request, so journal() and logoStep() run under it and must not lock
    // again; nor may code here call the public setters and getters of this class.
    std::lock_guard lock(mutex_);
    // Tested before anything is parsed or changed, so a request with an injected error leaves the
    // state as it was.
    if (const auto e = errors_.find(cmd); e != errors_.end())
        return failure(e->second);
    const QList<QByteArray> f = fieldsOf(data);
    switch (cmd) {
    // Accepted without looking at the data and without any effect on the state.
    case 60:
    case 71:
    case 94:
    case 95:
    case 105:
    case 111:
        return success();
    case 61:
        // A clock text such as "01-03-24 10:00:00" has 17 characters, so 18 asks for at least one
        // more byte after it. The text itself is not parsed and reads back as sent.
        if (data.size() < 18)
            return failure(kRefused);
        clock_ = at(f, 0);
        return success();
    case 62:
        return success({clock_});
    case 66: {
        // The numbers are parsed only to refuse other text. The variables take the fields as sent,
        // so "007" reads back as "007".
        bool okStart = false, okEnd = false;
        at(f, 0).toLongLong(&okStart);
        at(f, 1).toLongLong(&okEnd);
        if (!okStart || !okEnd)
            return failure(kRefused);
        variables_.setVariable("InvoiceRangeBeg", at(f, 0));
        variables_.setVariable("InvoiceRangeEnd", at(f, 1));
        return success({at(f, 0), at(f, 1), at(f, 0)});
    }
    case 69: {
        if (at(f, 0) != "X" && at(f, 0) != "Z")
            return failure(kRefused);
        QList<QByteArray> fields = dayReport_;
        // setDayReport() may have set an empty list, which has no field 0 to fill.
        if (!fields.isEmpty())
            fields[0] = QByteArray::number(zNumber_);
        // Raised after the number went into the answer: the first Z report answers 1, and an X
        // report after it answers 2. X leaves the counter alone.
        if (at(f, 0) == "Z")
            ++zNumber_;
        return success(fields);
    }
    case 70: {
        const std::optional<qint64> amount = hundredths(at(f, 1));
        // Zero, negative and unreadable amounts are refused before any total moves.
        if (!amount || *amount <= 0 || (at(f, 0) != "0" && at(f, 0) != "1"))
            return failure(kRefused);
        if (at(f, 0) == "0") {
            cash_ += *amount;
            cashIn_ += *amount;
        } else {
            // No more can go out than the drawer holds. After "100.00" in and "30.50" out the
            // answer is 69.50, 100.00 and 30.50: the balance moves both ways, the two totals only
            // grow.
            if (*amount > cash_)
                return failure(kRefused);
            cash_ -= *amount;
            cashOut_ += *amount;
        }
        return success({money(cash_), money(cashIn_), money(cashOut_)});
    }
    case 72:
        // Works once per object, as nothing here sets fiscalised_ back; a later request is refused
        // and keeps the numbers already stored.
        if (fiscalised_ || at(f, 0).isEmpty())
            return failure(kRefused);
        fiscalised_ = true;
        variables_.setVariable("IDnumber", at(f, 0));
        variables_.setVariable("TAXnumber", at(f, 1));
        return success();
    case 83: {
        if (f.size() != 9)
            return failure(kRefused);
        // Collected in a local list and stored only when all eight have passed, so one bad rate
        // leaves valVat untouched. The upper limit of 10000 is 100.00 percent.
        QList<QByteArray> rates;
        for (int g = 0; g < 8; ++g) {
            const std::optional<qint64> rate = hundredths(at(f, g));
            if (!rate || *rate < 0 || *rate > 10000)
                return failure(kRefused);
            rates << QByteArray::number(*rate);
        }
        variables_.setArray("valVat", rates);
        return success();
    }
    case 87:
    case 88:
    case 110:
    case 112: {
        const auto a = answers_.find(cmd);
        return success(a == answers_.end() ? QList<QByteArray>() : a->second);
    }
    case 124:
    case 125:
        if (const auto a = answers_.find(cmd); a != answers_.end())
            return success(a->second); // a journal that answers the same to everything
        return journal(cmd, f);
    case 98:
        if (at(f, 0).isEmpty())
            return failure(kRefused);
        variables_.setVariable("TAXnumber", at(f, 0));
        return success();
    case 101: {
        bool ok = false;
        const int op = at(f, 0).toInt(&ok);
        // Operators count from 1 and elements from 0. A number that does not parse, or has no
        // password kept, is refused with kRefused; only a kept password that differs gives
        // kWrongPassword.
        const std::optional<QByteArray> old = ok ? variables_.variable("OperPasw", op - 1) : std::nullopt;
        if (!old)
            return failure(kRefused);
        if (*old != at(f, 1))
            return failure(kWrongPassword);
        variables_.setElement("OperPasw", op - 1, at(f, 2));
        return success();
    }
    case 202:
        return logoStep(f);
    case 253:
        if (at(f, 0) != "0")
            return failure(kRefused);
        // A field of one single space is accepted too, whatever password is set.
        return at(f, 1) == servicePassword_ || at(f, 1) == " " ? success() : failure(kWrongPassword);
    default:
        // Not an error answer: nullopt tells the caller that the command is not handled here,
        // while failure() would be a reply.
        return std::nullopt;
    }
}

QByteArray SimXSettingsSide::journal(std::uint16_t cmd, const QList<QByteArray>& f)
{
    // Qt reads a two-digit year as 19yy, so a hundred years are added: "01-03-24" parses as 1924
    // and becomes 2024. The " DST" mark is cut out because the format has no place for it and the
    // parse would fail.
    const auto momentOf = [](QByteArray text) {
        text.replace(" DST", "");
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("dd-MM-yy HH:mm:ss")).addYears(100);
    };
    if (cmd == 124) {
        const QDateTime from = momentOf(at(f, 0)), to = momentOf(at(f, 1));
        if (!from.isValid() || !to.isValid())
            return failure(kRefused);
        // The map runs in order of document number, so these end as the lowest and highest number
        // in the period, both ends included. 0 means none found yet, which is why documents must
        // be numbered from 1.
        int first = 0, last = 0;
        for (const auto& [n, doc] : journal_)
            if (doc.moment >= from && doc.moment <= to) {
                if (first == 0)
                    first = n;
                last = n;
            }
        if (first == 0)
            return failure(kNoDocument);
        return success({at(f, 0), at(f, 1), QByteArray::number(first), QByteArray::number(last)});
    }
    if (at(f, 0) == "0") {
        bool ok = false;
        const int n = at(f, 1).toInt(&ok);
        const int type = at(f, 2).toInt();
        const auto d = ok ? journal_.find(n) : journal_.end();
        // Type 0 matches any document, and so does a type that does not parse, since toInt() then
        // gives 0. A failed open leaves the document opened before and its line cursor as they
        // were.
        if (d == journal_.end() || (type != 0 && type != d->second.type))
            return failure(kNoDocument);
        openDocument_ = n;
        nextLine_ = 0;
        return success({QByteArray::number(n)});
    }
    if (at(f, 0) == "1") {
        const auto d = journal_.find(openDocument_);
        // One line goes out per request until the lines run out. Before any open, openDocument_ is
        // 0, which finds nothing in a journal numbered from 1, and the answer is the same
        // kNoMoreLines.
        if (d == journal_.end() || nextLine_ >= d->second.lines.size())
            return failure(kNoMoreLines);
        return success({d->second.lines.at(nextLine_++)});
    }
    return failure(kRefused);
}

QByteArray SimXSettingsSide::logoStep(const QList<QByteArray>& f)
{
    const QByteArray step = at(f, 0);
    const auto reported = [this] {
        // The offset is added only to the reported text, never to sum_, so the true sum stays
        // intact. With an offset from block 2, block 1 still reports correctly. Bytes FF and 01
        // alone give "100".
        return QByteArray::number(sum_ + (offsetFrom_ > 0 && blocks_ >= offsetFrom_ ? offset_ : 0), 16).toUpper();
    };
    // The control words are tested before decoding, because their letters are base64 letters as
    // well.
    if (step == "START") {
        receiving_.clear();
        sum_ = 0;
        blocks_ = 0;
        return success();
    }
    if (step == "STOPP")
        return success({reported()});
    if (step == "UPDATE") {
        // The logo changes only here: an upload that stops before UPDATE leaves the former one in
        // place. committed_ stays true through later uploads.
        logo_ = receiving_;
        committed_ = true;
        return success();
    }
    const QByteArray bytes = QByteArray::fromBase64(step, QByteArray::AbortOnBase64DecodingErrors);
    // With this option a decoding error gives an empty array, so bad base64 and an empty block are
    // refused alike. The limit of 54 bytes is 72 base64 characters. A refused block changes
    // neither the sum nor the block count.
    if (bytes.isEmpty() || bytes.size() > 54)
        return failure(kRefused);
    receiving_ += bytes;
    for (const char b : bytes)
        sum_ += quint8(b);
    // Counted before reporting, so the first block is already block 1 when the offset is decided.
    ++blocks_;
    return success({reported()});
}

} // namespace sim
