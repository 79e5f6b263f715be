/*
 * Sends the report, journal, fiscalisation and cash commands and copies the answers' fields into
 * the value structs the callers pass in. Most methods run their body in guarded() under the name
 * of their handler and return false as soon as a field check or a command fails. The journal is
 * read in layers: a date range is first turned into two document numbers, the numbers are walked
 * one by one, and each document is fetched line by line into the sink. The two range readers do
 * without guarded(): they switch device_.ShowErr off, catch errors themselves and must put the
 * flag back at their end. A TLongWork run carries the journal's progress and its stop requests.
 */
#include "tools/cash_register/kb32/TKB32Reports.h"

#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "support/NumberRefusal.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolMessages.h"

#include <QLocale>

#include <climits>

namespace {

// A group value of the X and Z answers: decimal text with ".", kept exact in hundred-millionths,
// named as the page shows it ("Група А:", the reversal sum beside it under "Сторно").
qint64 amountUnits(int group, bool storno, const QString& text)
{
    // group counts from 1: group 1 picks А and group 8 picks З, so a value outside 1 to 8 would
    // index past the letters.
    const QChar letter = QStringLiteral("АБВГДЕЖЗ").at(group - 1);
    // Scale 8 turns "12.5" into 1250000000, so sums of several groups are added as whole numbers
    // without rounding.
    return TKB32Page::scaledDown((storno ? QStringLiteral("Сторно група ") : QStringLiteral("Група ")) + letter, text, 8);
}

} // namespace

// For buttons that need nothing from the answer except whether the command succeeded.
bool TKB32Reports::simple(const char* name, uint16_t code, const QStringList& fields)
{
    return guarded(name, [&] { return command(code, fields); });
}

// Field 1 of the answer is the report number, fields 2 to 9 are the sums of the eight groups and
// fields 10 to 17 their reversal sums. v is filled while the fields are read, so an error raised
// halfway leaves the earlier groups in place.
bool TKB32Reports::printDayReport(bool x, TKB32DayReportValues& v)
{
    return guarded(x ? "bbtnPrintXClick" : "bbtnPrintZClick", [&] {
        const TToolReply r = reply(kb32cmd::dayReport, {x ? QStringLiteral("X") : QStringLiteral("Z")});
        if (!check(r, kb32cmd::dayReport))
            return false;
        v.lbZnumVal = r.field(1);
        // Both totals are reset before the loop, because an answer in which all sums are empty
        // never reaches the lines that set them.
        v.lbTotal = v.lbStornoTotal = QStringLiteral("0.00");
        qint64 total = 0, stornoTotal = 0;
        for (int n = 1; n <= 8; ++n) {
            // Group 1 takes fields 2 and 10, group 8 takes fields 9 and 17. An empty sum skips the
            // whole group, its reversal field included, and leaves both texts as the caller passed
            // them.
            const QString sum = r.field(n + 1).trimmed();
            if (sum.isEmpty())
                continue;
            v.lbVat[n - 1] = sum;
            total += amountUnits(n, false, sum);
            const QString storno = r.field(n + 9).trimmed();
            v.lbStornoVat[n - 1] = storno;
            stornoTotal += amountUnits(n, true, storno);
            // The totals are rewritten after each complete group, so they still cover the groups
            // already added if a later amount raises an error.
            v.lbTotal = shortDecimal(total, 8);
            v.lbStornoTotal = shortDecimal(stornoTotal, 8);
        }
        return true;
    });
}

// One button serves two commands whose answers are laid out differently, so the code chosen here
// also decides how the fields are read below.
bool TKB32Reports::btnGrpDeptReportClick(const QString& number, bool byGroup, TKB32TurnoverValues& v)
{
    return guarded("btnGrpDeptReportClick", [&] {
        if (!device_.checkFields({{QStringLiteral("Номер /1-99/:"), number}}))
            return false;
        const uint16_t code = byGroup ? kb32cmd::groupReport : kb32cmd::deptReport;
        const TToolReply r = reply(code, {number});
        if (!check(r, code))
            return false;
        const auto f = [&r](int n) { return r.field(n); };
        // A group answer has three fields in use. A department answer has seven, with sales and
        // turnover each coming as two values shown with a slash: fields 3 and 5 holding 4 and 1
        // give "4/1". The price and VAT texts are not touched for a group.
        if (byGroup) {
            v.lbGrpDeptSales = f(1);
            v.lbGrpDeptTurnover = f(2);
            v.lbGrpDeptName = f(3);
        } else {
            v.lbDeptVAT = f(1);
            v.lbDeptPrice = f(2);
            v.lbGrpDeptSales = f(3) + QLatin1Char('/') + f(5);
            v.lbGrpDeptTurnover = f(4) + QLatin1Char('/') + f(6);
            v.lbGrpDeptName = f(7);
        }
        return true;
    });
}

bool TKB32Reports::btnPrintOperReportClick(const QString& from, const QString& to, bool clear)
{
    return guarded("btnPrintOperReportClick", [&] {
        // The && keeps the order: the command is sent only after both numbers have passed the
        // field check.
        return device_.checkFields({{QStringLiteral("От номер:"), from}, {QStringLiteral("До номер:"), to}}) &&
            command(kb32cmd::operatorReport, {from, to, flag(clear)});
    });
}

bool TKB32Reports::btnPLUreportClick(int kind, const QString& from, const QString& to)
{
    return guarded("btnPLUreportClick", [&] {
        return device_.checkFields({{QStringLiteral("От номер:"), from}, {QStringLiteral("До номер:"), to}}) &&
            command(kb32cmd::itemReport, {QString::number(kind), from, to});
    });
}

bool TKB32Reports::bbtnPrintDiag1Click()
{
    return simple("bbtnPrintDiag1Click", kb32cmd::diagnostic, {QStringLiteral("0")});
}

// kind is sent as the first field, ahead of the two numbers. The field check covers only the typed
// texts, not kind.
bool TKB32Reports::bbtnFMbyNumberClick(int kind, const QString& from, const QString& to)
{
    return guarded("bbtnFMbyNumberClick", [&] {
        return device_.checkFields({{QStringLiteral("От номер"), from}, {QStringLiteral("До номер"), to}}) &&
            command(kb32cmd::fmReportByNumber, {QString::number(kind), from, to});
    });
}

// The year is sent as its distance from 2000, so 2024 becomes 24. A year before 2000 would come
// out negative and 2100 would take three digits, which is why the fiscal-memory report and the
// journal search both call datesInRange() before they format a date.
QString TKB32Reports::dateText(const QDate& d)
{
    return QString::asprintf("%02d-%02d-%02d", d.day(), d.month(), d.year() - 2000);
}

bool TKB32Reports::bbtnFMrepDateClick(int kind, const QDate& from, const QDate& to)
{
    // Dates that are refused end here, before guarded() is entered and before anything is sent.
    if (!datesInRange({from, to}))
        return false;
    return simple("bbtnFMrepDateClick", kb32cmd::fmReportByDate, {QString::number(kind), dateText(from), dateText(to)});
}

// The list is built on the first call and kept, so the returned reference stays valid afterwards.
const QStringList& TKB32Reports::docTypes()
{
    static const QStringList types = {
        QStringLiteral("Всички видове документи"), QStringLiteral("Фискални бонове"),
        QStringLiteral("Дневни Z отчети"),         QStringLiteral("Фактури"),
        QStringLiteral("Нефискални документи"),    QStringLiteral("Служебно въведени/изведени"),
        QStringLiteral("Сторно бонове"),           QStringLiteral("Сторно фактури"),
        QStringLiteral("Анулирани бонове"),        QStringLiteral("X отчети"),
        QStringLiteral("Фискални, сторно и фактури")};
    return types;
}

// Date, time and the summer-time mark form one text, because the journal search sends each moment
// as a single field.
QString TKB32Reports::momentText(const QDateTime& m)
{
    const QDate d = m.date();
    const QTime t = m.time();
    return dateText(d) + QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second()) +
        (TFDMisc::itIs_SummerDTFor(m) ? QStringLiteral(" DST") : QString());
}

bool TKB32Reports::bbtnGetKLENClick(bool byNumber, const QString& from, const QString& to, const QDateTime& start,
                                    const QDateTime& end, int docType, const TKB32JournalSink& sink)
{
    // controls(false) and controls(true) must stay paired. Both readers catch standard exceptions
    // themselves and return a bool, so the second call is also reached after a failed reading.
    controls(false);
    bool result = byNumber ? getKLENbyNum(from, to, docType, sink) : getKLENbyDate(start, end, docType, sink);
    controls(true);
    return result;
}

// Option 0 opens a document by number and type, then option 1 is repeated until the device answers
// kNoMoreLines. The result and endReading are separate signals: true with endReading unset goes on
// to the next number, false with endReading set is a failure or a cut document, and true with
// endReading set is a stop by the user, which does not count as a failure.
bool TKB32Reports::readDocument(qint64 n, int docType, const TKB32JournalSink& sink, bool& endReading,
                                TLongWork::Run& run)
{
    const QString where = QStringLiteral("документ %1").arg(n);
    const TToolReply first = device_.command(
        kb32cmd::journalDocument, {QStringLiteral("0"), QString::number(n), QString::number(docType)});
    // A number without a document is a normal gap in the range. It has to be recognised before
    // check(), or the gap would be handled as a failed reading and end the run.
    if (first.field(0) == QString::number(kNoDocument))
        return true;
    if (!device_.check(first, where)) {
        journalFailed(where, first);
        endReading = true;
        return false;
    }
    for (int lines = 0;; ++lines) {
        // The bound is tested before the next request: with a bound of 3, three lines reach the
        // sink and no fourth is asked for.
        if (lines == maxDocumentLines_) {
            // A document that never ends is cut at its bound, the lines read kept.
            device_.messages().alert(journalDocumentCutText(n, maxDocumentLines_));
            endReading = true;
            return false;
        }
        // The request carries no document number, so it continues the document opened above.
        const TToolReply line = device_.exchange(kb32cmd::journalDocument, QStringLiteral("1\t"));
        if (line.field(0) == QString::number(kNoMoreLines))
            return true;
        if (!device_.check(line, where)) {
            journalFailed(where, line);
            endReading = true;
            return false;
        }
        sink.add(line.field(1));
        // The stop is looked at after the line has gone to the sink, so a line already received is
        // kept.
        if (run.next()) {
            journalStopped(n);
            endReading = true;
            return true;
        }
    }
}

// Returns true when the walk ran without a failed document, also when it was stopped by request.
// Refused numbers, a reversed range, a run that could not start and a lost link all give false.
bool TKB32Reports::getKLENbyNum(const QString& fromText, const QString& toText, int docType,
                                const TKB32JournalSink& sink)
{
    // While ShowErr is off, failures are told by journalFailed() with the place where the reading
    // stopped. The flag is put back only at the end of the method, so a return added inside the
    // try block would leave it off.
    const bool showErr = device_.ShowErr;
    device_.ShowErr = false;
    bool result = false;
    try {
        // Document numbers are 32-bit: a number outside them is refused like any other wrong text.
        const auto documentNumber = [](const QString& field, const QString& text) {
            // 2147483647 still passes and 2147483648 is refused. The refusal is thrown before the
            // sink is cleared, so the journal shown earlier stays.
            const qint64 n = toInt(field, text);
            if (n < 0 || n > INT_MAX)
                throw TKB32Error(numtext::outOfRange(field, text.trimmed(), QStringLiteral("0"), QString::number(INT_MAX)));
            return n;
        };
        const qint64 from = documentNumber(QStringLiteral("От документ номер"), fromText);
        const qint64 to = documentNumber(QStringLiteral("До документ номер"), toText);
        if (to < from) {
            showInfo(QStringLiteral("\"От номер\" не може да е по-голям от \"До номер\""));
        } else {
            // Documents 5 to 7 make 3 steps. The full range 0 to 2147483647 would make 2147483648,
            // one more than an int holds, so the count is capped.
            TLongWork::Run run(work_, int(qMin<qint64>(to - from + 1, INT_MAX)));
            if (!run) {
                device_.messages().alert(QStringLiteral("Друга операция се изпълнява."));
            } else {
                // Cleared only once the run has been obtained: a refused range or a busy tool
                // leaves the shown lines alone.
                sink.clear();
                bool endReading = false;
                result = true;
                // n is 64-bit so that it can step past a last number of INT_MAX and end the loop
                // instead of overflowing.
                for (qint64 n = from; n <= to && !endReading; ++n) {
                    // A stop seen here names document n, of which nothing has been read yet.
                    if (run.next()) {
                        journalStopped(n);
                        break;
                    }
                    if (!readDocument(n, docType, sink, endReading, run))
                        result = false;
                    run.step();
                }
            }
        }
    } catch (const TKB32LinkLost& e) {
        // A lost link gets its own handler, so the user reads that the journal is incomplete.
        // Lines already passed to the sink are not taken back.
        device_.messages().alert(journalFailedText(e.text()));
        result = false;
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "getKLENbyNum", e);
        result = false;
    }
    device_.messages().statusText(QString());
    device_.ShowErr = showErr;
    return result;
}

// Asks the device which documents fall in the period, then lets getKLENbyNum() read that number
// range with the same document type.
bool TKB32Reports::getKLENbyDate(const QDateTime& start, const QDateTime& end, int docType,
                                 const TKB32JournalSink& sink)
{
    const bool showErr = device_.ShowErr;
    device_.ShowErr = false;
    bool result = false;
    try {
        if (!datesInRange({start.date(), end.date()})) {
            // refused with its alert
        } else if (!(start < end)) {
            showInfo(QStringLiteral("Крайната дата не може да е по-малка или равна на началната!"));
        } else {
            const TToolReply r = device_.command(
                kb32cmd::journalByDate, {momentText(start), momentText(end), QString::number(docType)});
            // Tested before check(), because an empty period is an answer to show as information
            // and not a failed command. The result stays false.
            if (r.code == kNoDocument) {
                showInfo(QStringLiteral("Няма документи в периода"));
            } else if (device_.check(r, QStringLiteral("команда %1").arg(kb32cmd::journalByDate))) {
                // Restored before the hand-over, so that getKLENbyNum() saves and restores the
                // caller's own setting and not the temporary false.
                device_.ShowErr = showErr;
                // Fields 3 and 4 are the first and last document numbers. They go through the same
                // number check as typed ones.
                result = getKLENbyNum(r.field(3), r.field(4), docType, sink);
            } else {
                journalFailed(QStringLiteral("търсенето на документите в периода"), r);
            }
        }
    } catch (const TKB32LinkLost& e) {
        device_.messages().alert(journalFailedText(e.text()));
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "getKLENbyDate", e);
    }
    device_.ShowErr = showErr;
    return result;
}

QString TKB32Reports::journalFailedText(const QString& reason)
{
    return QStringLiteral("Четенето на КЛЕН не завърши: ") + reason;
}

void TKB32Reports::journalStopped(qint64 document)
{
    // A stop the technician's disconnect brought ends the reading without a word.
    if (!device_.disconnected())
        device_.messages().alert(TToolMessages::journalStoppedAtDocumentText(document));
}

// Puts the device's message first and the place after it, for example "документ 17" on a line of
// its own.
void TKB32Reports::journalFailed(const QString& where, const TToolReply& r)
{
    device_.messages().alert(journalFailedText(r.message + QStringLiteral("\r\nРаботата спря при: ") + where));
}

bool TKB32Reports::saveJournal(const QString& fileName, const QStringList& lines, QString& error)
{
    return writeLines1251(fileName, lines, error);
}

// The serial number is required: without it the method gives up. The three other values are
// optional, and one of them is enough for true.
bool TKB32Reports::readFiscTab(TKB32FiscalValues& v)
{
    return guarded("Read_FiscalizeTab", [&] {
        try {
            QString value;
            if (!read(QStringLiteral("IDnumber"), value))
                return false;
            v.ledSerial = value;
            const std::pair<const char*, QString*> rest[] = {
                {"FMnumber", &v.ledFMnumber}, {"TAXnumber", &v.ledEIK}, {"TAXlabel", &v.ledEIKname}};
            bool any = false;
            // Each value is read into a temporary first, so a variable that fails keeps the text
            // its field already had.
            for (const auto& [name, target] : rest)
                if (read(QLatin1String(name), value)) {
                    *target = value;
                    any = true;
                }
            return any;
        } catch (const std::exception& e) {
            // Adds the inner name "cmd99" to the error before guarded() sees it, while a lost link
            // passes through raiseIn() unwrapped.
            raiseIn("cmd99", e);
        }
    });
}

const QString& TKB32Reports::fiscalizeQuestion()
{
    static const QString text = QStringLiteral("Фискализацията е необратим процес\r\nСигурни ли сте?");
    return text;
}

bool TKB32Reports::bbtnFiscalizeClick(const TKB32FiscalValues& v)
{
    // Asked before guarded() and before any exchange, so a No leaves the device untouched.
    if (!device_.messages().question(fiscalizeQuestion(), true, crcaption::irreversible))
        return false;
    return guarded("bbtnFiscalizeClick", [&] {
        // The || order matters: the irreversible command goes out only after both fields have
        // passed their check. Only the serial number and the EIK are sent, and the other two
        // values in v are ignored.
        if (!device_.checkFields({{QStringLiteral("Сериен номер:"), v.ledSerial},
                                  {QStringLiteral("Идент. № (ЕИК):"), v.ledEIK}}) ||
            !command(kb32cmd::fiscalise, {v.ledSerial, v.ledEIK}))
            return false;
        saved();
        return true;
    });
}

bool TKB32Reports::cashInOut(bool out, const QString& amount, TKB32CashValues& v)
{
    return guarded(out ? "bbtnCashOutClick" : "bbtnCashInClick", [&] {
        const QString caption = out ? QStringLiteral("Сума за износ:") : QStringLiteral("Сума за внос:");
        // digits with "." or ",", two decimals at most; sent with the decimals typed ("4,50" as "4.50")
        const TToolDecimal typed = cramount::readCash(caption.chopped(1), amount);
        const QString sent = typed.format(typed.decimals());
        if (!device_.checkFields({{caption, sent}}))
            return false;
        const TToolReply r = reply(kb32cmd::cashInOut, {out ? QStringLiteral("1") : QStringLiteral("0"), sent});
        if (!check(r, kb32cmd::cashInOut))
            return false;
        // The three sums are replaced only after the answer has passed check(), so a refused
        // operation leaves the old figures on the page.
        v.lbCashSum = r.field(1);
        v.lbCashIn = r.field(2);
        v.lbCashOut = r.field(3);
        saved();
        return true;
    });
}

bool TKB32Reports::btnPanicOpClick()
{
    return guarded("btnPanicOpClick", [&] {
        // Sent through exchange() with empty data instead of a field list, and only the result of
        // the answer is looked at.
        return check(device_.exchange(kb32cmd::panic, QString()), kb32cmd::panic);
    });
}
