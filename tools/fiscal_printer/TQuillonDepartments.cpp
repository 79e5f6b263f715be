/*
 * Reads and programs the printer's departments and its range of invoice numbers, working on the
 * page data in c.department and c.invoices. A read button first resets the view and then fills it
 * from the answer, because empty answer fields are skipped and leave what is there. A save button
 * runs check, confirmation and write in that order. The write methods do not check again, so they
 * rely on the check having passed. A failed exchange is alerted by the method that ran it.
 */
#include "tools/fiscal_printer/TQuillonDepartments.h"

#include "shell/Tsdm.h"
#include "support/IntegerText.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

// The place in this string is the group's value throughout: d.group indexes it, cyrillic_TaxGroup
// maps A to place 0 and H to place 7, and read_Department looks letters up in it. Reordering it
// would change the group sent for a given place.
const QString TQuillonDepartments::kTaxGroups = QStringLiteral("АБВГДЕЖЗ");

// The match goes by place, not by shape: "B" is place 1 and gives "Б", not the look-alike "В" at
// place 2. A letter that is already Cyrillic fails the range test and comes back as it is, as do
// empty and longer texts.
QString TQuillonDepartments::cyrillic_TaxGroup(const QString& latin)
{
    if (latin.size() == 1 && latin[0] >= u'A' && latin[0] <= u'H')
        return QString(kTaxGroups[latin[0].unicode() - u'A']);
    return latin;
}

bool TQuillonDepartments::check_DepartmentNumber()
{
    TQuillonDepartmentData& d = c.department;
    const std::optional<int> parsed = numtext::toInt32(d.number.trimmed()); // sent trimmed
    const int number = parsed.value_or(0);
    // Set before the range test, so it changes on a refusal too: text that is no number leaves 0
    // here, "1500" leaves 1500.
    c.sdm.fTmpInt = number;
    if (parsed && number >= 1 && number <= kMaxDepartment)
        return true;
    refuseField(QStringLiteral("Моля подайте правилна стойност на номера на департамента!\r\n") +
                    QStringLiteral("Възможни стойности: ") + QStringLiteral("(1 - 1200)"),
                c.department.refused, TQuillonDepartmentData::Number);
    // The check still fails after the reset to "1", so the operation does not carry on with
    // department 1 by itself; it has to be started again.
    if (d.numberEditable)
        d.number = QStringLiteral("1");
    return false;
}

// Sets the starting values that read_Department only partly overwrites. The department number is
// left alone because the read that follows sends it.
void TQuillonDepartments::clear_DepartmentView()
{
    TQuillonDepartmentData& d = c.department;
    d.line1.clear();
    d.line2.clear();
    d.sales = QStringLiteral("0");
    d.sum = QStringLiteral("0.00");
    d.group = -1;
    repaint();
}

// True means that the exchange worked, even when the department is not programmed. The answer is
// gathered in locals and copied to the page data only after the "F" test, so an unprogrammed
// department leaves the view as it was.
bool TQuillonDepartments::read_Department()
{
    TQuillonDepartmentData& d = c.department;
    if (!raw(command::kDepartmentInfo, d.number)) {
        alert_Failure();
        repaint();
        return false;
    }
    try {
        QString status, group, line1, line2, sales, sum;
        const QStringList& f = fields();
        for (int i = 0; i < f.size(); ++i) {
            if (f[i].isEmpty())
                continue;
            if (i == 0) {
                // The first field packs the status character and the tax group together: "XB"
                // would give status "X" and group "Б".
                status = f[i].left(1);
                group = cyrillic_TaxGroup(f[i].mid(1));
            } else if (i == 3) {
                sales = f[i];
            } else if (i == 4) {
                sum = f[i];
            } else if (i == 5) {
                const int lf = int(f[i].indexOf(u'\n'));
                line1 = lf < 0 ? f[i] : f[i].left(lf);
                line2 = lf < 0 ? QString() : f[i].mid(lf + 1);
            } else if (i == 6) {
                line2 = f[i];
            }
        }
        if (status == QLatin1String("F")) {
            information(QStringLiteral("Департамент с такъв номер не е програмиран в принтера."));
            return true;
        }
        d.line1 = line1;
        d.line2 = line2;
        // The length test matters because indexOf finds an empty text at place 0, which would show
        // a missing group as "А". A single letter outside the list gives -1, no group.
        d.group = group.size() == 1 ? int(kTaxGroups.indexOf(group)) : -1;
        if (!sales.isEmpty())
            d.sales = sales;
        if (!sum.isEmpty())
            d.sum = sum;
    } catch (const std::exception&) {
        // what was shown stays
    }
    return true;
}

void TQuillonDepartments::btn_GET_DEPTINFOClick()
{
    if (!check_DepartmentNumber())
        return;
    clear_DepartmentView();
    read_Department();
}

bool TQuillonDepartments::check_DepartmentInput()
{
    if (!check_DepartmentNumber())
        return false;
    TQuillonDepartmentData& d = c.department;
    // build_DepartmentInput indexes kTaxGroups without a test of its own, so -1 (nothing chosen)
    // and anything from 8 up must stop here.
    if (d.group < 0 || d.group >= kTaxGroups.size()) {
        refuseField(QStringLiteral("Моля подайте правилна стойност на асоциираната с департамента данъчна група!"),
                    d.refused, TQuillonDepartmentData::Group);
        return false;
    }
    if (d.line1.trimmed().isEmpty()) {
        refuseField(QStringLiteral("Моля въведете правилна стойност на \"Поясняващ текст за департамента\"!"),
                    d.refused, TQuillonDepartmentData::Line1);
        return false;
    }
    // Line 1 ends at a line feed before line 2: neither carries a control character.
    const std::pair<const QString*, TQuillonDepartmentData::Field> lines[] = {
        {&d.line1, TQuillonDepartmentData::Line1}, {&d.line2, TQuillonDepartmentData::Line2}};
    // The scan covers the whole line, also what lies beyond the 36 characters that are sent.
    for (const auto& [line, field] : lines) {
        const QString caption = field == TQuillonDepartmentData::Line1 ? QStringLiteral("Поясняващ ред №1:")
                                                                       : QStringLiteral("Поясняващ ред №2:");
        for (const QChar ch : *line) {
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
                refuseField(QStringLiteral("Полето \"") + caption +
                                QStringLiteral("\" не може да съдържа управляващ знак."),
                            d.refused, field);
                return false;
            }
        }
        // Tested in the form build_DepartmentInput sends, cut first and trimmed afterwards; the
        // two places must stay alike. This call is not given the refused field, so it is noted
        // here.
        if (!fieldsJoinable({{caption, line->left(kLineLength).trimmed()}})) {
            d.refused = field;
            return false;
        }
    }
    return true;
}

QString TQuillonDepartments::build_DepartmentInput()
{
    const TQuillonDepartmentData& d = c.department;
    QString input = d.number.trimmed() + QLatin1Char(',') + kTaxGroups[d.group] + QLatin1Char(',') +
        d.line1.left(kLineLength).trimmed();
    if (!d.line2.trimmed().isEmpty())
        input += QChar(10) + d.line2.left(kLineLength).trimmed();
    return input;
}

bool TQuillonDepartments::write_Department()
{
    if (raw(command::kSetDepartmentName, build_DepartmentInput()))
        return true;
    alert_Failure();
    return false;
}

void TQuillonDepartments::btn_SAVE_DEPTINFOClick()
{
    if (check_DepartmentInput() && confirm())
        write_Department();
}

// ---- Invoices --------------------------------------------------------------------------------

void TQuillonDepartments::clear_InvoiceView()
{
    TQuillonInvoicesData& d = c.invoices;
    d.start = d.end = d.current = QStringLiteral("0");
}

// The same command reads the range when its data is empty and sets it when the data is
// "start,end", as in write_InvoiceRange.
bool TQuillonDepartments::read_InvoiceRange()
{
    if (!raw(command::kInvoiceRange, QString())) {
        alert_Failure();
        return false;
    }
    // The order of these pointers is the order of the answer's fields; further fields are ignored.
    QString* const shown[] = {&c.invoices.start, &c.invoices.end, &c.invoices.current};
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i < 3; ++i)
        if (!f[i].isEmpty())
            *shown[i] = f[i];
    return true;
}

void TQuillonDepartments::btn_GET_INVOICESClick()
{
    clear_InvoiceView();
    read_InvoiceRange();
    repaint();
}

bool TQuillonDepartments::check_InvoiceRangeInput()
{
    const QString startText = c.invoices.start, endText = c.invoices.end;
    const std::optional<qint64> startRead = numtext::toInt64(startText), endRead = numtext::toInt64(endText);
    if (!startRead || !endRead)
        return false;
    const qint64 start = *startRead, end = *endRead;
    const QString forEnd = QStringLiteral("Моля въведете правилна стойност за край на интервала!");
    const QString forStart = QStringLiteral("Моля въведете правилна стойност за начало на интервала!");
    const auto no = [this](const QString& text, TQuillonInvoicesData::Field focus) {
        refuseField(text, c.invoices.refused, focus);
        return false;
    };
    if (end < start)
        return no(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е по-малка от началната.") + QStringLiteral("\r\n") +
                      forEnd,
                  TQuillonInvoicesData::End);
    // Compared as text, so it matches ten zeros exactly. It stands before the test for equal ends:
    // with ten zeros at both ends the start is the field refused.
    if (startText == QLatin1String("0000000000"))
        return no(QStringLiteral("Началната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е \"0000000000\".") + QStringLiteral("\r\n") + forStart,
                  TQuillonInvoicesData::Start);
    if (end == start)
        return no(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е равна на началната.") + QStringLiteral("\r\n") + forEnd,
                  TQuillonInvoicesData::End);
    if (startText.size() > 10)
        return no(forStart, TQuillonInvoicesData::Start);
    if (endText.size() > 10)
        return no(forEnd, TQuillonInvoicesData::End);
    return true;
}

// Both ends count: 1 to 100 gives 100 - 1 + 1 = 100 numbers. The extra note needs more than
// 100000, so 1 to 100000 goes without it and 1 to 100001 gets it.
QString TQuillonDepartments::invoiceQuestion()
{
    const qint64 count =
        numtext::toInt64(c.invoices.end).value_or(0) - numtext::toInt64(c.invoices.start).value_or(0) + 1;
    QString text = QStringLiteral("Програмата засича, че сте задали интервал от ") + QString::number(count) +
        QStringLiteral(" допустими номера на фактура.") + QStringLiteral("\r\n");
    if (count > 100000)
        text += QStringLiteral("[повече от 100000]") + QStringLiteral("\r\n");
    return text + QStringLiteral("Начален номер: ") + c.invoices.start + QStringLiteral("\r\n") +
        QStringLiteral("Краен номер: ") + c.invoices.end + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
        QStringLiteral("Сигурни ли сте, че зададения интервал е валиден?");
}

bool TQuillonDepartments::write_InvoiceRange()
{
    if (raw(command::kInvoiceRange, c.invoices.start.trimmed() + QLatin1Char(',') + c.invoices.end.trimmed()))
        return true;
    alert_Failure();
    return false;
}

void TQuillonDepartments::btn_SAVE_INVOICESClick()
{
    if (check_InvoiceRangeInput() && question(invoiceQuestion(), false))
        write_InvoiceRange();
}
