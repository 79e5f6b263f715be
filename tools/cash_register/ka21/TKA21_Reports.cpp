/*
 * Runs the cash register's reports and turns its answers into the texts the pages show. Most
 * methods follow one path: find a command in the model's description, set its inputs, execute it,
 * and, where the page shows results, check the answer before taking anything from it. The
 * end-of-day reports differ, as they send a raw command and split the answer text themselves.
 * Tables of labels and output numbers drive the fiscal memo and the department labels, so the
 * checking and copying code is shared. Values are checked as a whole first, so a refused answer
 * leaves the page as it was.
 */
#include "tools/cash_register/ka21/TKA21_Reports.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/common/TToolMessages.h"
#include "support/IntegerText.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <QRegularExpression>

#include <array>

namespace {

// The order matters: a letter's position here is the offset of its group's value in the device's
// answers.
const QString kGroups = QStringLiteral("АБВГДЕЖЗ");

// What a value the page shows must be to be taken from an answer.
enum class TShown { Integer, Amount, Text };

// One line of the information memo: a label padded to a width, then an output.
struct TInfoLine {
    QString label;
    // The position of the value among the command's output parameters, where 0 is the answer code.
    int output;
    // The least width of the label. A longer label is not cut, it only pushes its value to the
    // right.
    int width;
    TShown kind = TShown::Amount;
};

using TInfoTable = std::vector<TInfoLine>;

using K = TShown;

// Adds eight lines for eight consecutive outputs. With firstOutput 4 group А is read from output 4
// and group З from output 11.
void addGroupLines(TInfoTable& t, const QString& pattern, int firstOutput, int width)
{
    for (int g = 0; g < 8; ++g)
        t.push_back({pattern.arg(kGroups.at(g)), firstOutput + g, width, K::Amount});
}

// Output 2 is not shown, and so it is not checked either. The rates take outputs 4 to 11, which
// puts the date at 12.
TInfoTable ratesTable(int dateWidth)
{
    TInfoTable t{{QStringLiteral("Последен запис:"), 1, 28, K::Integer},
                 {QStringLiteral("Разрешени ставки(АБВГДЕЖЗ):"), 3, 28, K::Text}};
    addGroupLines(t, QStringLiteral("Ставка(%1):"), 4, 28);
    t.push_back({QStringLiteral("Дата:"), 12, dateWidth, K::Text});
    return t;
}

// The two counts come first and the group sums follow in outputs 3 to 10. The gross, net and VAT
// entries share this layout and differ only in their wording.
TInfoTable sumsTable(const QString& word, const QString& pattern)
{
    TInfoTable t{{QStringLiteral("Брой отчети за ") + word, 1, 28, K::Integer},
                 {QStringLiteral("Брой бонове за ") + word, 2, 28, K::Integer}};
    addGroupLines(t, pattern, 3, 28);
    return t;
}

// The parameter exists because the older memo writes the abbreviation in Cyrillic letters and the
// newer one in Latin.
TInfoTable numbersTable(const QString& ram)
{
    return {{QStringLiteral("Отчет:"), 1, 28, K::Integer},
            {QStringLiteral("Данъчни ставки:"), 2, 28, K::Integer},
            {QStringLiteral("Нулиране на ") + ram + QLatin1Char(':'), 3, 28, K::Integer},
            {QStringLiteral("КЛЕН:"), 4, 28, K::Integer},
            {QStringLiteral("Дата:"), 5, 28, K::Text}};
}

// There is one count here instead of the two in sumsTable, so the group sums start at output 2 and
// end at 9.
TInfoTable reversalTable(const QString& pattern, int width)
{
    TInfoTable t{{QStringLiteral("Брой фискални записи:"), 1, width, K::Integer}};
    addGroupLines(t, pattern, 2, width);
    return t;
}

// The entry is the position in the page's list. The tables are built once, in the order of the
// first five texts of fiscInfoEntries. An entry outside 0 to 4 makes at() throw, so the caller
// checks the range first.
const TInfoTable& olderInfoTable(int entry)
{
    static const std::vector<TInfoTable> tables{
        ratesTable(16),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("Бруто сума (%1):")),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("Нето сума (%1):")),
        sumsTable(QStringLiteral("интервал:"), QStringLiteral("ДДС сума (%1):")),
        numbersTable(QStringLiteral("РАМ")),
    };
    return tables.at(entry);
}

struct TNewerInfo {
    const char16_t* command;
    TInfoTable lines;
};

// The order must follow fiscInfoEntries(true), because newDeviceInfo uses the chosen list position
// as the index here. A new entry has to be added at the same position in both, and
// fiscInfoTakesRange must know whether it takes one number or two.
const std::vector<TNewerInfo>& newerInfo()
{
    static const std::vector<TNewerInfo> table = [] {
        // This answer begins with the decimal places and has no unshown output, so each rate sits
        // one lower than in ratesTable: outputs 3 to 10, with the date at 11.
        TInfoTable taxValues{{QStringLiteral("Десетични знаци:"), 1, 29, K::Integer},
                             {QStringLiteral("Разрешени ставки(АБВГДЕЖЗ):"), 2, 28, K::Text}};
        addGroupLines(taxValues, QStringLiteral("Ставка(%1):"), 3, 28);
        taxValues.push_back({QStringLiteral("Дата:"), 11, 28, K::Text});
        return std::vector<TNewerInfo>{
            {u"Get_ActiveTaxes", ratesTable(28)},
            {u"Get_Sums", sumsTable(QStringLiteral("период:"), QStringLiteral("Бруто сума (%1):"))},
            {u"Get_NettoSums", sumsTable(QStringLiteral("период:"), QStringLiteral("Нето сума (%1):"))},
            {u"Get_VATSums", sumsTable(QStringLiteral("период:"), QStringLiteral("ДДС сума (%1):"))},
            {u"Get_Numbers", numbersTable(QStringLiteral("RAM"))},
            {u"Get_TaxRateValues", taxValues},
            {u"Get_ReversalTurnover", reversalTable(QStringLiteral("Сторно бруто сума (%1):"), 37)},
            {u"Get_ReversalNetoSums", reversalTable(QStringLiteral("Сторно нето сума (%1):"), 36)},
            {u"Get_ReversalVATSums", reversalTable(QStringLiteral("Сторно ДДС сума (%1):"), 35)},
        };
    }();
    return table;
}

// A decimal text as the device writes amounts and rates: a sign, digits, a point and digits.
bool decimalText(const QString& text)
{
    // Digits are needed on both sides of a point: "-12.50" and "7" pass, while ".5", "5." and
    // "12,50" do not.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return form.match(text).hasMatch();
}

// Why a value of an answer cannot be shown as `kind`; empty when it can. A text that
// holds a control character is not quoted (a NUL would cut the message).
QString shownRefusal(const QString& value, TShown kind, int maxLength)
{
    // This test comes first because the later messages quote the value, and by then it is known to
    // hold no control character.
    for (QChar ch : value)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return QStringLiteral("съдържа управляващ знак");
    // An empty text is acceptable, for example a department without a name, but a number has to be
    // there.
    if (value.isEmpty() && kind != TShown::Text)
        return QStringLiteral("липсва");
    // A maxLength of 0 means that no limit applies.
    if (maxLength > 0 && value.size() > maxLength)
        return QStringLiteral("\"%1\" е по-дълго от %2 знака").arg(value).arg(maxLength);
    if (kind == TShown::Integer && !numtext::toInt64(value))
        return QStringLiteral("\"%1\" не е цяло число").arg(value);
    if (kind == TShown::Amount && !decimalText(value))
        return QStringLiteral("\"%1\" не е число").arg(value);
    return {};
}

QString wrongAnswer(const QString& what, const QString& reason)
{
    // Both texts go in with one arg call, so a "%2" that happens to stand inside the first is not
    // taken for a placeholder.
    return QStringLiteral("Грешен отговор за %1: %2").arg(what, reason);
}

QString wrongField(const QString& what, const QString& field, const QString& reason)
{
    return wrongAnswer(what, QStringLiteral("поле \"%1\": %2").arg(field, reason));
}

// The outputs a page shows, checked all before any is taken: an alert naming the first
// that cannot be shown.
struct TShownOutput {
    int output;
    QString label;
    TShown kind;
};

bool outputsShown(TKA21Access& x, const TCommandsItem& c, const QString& what, const std::vector<TShownOutput>& shown)
{
    for (const TShownOutput& s : shown) {
        // An output the command does not have is treated as an empty value: it passes as Text and
        // is refused as missing for the number kinds.
        const TIOItem* item = c.oParams.GetItem(s.output);
        const QString reason = shownRefusal(item ? item->Value : QString(), s.kind,
                                            item ? item->Properties.MaxLengthValue : 0);
        if (!reason.isEmpty()) {
            x.messages().alert(wrongField(what, s.label, reason));
            return false;
        }
    }
    return true;
}

// An empty answer, or one whose code holds a control character, answers nothing: an alert.
bool answered(TKA21Access& x, const TCommandsItem& c, const QString& what)
{
    if (c.oString.isEmpty()) {
        x.messages().alert(wrongAnswer(what, QStringLiteral("празен отговор")));
        return false;
    }
    // As Text, an empty code passes here. The callers then compare the code with "P", and anything
    // else is reported as no data.
    return outputsShown(x, c, what, {{0, QStringLiteral("Код на отговора"), TShown::Text}});
}

const QString kFiscalInfo = QStringLiteral("фискалната информация");

// The memo's lines, or false (and an alert) when an output cannot be shown.
bool infoLines(TKA21Access& x, const TCommandsItem& c, const TInfoTable& table, QStringList& lines)
{
    std::vector<TShownOutput> shown;
    for (const TInfoLine& l : table)
        shown.push_back({l.output, l.label, l.kind});
    // The check comes before lines is cleared, so a refused answer leaves the memo with its
    // earlier content.
    if (!outputsShown(x, c, kFiscalInfo, shown))
        return false;
    lines.clear();
    // The padding lines the values up in a column: "Дата:" has 5 characters, so a width of 28 adds
    // 23 spaces before the date. This relies on a font of fixed width.
    for (const TInfoLine& l : table)
        lines << l.label.leftJustified(l.width, QLatin1Char(' ')) + TKA21Access::output(c, l.output);
    return true;
}

// A department's output shown in a label of the page.
struct TDepartmentField {
    TShownOutput shown;
    // A pointer to a member, so that departmentRead can fill the labels of either department page
    // from a table.
    QString TKA21_DepartmentValues::*label;
};

// Executes a department command and shows its outputs; "no data" when the device has
// none, an alert when an output cannot be shown (the labels keep what they showed).
bool departmentRead(TKA21Access& x, TCommandsItem& c, const QString& department, std::span<const TKA21Input> captions,
                    std::span<const TDepartmentField> fields, TKA21_DepartmentValues& v)
{
    const QString what = QStringLiteral("департамент %1").arg(department);
    // The sequence matters: a command that failed or an answer without content ends here, before
    // its code is read as "no data".
    if (!x.execute(c, {}, captions) || !answered(x, c, what))
        return false;
    // The values are looked at only after a "P", so an answer without data is told to the user as
    // such and not as a list of wrong fields.
    if (TKA21Access::output(c, 0) != QLatin1String("P")) {
        x.showInfo(QStringLiteral("Няма данни за този департамент."));
        return false;
    }
    // All outputs are checked in one pass and copied in a second. Copying during the check could
    // leave the labels half from this department and half from the one before.
    std::vector<TShownOutput> shown;
    for (const TDepartmentField& f : fields)
        shown.push_back(f.shown);
    if (!outputsShown(x, c, what, shown))
        return false;
    for (const TDepartmentField& f : fields)
        v.*f.label = TKA21Access::output(c, f.shown.output);
    return true;
}

// Field names of the end-of-day answer: the report number, the total, the groups' sums.
QString endOfDayField(int n)
{
    if (n == 0)
        return QStringLiteral("Номер на отчета");
    if (n == 1)
        return QStringLiteral("Обща сума");
    // Fields 0 and 1 are taken by the number and the total, so field 2 belongs to group А and
    // field 9 to group З.
    return QStringLiteral("Сума на група %1").arg(kGroups.at(n - 2));
}

// The report number, the total and eight group sums.
constexpr int kEndOfDayFields = 10;
constexpr int kEndOfDayFieldLength = 15; // hundredths: far past any day's takings, exact in a double

// The report numbers of the information page, positions 0 and 2.
const TKA21Input kNumberCaptions[] = {{0, QStringLiteral("От номер:")}, {2, QStringLiteral("До номер:")}};

// The form in which the date range commands get their dates: 5 March 2024 becomes 050324.
QString ddmmyy(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

} // namespace

// The position of a text is the value cbxFiscInfo carries, and it selects the command and the memo
// layout. The first five are common to both kinds of model, so new texts may only be added at the
// end.
QStringList TKA21_Reports::fiscInfoEntries(bool newDevice)
{
    QStringList entries{QStringLiteral("Данъчни ставки за отчет"), QStringLiteral("Бруто за един или повече отчети"),
                        QStringLiteral("Нето за един или повече отчети"), QStringLiteral("ДДС за един или повече отчети"),
                        QStringLiteral("Допълнително за отчет")};
    if (newDevice)
        entries << QStringLiteral("Данъчни ставки по номер/промяна")
                << QStringLiteral("Сторно оборот за един или повече отчети")
                << QStringLiteral("Сторно нето за един или повече отчети")
                << QStringLiteral("Сторно ДДС сума за един или повече отчети");
    return entries;
}

bool TKA21_Reports::fiscInfoTakesRange(int entry)
{
    // Entries 0, 4 and 5 look up a single report or change. For the others an end number is sent
    // as well.
    return entry != 0 && entry != 4 && entry != 5;
}

// A position plus one is the department number, so the tenth entry, at position 9, stands for
// department 10.
QStringList TKA21_Reports::departmentEntries()
{
    QStringList entries;
    for (int i = 1; i <= 9; ++i)
        entries << QString::number(i);
    entries << QStringLiteral("10 - Без департамент");
    return entries;
}

// Position 0 selects the plain department sums. Positions 1 to 3 are sent to the device unchanged
// as Storno_Type, so the order of the texts must not change.
QStringList TKA21_Reports::stornoEntries()
{
    return {QStringLiteral("Суми по департамент"), QStringLiteral("Сторно от връщане/рекламация."),
            QStringLiteral("Сторно от операторска грешка."), QStringLiteral("Сторно от намаление на данъчната основа.")};
}

QString TKA21_Reports::endOfDayRefusal(const QString& answer, const QString& what, TKA21_EndOfDayValues& v)
{
    if (answer.isEmpty())
        return wrongAnswer(what, QStringLiteral("празен отговор"));
    // Empty parts are kept by split. Two commas in a row therefore still count as a field, which
    // is then refused by name and does not upset the field count.
    const QStringList fields = answer.split(QLatin1Char(','));
    if (fields.size() != kEndOfDayFields)
        return wrongAnswer(what, QStringLiteral("%1 полета вместо %2").arg(fields.size()).arg(kEndOfDayFields));
    // The sums arrive as whole hundredths without a point, so all ten fields, the report number
    // included, are checked as integers of at most 15 characters.
    for (int n = 0; n < kEndOfDayFields; ++n)
        if (const QString reason = shownRefusal(fields[n], TShown::Integer, kEndOfDayFieldLength); !reason.isEmpty())
            return wrongField(what, endOfDayField(n), reason);
    // Values are gathered in a local copy, and v is assigned only once nothing can be refused any
    // more.
    TKA21_EndOfDayValues read;
    read.lbZnumVal = fields[0];
    read.lbTotal = TKA21Access::hundredthsShort(fields[1]);
    for (int g = 0; g < 8; ++g)
        read.lbVat[g] = TKA21Access::hundredthsShort(fields[g + 2]);
    v = read;
    return {};
}

bool TKA21_Reports::zReportWithoutSums(const QString& answer, TKA21_EndOfDayValues& v)
{
    // A Z report answered without its sums (no "," at all, or a total that is no
    // number) shows its number, or 0, with zero sums: the report has been printed.
    const QStringList fields = answer.split(QLatin1Char(','));
    // A total that is a number means a regular answer. It is left to endOfDayRefusal, which also
    // checks the number of fields and the group sums.
    if (fields.size() > 1 && numtext::toInt64(fields[1]))
        return false;
    TKA21_EndOfDayValues read;
    // "12,x" shows report 12 with zero sums. "x" alone, or an empty answer, shows report 0.
    read.lbZnumVal = fields.size() > 1 ? fields[0] : QStringLiteral("0");
    read.lbTotal = QStringLiteral("0");
    read.lbVat.fill(QStringLiteral("0.00"));
    v = read;
    return true;
}

bool TKA21_Reports::endOfDay(const QString& what, bool z, TKA21_EndOfDayValues& v)
{
    // The option is what separates the two reports: "0" asks for Z and "2" for X.
    const TToolReply reply = x_.exchange(ka21cmd::kDailyClosure, z ? QStringLiteral("0") : QStringLiteral("2"));
    if (!x_.StatusUpdate(reply))
        return false;
    // This has to run before the strict check, which would report a short answer as an error
    // although the Z report is already printed. An X report gets no such leniency.
    if (z && zReportWithoutSums(reply.answer, v))
        return true;
    if (const QString refusal = endOfDayRefusal(reply.answer, what, v); !refusal.isEmpty()) {
        x_.messages().alert(refusal); // the page keeps what it showed
        return false;
    }
    return true;
}

bool TKA21_Reports::btnPrintXClick(TKA21_EndOfDayValues& v)
{
    return endOfDay(QStringLiteral("X отчета"), false, v);
}

bool TKA21_Reports::btnPrintZClick(TKA21_EndOfDayValues& v)
{
    return endOfDay(QStringLiteral("Z отчета"), true, v);
}

bool TKA21_Reports::btnPrintOperReportClick()
{
    return x_.guarded(QStringLiteral("btnPrintOperReportClick"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("report_Operators"));
        return c && x_.execute(*c);
    });
}

bool TKA21_Reports::btnPLUreportClick(const TKA21_ItemReportValues& v)
{
    return x_.guarded(QStringLiteral("btnPLUreportClick"), [&] {
        const QString kind = v.cbxPLUrepType == 0 ? QStringLiteral("P") : QStringLiteral("S");
        // A "0" at either end asks for the report over all items, and then the group field is
        // ignored. The comparison is with the exact text "0".
        const bool whole = v.ledFromPLU == QLatin1String("0") || v.ledToPLU == QLatin1String("0");
        // Items 1 to 50 with group 3 use Items_InRangeByGroup and four inputs. The same range with
        // group "0" uses Items_InRange and three, and a range starting at "0" uses report_Items
        // with the kind alone.
        const bool byGroup = !whole && v.ledItemsRepGrp != QLatin1String("0");
        TCommandsItem* c = x_.named(whole     ? QStringLiteral("report_Items")
                                    : byGroup ? QStringLiteral("Items_InRangeByGroup")
                                              : QStringLiteral("Items_InRange"));
        if (!c)
            return false;
        TKA21Access::setInput(*c, 0, kind);
        // Only the inputs that belong to the chosen command are set. The conditions mirror the
        // choice of the command above, so a change to one needs the same change to the other.
        if (!whole) {
            TKA21Access::setInput(*c, 1, v.ledFromPLU);
            TKA21Access::setInput(*c, 2, v.ledToPLU);
        }
        if (byGroup)
            TKA21Access::setInput(*c, 3, v.ledItemsRepGrp);
        return x_.execute(*c, {}, std::array{TKA21Input{1, QStringLiteral("От номер:")}, TKA21Input{2, QStringLiteral("До номер:")},
                                     TKA21Input{3, QStringLiteral("Стокова група (1-9):")}});
    });
}

bool TKA21_Reports::btnGrpDeptReportClick(TKA21_DepartmentValues& v)
{
    return x_.guarded(QStringLiteral("btnGrpDeptReportClick"), [&] {
        // The older models' descriptions hold the department information as 88/0/0 or,
        // in series B, as "Get_DepartmentInfo" 88/0/1.
        TCommandsItem* c = x_.byCode(ka21cmd::kDepartmentSums, 0, 0);
        if (!c)
            c = x_.named(QStringLiteral("Get_DepartmentInfo"));
        if (!c) {
            x_.messages().alert(QStringLiteral("Описанието на модела няма команда за информация по департамент: "
                                               "отчетът не може да бъде получен."));
            return false;
        }
        TKA21Access::setInput(*c, 0, v.cbxDepartmentNum);
        using V = TKA21_DepartmentValues;
        // Outputs 2 and 4 are not shown on this page, so their content cannot cause a refusal.
        static const TDepartmentField fields[] = {{{1, QStringLiteral("Данъчна група:"), K::Text}, &V::lbDeptVAT},
                                                  {{3, QStringLiteral("Продажби:"), K::Amount}, &V::lbGrpDeptSales},
                                                  {{5, QStringLiteral("Оборот:"), K::Amount}, &V::lbGrpDeptTurnover},
                                                  {{6, QStringLiteral("Име"), K::Text}, &V::lbGrpDeptName}};
        return departmentRead(x_, *c, v.cbxDepartmentNum, std::array{TKA21Input{0, QStringLiteral("Департамент")}},
                              fields, v);
    });
}

bool TKA21_Reports::btnGrpDeptReportNewClick(TKA21_DepartmentValues& v)
{
    return x_.guarded(QStringLiteral("btnGrpDeptReportNewClick"), [&] {
        // A negative value means that nothing is chosen in the list, and the click then does
        // nothing.
        if (v.cbxStornoType < 0)
            return false;
        const QString department = QString::number(v.cbx1 + 1);
        TCommandsItem* c = nullptr;
        if (v.cbxStornoType == 0) {
            c = x_.named(QStringLiteral("Get_DepartmentInfo"));
            if (!c)
                return false;
            TKA21Access::setInput(*c, 0, department);
        } else {
            // The inputs are set by name here, and a description that lacks either of them stops
            // the report before anything is sent.
            c = x_.named(QStringLiteral("Get_Department_StornoInfo"));
            if (!c || !TKA21Access::setInput(*c, QStringLiteral("DepartmentNumber"), department) ||
                !TKA21Access::setInput(*c, QStringLiteral("Storno_Type"), QString::number(v.cbxStornoType)))
                return false;
        }
        using V = TKA21_DepartmentValues;
        // Both commands are read with the same output positions, so one table serves the plain and
        // the reversal sums.
        static const TDepartmentField fields[] = {
            {{1, QStringLiteral("Данъчна група:"), K::Text}, &V::lbDeptVATnew},
            {{2, QStringLiteral("Продажби в бона:"), K::Integer}, &V::lbCntSalesReceiptDepartment},
            {{3, QStringLiteral("Сума в бона:"), K::Amount}, &V::lbNewDeptReceiptSum},
            {{4, QStringLiteral("Продажби за деня:"), K::Integer}, &V::lbCntSalesDepartment},
            {{5, QStringLiteral("Оборот за деня:"), K::Amount}, &V::lbNewDeptTotal},
            {{6, QStringLiteral("Име"), K::Text}, &V::lbGrpDeptNameNew}};
        return departmentRead(x_, *c, department, {}, fields, v);
    });
}

bool TKA21_Reports::btnFMbyNumberClick(const TKA21_FiscalReportValues& v)
{
    return x_.guarded(QStringLiteral("btnFMbyNumberClick"), [&] {
        // Type 0 prints the short report and any other value the full one. The date report tests
        // for 1 instead, so there any other value gives the short form.
        TCommandsItem* c = x_.named(v.cbxFMnumType == 0 ? QStringLiteral("FMByNumRange_Short")
                                                        : QStringLiteral("report_FMByNumRange"));
        if (!c || !TKA21Access::setInput(*c, QStringLiteral("StartNumber"), v.ledFromFmNumber) ||
            !TKA21Access::setInput(*c, QStringLiteral("EndNumber"), v.ledToFmNumber))
            return false;
        return x_.execute(*c, {}, std::array{TKA21Input{QStringLiteral("StartNumber"), QStringLiteral("От номер:")},
                                     TKA21Input{QStringLiteral("EndNumber"), QStringLiteral("До номер:")}});
    });
}

bool TKA21_Reports::btnFMrepDateClick(const TKA21_FiscalReportValues& v)
{
    return x_.guarded(QStringLiteral("btnFMrepDateClick"), [&] {
        // Both dates are checked before the command is looked up. If the first is refused, the
        // second is not examined.
        if (x_.dateRefused(v.dtpFromFMdate) || x_.dateRefused(v.dtpToFMdate))
            return false;
        TCommandsItem* c = x_.named(v.cbxFMrepType == 1 ? QStringLiteral("report_FMByDateRange")
                                                        : QStringLiteral("FMByDateRange_Short"));
        if (!c || !TKA21Access::setInput(*c, QStringLiteral("FromDate"), ddmmyy(v.dtpFromFMdate)) ||
            !TKA21Access::setInput(*c, QStringLiteral("ToDate"), ddmmyy(v.dtpToFMdate)))
            return false;
        return x_.execute(*c);
    });
}

bool TKA21_Reports::btnGetFiscInfoClick(TKA21_FiscalInfoValues& v)
{
    // The newer models find their commands by name and have more entries, so they leave before the
    // range check for the five older ones.
    if (x_.NewDevice)
        return newDeviceInfo(v);
    return x_.guarded(QStringLiteral("btnGetFiscInfoClick"), [&] {
        if (v.cbxFiscInfo < 0 || v.cbxFiscInfo > 4)
            return false;
        // The list position is itself part of the command's code, which is why only 0 to 4 may get
        // this far.
        TCommandsItem* c = x_.byCode(ka21cmd::kFiscalEntry, std::uint16_t(v.cbxFiscInfo), 0);
        if (!c)
            return false;
        TKA21Access::setInput(*c, 0, v.ledFromZNum);
        // The start goes into input 0 and the end into input 2. Entries 0 and 4 concern one
        // report, so their end number is not set.
        if (v.cbxFiscInfo >= 1 && v.cbxFiscInfo <= 3)
            TKA21Access::setInput(*c, 2, v.ledToZNum);
        if (!x_.execute(*c, {}, kNumberCaptions) || !answered(x_, *c, kFiscalInfo))
            return false;
        if (TKA21Access::output(*c, 0) != QLatin1String("P")) {
            x_.showInfo(QStringLiteral("Няма данни за отчета"));
            return false;
        }
        return infoLines(x_, *c, olderInfoTable(v.cbxFiscInfo), v.mmoFiscInfo);
    });
}

bool TKA21_Reports::newDeviceInfo(TKA21_FiscalInfoValues& v)
{
    return x_.guarded(QStringLiteral("newDeviceInfo"), [&] {
        // The bound is taken from the table, so it grows with it and the index below stays inside.
        if (v.cbxFiscInfo < 0 || v.cbxFiscInfo >= int(newerInfo().size()))
            return false;
        const TNewerInfo& info = newerInfo()[v.cbxFiscInfo];
        TCommandsItem* c = x_.named(QString::fromUtf16(info.command));
        if (!c)
            return false;
        const bool range = fiscInfoTakesRange(v.cbxFiscInfo);
        TKA21Access::setInput(*c, 0, v.ledFromZNum);
        if (range)
            TKA21Access::setInput(*c, 2, v.ledToZNum);
        if (!x_.execute(*c, {}, kNumberCaptions) || !answered(x_, *c, kFiscalInfo))
            return false;
        if (TKA21Access::output(*c, 0) != QLatin1String("P")) {
            // The message depends on the entry: with a range either end may be wrong, otherwise
            // only the one number searched for.
            x_.showInfo(range ? QStringLiteral("Няма данни или неправилни стойности за начало и край на интервала.")
                              : QStringLiteral("Няма данни или неправилна стойност за търсене."));
            return false;
        }
        return infoLines(x_, *c, info.lines, v.mmoFiscInfo);
    });
}

bool TKA21_Reports::btnPrintDiagClick()
{
    return x_.guarded(QStringLiteral("btnPrintDiag1Click"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("Print_Diagnostic_0"));
        // The command is executed only if the description holds it; otherwise the result is false
        // and nothing is sent.
        return c && x_.execute(*c);
    });
}
