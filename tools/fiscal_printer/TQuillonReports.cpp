#include "tools/fiscal_printer/TQuillonReports.h"

#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "support/IntegerText.h"

namespace {

QString two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

const QStringList k22H = {QStringLiteral("chbx_22H_TOPRINT"), QStringLiteral("btn_22H_REPORT"),
                          QStringLiteral("dtp_32H_REPSTART"), QStringLiteral("dtp_32H_REPEND"),
                          QStringLiteral("btn_32H_REPORT")};
const QStringList kFiscalMemory = {QStringLiteral("btn_49H"),        QStringLiteral("rg_49H"),
                                   QStringLiteral("ed_49H_START"),   QStringLiteral("ed_49H_END"),
                                   QStringLiteral("btn_5EH_REPORT"), QStringLiteral("rg_5EH"),
                                   QStringLiteral("dtp_5EH_START"),  QStringLiteral("dtp_5EH_END")};
const QStringList kItems = {QStringLiteral("cbx_6FH_ReportType"), QStringLiteral("chbx_6FH_RANGEONLY"),
                            QStringLiteral("chbx_6FH_GROUPONLY"), QStringLiteral("btn_6FH_REPORT"),
                            QStringLiteral("btn_68H_REPORT")};
const QStringList kContractLabels = {QStringLiteral("lb_22H_LEFT_1"), QStringLiteral("lb_22H_REGDATE_1"),
                                     QStringLiteral("lb_22H_EIK_1"), QStringLiteral("lb_22H_END_DATE_1")};

} // namespace

void TQuillonReports::enable(const QStringList& controls, bool on)
{
    for (const QString& name : controls)
        v().setEnabled(name, on);
    repaint();
}

int TQuillonReports::radioIndex(const QString& group) const
{
    for (int i = 0; i < 2; ++i)
        if (c.values.checked(group + QLatin1Char('_') + QString::number(i)))
            return i;
    return -1;
}

QString TQuillonReports::date_Text(const QDateTime& value)
{
    const QDate d = value.date();
    const QString year = QString::number(d.year());
    // Two digits are taken whole, four give their last two, any other length nothing.
    const QString y = year.size() == 2 ? year : year.size() == 4 ? year.right(2) : QString();
    return two(d.day()) + two(d.month()) + y;
}

QString TQuillonReports::build_DateRangeInput(const QDateTime& start, const QDateTime& end)
{
    return date_Text(start) + QLatin1Char(',') + date_Text(end);
}

// ---- Service contracts and the changes of decimals and rates ---------------------------

void TQuillonReports::clear_ServiceContractsView()
{
    for (const QString& l : kContractLabels)
        v().setText(l, QStringLiteral("......."));
    repaint();
}

bool TQuillonReports::read_ServiceContracts(bool toPrint, int command)
{
    clear_ServiceContractsView();
    if (!raw(uint16_t(command), toPrint ? QStringLiteral("P") : QString())) {
        alert(QStringLiteral("Изпълнението на командата не премина успешно.\r\n") +
              QStringLiteral("Последен код на грешка: ") + QString::number(lastCode()) + QStringLiteral("\r\n") +
              QStringLiteral("Пояснение: ") + lastMessage());
        return false;
    }
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i < 4; ++i)
        if (!f[i].isEmpty())
            v().setText(kContractLabels[i], f[i]);
    return true;
}

void TQuillonReports::btn_22H_REPORTClick()
{
    enable(k22H, false);
    read_ServiceContracts(v().checked(QStringLiteral("chbx_22H_TOPRINT")), 34);
    enable(k22H, true);
}

bool TQuillonReports::print_DateRangeReport(int command, const QDateTime& start, const QDateTime& end)
{
    if (!datesWritable(start.date(), end.date()))
        return false;
    if (raw(uint16_t(command), build_DateRangeInput(start, end)))
        return true;
    alert_Failure();
    return false;
}

void TQuillonReports::btn_32H_REPORTClick()
{
    enable(k22H, false);
    print_DateRangeReport(50, c.values.get(QStringLiteral("dtp_32H_REPSTART")).dateTime,
                          c.values.get(QStringLiteral("dtp_32H_REPEND")).dateTime);
    enable(k22H, true);
}

// ---- Fiscal memory -------------------------------------------------------------------------

bool TQuillonReports::print_BlockRangeReport(int start, int end, int command)
{
    if (raw(uint16_t(command), QString::number(start) + QLatin1Char(',') + QString::number(end)))
        return true;
    alert_Failure();
    return false;
}

bool TQuillonReports::check_BlockRange(int& start, int& end)
{
    if (!toInt(v().text(QStringLiteral("ed_49H_START")), start) || !toInt(v().text(QStringLiteral("ed_49H_END")), end))
        return false;
    if (start < 1) {
        refuse(QStringLiteral("Стартовата стойност не може да е с такава стойност!"), QStringLiteral("ed_49H_START"));
        return false;
    }
    if (end < start) {
        refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), QStringLiteral("ed_49H_END"));
        return false;
    }
    return true;
}

void TQuillonReports::btn_49HClick()
{
    int start = 0, end = 0;
    if (!check_BlockRange(start, end) || !confirm())
        return;
    enable(kFiscalMemory, false);
    const int item = radioIndex(QStringLiteral("rg_49H"));
    if (item == 0 || item == 1)
        print_BlockRangeReport(start, end, item == 0 ? 73 : 95);
    enable(kFiscalMemory, true);
}

bool TQuillonReports::check_FMDateRange()
{
    if (v().get(QStringLiteral("dtp_5EH_START")).dateTime.date() > v().get(QStringLiteral("dtp_5EH_END")).dateTime.date()) {
        refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), QStringLiteral("dtp_5EH_END"));
        return false;
    }
    return true;
}

void TQuillonReports::btn_5EH_REPORTClick()
{
    if (!check_FMDateRange() || !confirm())
        return;
    enable(kFiscalMemory, false);
    const int item = radioIndex(QStringLiteral("rg_5EH"));
    if (item == 0 || item == 1)
        print_DateRangeReport(item == 0 ? 94 : 79, v().get(QStringLiteral("dtp_5EH_START")).dateTime,
                              v().get(QStringLiteral("dtp_5EH_END")).dateTime);
    enable(kFiscalMemory, true);
}

// ---- Items and operators ---------------------------------------------------------------------

bool TQuillonReports::check_ItemReportInput()
{
    const auto inRange = [this](const char* control, int low, int high) {
        int value = 0;
        return toInt(v().text(QLatin1String(control)), value) && value >= low && value <= high;
    };
    if (!inRange("ed_6FH_GROUP", 1, 99)) {
        refuse(QStringLiteral("Разрешените стойности на група са между 1 и 99. Моля въведете правилна стойност!"),
               QStringLiteral("ed_6FH_GROUP"));
        return false;
    }
    if (!inRange("ed_6FH_RANGE_START", 1, 999999999)) {
        refuse(QStringLiteral("Разрешените стойности за начален номер на артикул са между 1 и 999999999. \r\n") +
                   QStringLiteral(" Моля въведете правилна стойност!"),
               QStringLiteral("ed_6FH_RANGE_START"));
        return false;
    }
    if (!inRange("ed_6FH_RANGE_END", 1, 999999999)) {
        refuse(QStringLiteral("Разрешените стойности за краен номер на артикул са между 1 и 999999999.\r\n") +
                   QStringLiteral(" Моля въведете правилна стойност!"),
               QStringLiteral("ed_6FH_RANGE_END"));
        return false;
    }
    int start = 0, end = 0;
    toInt(v().text(QStringLiteral("ed_6FH_RANGE_START")), start);
    toInt(v().text(QStringLiteral("ed_6FH_RANGE_END")), end);
    if (end < start) {
        refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната. \r\n") +
                   QStringLiteral(" Моля въведете правилна стойност!"),
               QStringLiteral("ed_6FH_RANGE_END"));
        return false;
    }
    return true;
}

QString TQuillonReports::build_ItemReportInput()
{
    const int type = v().index(QStringLiteral("cbx_6FH_ReportType"));
    QString input = type == 0 ? QStringLiteral("S") : type == 1 ? QStringLiteral("P") : QString();
    if (v().checked(QStringLiteral("chbx_6FH_RANGEONLY"))) {
        input += v().text(QStringLiteral("ed_6FH_RANGE_START")).trimmed() + QLatin1Char(',') +
            v().text(QStringLiteral("ed_6FH_RANGE_END")).trimmed();
        if (v().checked(QStringLiteral("chbx_6FH_GROUPONLY")))
            input += QLatin1Char(',') + v().text(QStringLiteral("ed_6FH_GROUP")).trimmed();
    }
    return input;
}

void TQuillonReports::btn_6FH_REPORTClick()
{
    if (!check_ItemReportInput() || !confirm())
        return;
    if (v().index(QStringLiteral("cbx_6FH_ReportType")) == 1 &&
        !question(QStringLiteral("Желаете да отпечатате всички програмирани артикули и това може да отнеме много "
                                 "време и хартия.\r\nСигурни ли сте?"),
                  false))
        return;
    enable(kItems, false);
    if (!raw(111, build_ItemReportInput()))
        alert_Failure();
    enable(kItems, true);
}

void TQuillonReports::btn_68H_REPORTClick()
{
    if (!confirm())
        return;
    enable(kItems, false);
    if (!raw(105, QString()))
        alert_Failure();
    enable(kItems, true);
}

void TQuillonReports::chbx_6FH_RANGEONLYClick()
{
    const bool on = v().checked(QStringLiteral("chbx_6FH_RANGEONLY"));
    for (const char* name :
         {"lb_6FH_RANGE_START", "ed_6FH_RANGE_START", "lb_6FH_RANGE_END", "ed_6FH_RANGE_END", "chbx_6FH_GROUPONLY"})
        v().setEnabled(QLatin1String(name), on);
}

void TQuillonReports::chbx_6FH_GROUPONLYClick()
{
    const bool on = v().checked(QStringLiteral("chbx_6FH_GROUPONLY"));
    v().setEnabled(QStringLiteral("lb_6FH_GROUP"), on);
    v().setEnabled(QStringLiteral("ed_6FH_GROUP"), on);
}

// ---- Cash in and out -------------------------------------------------------------------------

bool TQuillonReports::check_CashAmount()
{
    // Empty: the cash in hand alone; an amount goes with its two decimals ("5" as "5.00").
    const QString text = c.cash.amount.trimmed();
    cashInput_.clear();
    if (text.isEmpty())
        return true;
    try {
        // "1,000" is no thousand here: more than two decimals are refused, even zeros.
        if (TToolDecimal::read(QStringLiteral("Сума"), text).decimals() > 2)
            throw TToolError(QStringLiteral("Полето \"Сума\" приема до 2 знака след десетичния знак."));
        cashInput_ = typedDecimal(QStringLiteral("Сума"), text, 2);
        return true;
    } catch (const TToolError& e) {
        alert(e.text());
        c.cash.refused = true;
        return false;
    }
}

QString TQuillonReports::format_CashAnswer(const QString& value)
{
    const std::optional<qint64> number = numtext::toInt64(value);
    return number ? fixed(static_cast<long double>(*number) / 100, 2) : value;
}

bool TQuillonReports::do_CashInOut()
{
    if (!raw(70, cashInput_)) {
        alert_Failure();
        return false;
    }
    QString values[4];
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i < 4; ++i)
        if (!f[i].isEmpty())
            values[i] = f[i];
    if (values[0].startsWith(u'F')) {
        alert(QStringLiteral("Заявката е отказана."));
        return false;
    }
    if (!values[0].startsWith(u'P'))
        return false;
    information(QStringLiteral("Заявката е изпълнена.\r\n") + QStringLiteral("Касова наличност: ") +
                format_CashAnswer(values[1]) + QStringLiteral("\r\n") +
                QStringLiteral("Сумата от всички команди “Служебен внос”: ") + format_CashAnswer(values[2]) +
                QStringLiteral("\r\n") + QStringLiteral("Сумата от всички команди “Служебен износ”: ") +
                format_CashAnswer(values[3]) + QStringLiteral("\r\n"));
    return true;
}

void TQuillonReports::btn_46H_PLUSClick()
{
    if (!check_CashAmount())
        return;
    do_CashInOut(); // the page takes no input meanwhile (the operation runner)
}
