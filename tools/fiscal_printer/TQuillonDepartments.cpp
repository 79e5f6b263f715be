#include "tools/fiscal_printer/TQuillonDepartments.h"

#include "shell/Tsdm.h"
#include "support/IntegerText.h"

const QString TQuillonDepartments::kTaxGroups = QStringLiteral("АБВГДЕЖЗ");

namespace {

const QString kNumber = QStringLiteral("ed_DEPT_NUMB");
const QString kGroup = QStringLiteral("cbx_DEPT_TOTAX");
const QString kLine1 = QStringLiteral("ed_DEPNAME_1");
const QString kLine2 = QStringLiteral("ed_DEPNAME_2");
const QString kStart = QStringLiteral("ed_FAKTURI_START");
const QString kEnd = QStringLiteral("ed_FAKTURI_END");
const QString kCurrent = QStringLiteral("ed_FAKTURI_CURRENT");

} // namespace

QString TQuillonDepartments::cyrillic_TaxGroup(const QString& latin)
{
    if (latin.size() == 1 && latin[0] >= u'A' && latin[0] <= u'H')
        return QString(kTaxGroups[latin[0].unicode() - u'A']);
    return latin;
}

bool TQuillonDepartments::check_DepartmentNumber()
{
    const std::optional<int> parsed = numtext::toInt32(v().text(kNumber).trimmed()); // sent trimmed
    const int number = parsed.value_or(0);
    c.sdm.fTmpInt = number;
    if (parsed && number >= 1 && number <= kMaxDepartment)
        return true;
    refuse(QStringLiteral("Моля подайте правилна стойност на номера на департамента!\r\n") +
               QStringLiteral("Възможни стойности: ") + QStringLiteral("(1 - 1200)"),
           kNumber);
    if (c.values.get(kNumber).enabled && c.values.get(kNumber).visible)
        v().setText(kNumber, QStringLiteral("1"));
    return false;
}

void TQuillonDepartments::clear_DepartmentView()
{
    v().setText(kLine1, QString());
    v().setText(kLine2, QString());
    v().setText(QStringLiteral("lb_DEP_RecSum_1"), QStringLiteral("0"));
    v().setText(QStringLiteral("lb_DEP_TotSum_1"), QStringLiteral("0.00"));
    v().setIndex(kGroup, -1);
    repaint();
}

bool TQuillonDepartments::read_Department()
{
    if (!raw(88, v().text(kNumber))) {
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
        v().setText(kLine1, line1);
        v().setText(kLine2, line2);
        v().setIndex(kGroup, group.size() == 1 ? int(kTaxGroups.indexOf(group)) : -1);
        if (!sales.isEmpty())
            v().setText(QStringLiteral("lb_DEP_RecSum_1"), sales);
        if (!sum.isEmpty())
            v().setText(QStringLiteral("lb_DEP_TotSum_1"), sum);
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
    const int group = v().index(kGroup);
    if (group < 0 || group >= kTaxGroups.size()) {
        refuse(QStringLiteral("Моля подайте правилна стойност на асоциираната с департамента данъчна група!"), kGroup);
        return false;
    }
    if (v().text(kLine1).trimmed().isEmpty()) {
        refuse(QStringLiteral("Моля въведете правилна стойност на \"Поясняващ текст за департамента\"!"), kLine1);
        return false;
    }
    // Line 1 ends at a line feed before line 2: neither carries a control character.
    for (const QString& line : {kLine1, kLine2}) {
        for (const QChar ch : v().text(line)) {
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
                refuse(QStringLiteral("Полето \"") +
                           (line == kLine1 ? QStringLiteral("Поясняващ ред №1:") : QStringLiteral("Поясняващ ред №2:")) +
                           QStringLiteral("\" не може да съдържа управляващ знак."),
                       line);
                return false;
            }
        }
        const QString caption = line == kLine1 ? QStringLiteral("Поясняващ ред №1:") : QStringLiteral("Поясняващ ред №2:");
        if (!fieldsJoinable({{caption, v().text(line).left(kLineLength).trimmed()}})) {
            v().setFocus(line);
            return false;
        }
    }
    return true;
}

QString TQuillonDepartments::build_DepartmentInput()
{
    QString input = v().text(kNumber).trimmed() + QLatin1Char(',') + kTaxGroups[v().index(kGroup)] +
        QLatin1Char(',') + v().text(kLine1).left(kLineLength).trimmed();
    if (!v().text(kLine2).trimmed().isEmpty())
        input += QChar(10) + v().text(kLine2).left(kLineLength).trimmed();
    return input;
}

bool TQuillonDepartments::write_Department()
{
    if (raw(87, build_DepartmentInput()))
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
    for (const QString& name : {kStart, kEnd, kCurrent})
        v().setText(name, QStringLiteral("0"));
}

bool TQuillonDepartments::read_InvoiceRange()
{
    if (!raw(66, QString())) {
        alert_Failure();
        return false;
    }
    const QString shown[] = {kStart, kEnd, kCurrent};
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i < 3; ++i)
        if (!f[i].isEmpty())
            v().setText(shown[i], f[i]);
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
    const QString startText = v().text(kStart), endText = v().text(kEnd);
    const std::optional<qint64> startRead = numtext::toInt64(startText), endRead = numtext::toInt64(endText);
    if (!startRead || !endRead)
        return false;
    const qint64 start = *startRead, end = *endRead;
    const QString forEnd = QStringLiteral("Моля въведете правилна стойност за край на интервала!");
    const QString forStart = QStringLiteral("Моля въведете правилна стойност за начало на интервала!");
    const auto no = [this](const QString& text, const QString& focus) {
        refuse(text, focus);
        return false;
    };
    if (end < start)
        return no(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е по-малка от началната.") + QStringLiteral("\r\n") + forEnd,
                  kEnd);
    if (startText == QLatin1String("0000000000"))
        return no(QStringLiteral("Началната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е \"0000000000\".") + QStringLiteral("\r\n") + forStart,
                  kStart);
    if (end == start)
        return no(QStringLiteral("Крайната стойност на интервала от допустими номера ") +
                      QStringLiteral("на фактури не може да е равна на началната.") + QStringLiteral("\r\n") + forEnd,
                  kEnd);
    if (startText.size() > 10)
        return no(forStart, kStart);
    if (endText.size() > 10)
        return no(forEnd, kEnd);
    return true;
}

QString TQuillonDepartments::invoiceQuestion()
{
    const qint64 count =
        numtext::toInt64(v().text(kEnd)).value_or(0) - numtext::toInt64(v().text(kStart)).value_or(0) + 1;
    QString text = QStringLiteral("Програмата засича, че сте задали интервал от ") + QString::number(count) +
        QStringLiteral(" допустими номера на фактура.") + QStringLiteral("\r\n");
    if (count > 100000)
        text += QStringLiteral("[повече от 100000]") + QStringLiteral("\r\n");
    return text + QStringLiteral("Начален номер: ") + v().text(kStart) + QStringLiteral("\r\n") +
        QStringLiteral("Краен номер: ") + v().text(kEnd) + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
        QStringLiteral("Сигурни ли сте, че зададения интервал е валиден?");
}

bool TQuillonDepartments::write_InvoiceRange()
{
    if (raw(66, v().text(kStart).trimmed() + QLatin1Char(',') + v().text(kEnd).trimmed()))
        return true;
    alert_Failure();
    return false;
}

void TQuillonDepartments::btn_SAVE_INVOICESClick()
{
    if (check_InvoiceRangeInput() && question(invoiceQuestion(), false))
        write_InvoiceRange();
}
