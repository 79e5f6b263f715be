#include "tools/fiscal_printer/TQuillon_Reports.h"

#include "support/TErrContainer.h"
#include "core/TFiscalDevice.h"
#include "tools/common/TToolMessages.h"

namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Two digits are taken whole, four give their last two, any other length nothing.
QString yearText(int year)
{
    const QString y = QString::number(year);
    if (y.size() == 2)
        return y;
    if (y.size() == 4)
        return y.right(2);
    return QString();
}

bool toInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

QString TQuillon_Reports::date_Text(const QDateTime& value)
{
    const QDate d = value.date();
    return twoDigits(d.day()) + twoDigits(d.month()) + yearText(d.year());
}

QString TQuillon_Reports::build_DateRangeInput(const QDateTime& start, const QDateTime& end)
{
    return date_Text(start) + QLatin1Char(',') + date_Text(end);
}

void TQuillon_Reports::set_DefaultDates(const QDateTime& now)
{
    dtp_32H_REPSTART = now.addMonths(-1);
    dtp_32H_REPEND = now;
    dtp_5EH_START = now.addSecs(-24 * 3600);
    dtp_5EH_END = now;
}

bool TQuillon_Reports::refuse(const QString& text, const char* control)
{
    io_.messages().alert(text);
    focus = QLatin1String(control);
    return false;
}

void TQuillon_Reports::clear_ServiceContractsView()
{
    lb_22H.fill(QStringLiteral("......."));
    io_.repaint();
}

bool TQuillon_Reports::read_ServiceContracts(bool toPrint, int command)
{
    clear_ServiceContractsView();
    if (!io_.raw(command, toPrint ? QStringLiteral("P") : QString())) {
        const TErrContainer* err = io_.core().errContainer();
        io_.messages().alert(QStringLiteral("Изпълнението на командата не премина успешно.\r\n") +
                             QStringLiteral("Последен код на грешка: ") + QString::number(err->LastErrorCode()) +
                             QStringLiteral("\r\n") + QStringLiteral("Пояснение: ") + err->LastErrorMessage());
        return false;
    }
    const QStringList& f = io_.fields();
    for (int i = 0; i < 4 && i < f.size(); ++i)
        if (!f[i].isEmpty())
            lb_22H[std::size_t(i)] = f[i];
    return true;
}

bool TQuillon_Reports::print_DateRangeReport(int command, const QDateTime& start, const QDateTime& end)
{
    return io_.send(command, build_DateRangeInput(start, end));
}

bool TQuillon_Reports::print_BlockRangeReport(int start, int end, int command)
{
    return io_.send(command, QString::number(start) + QLatin1Char(',') + QString::number(end));
}

bool TQuillon_Reports::run_32H()
{
    return print_DateRangeReport(50, dtp_32H_REPSTART, dtp_32H_REPEND);
}

bool TQuillon_Reports::check_BlockRange(int& start, int& end)
{
    focus.clear();
    if (!toInt(ed_49H_START, start) || !toInt(ed_49H_END, end))
        return false;
    if (start < 1)
        return refuse(QStringLiteral("Стартовата стойност не може да е с такава стойност!"), "ed_49H_START");
    if (end < start)
        return refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), "ed_49H_END");
    return true;
}

bool TQuillon_Reports::run_49H()
{
    int start = 0, end = 0;
    if (!check_BlockRange(start, end) || !io_.confirm())
        return false;
    if (rg_49H == 0)
        return print_BlockRangeReport(start, end, 73);
    if (rg_49H == 1)
        return print_BlockRangeReport(start, end, 95);
    return false;
}

bool TQuillon_Reports::check_FMDateRange()
{
    focus.clear();
    if (dtp_5EH_START.date() > dtp_5EH_END.date())
        return refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), "dtp_5EH_END");
    return true;
}

bool TQuillon_Reports::run_5EH()
{
    if (!check_FMDateRange() || !io_.confirm())
        return false;
    if (rg_5EH == 0)
        return print_DateRangeReport(94, dtp_5EH_START, dtp_5EH_END);
    if (rg_5EH == 1)
        return print_DateRangeReport(79, dtp_5EH_START, dtp_5EH_END);
    return false;
}

bool TQuillon_Reports::check_ItemReportInput()
{
    focus.clear();
    const auto inRange = [](const QString& text, int low, int high) {
        int v = 0;
        return toInt(text, v) && v >= low && v <= high;
    };
    if (!inRange(ed_6FH_GROUP, 1, 99))
        return refuse(QStringLiteral("Разрешените стойности на група са между 1 и 99. Моля въведете правилна стойност!"),
                      "ed_6FH_GROUP");
    if (!inRange(ed_6FH_RANGE_START, 1, 999999999))
        return refuse(QStringLiteral("Разрешените стойности за начален номер на артикул са между 1 и 999999999. \r\n") +
                          QStringLiteral(" Моля въведете правилна стойност!"),
                      "ed_6FH_RANGE_START");
    if (!inRange(ed_6FH_RANGE_END, 1, 999999999))
        return refuse(QStringLiteral("Разрешените стойности за краен номер на артикул са между 1 и 999999999.\r\n") +
                          QStringLiteral(" Моля въведете правилна стойност!"),
                      "ed_6FH_RANGE_END");
    if (ed_6FH_RANGE_END.toInt() < ed_6FH_RANGE_START.toInt())
        return refuse(QStringLiteral("Крайната стойност не може да е по-малка от началната. \r\n") +
                          QStringLiteral(" Моля въведете правилна стойност!"),
                      "ed_6FH_RANGE_END");
    return true;
}

QString TQuillon_Reports::build_ItemReportInput() const
{
    QString input;
    if (cbx_6FH_ReportType == 0)
        input = QStringLiteral("S");
    else if (cbx_6FH_ReportType == 1)
        input = QStringLiteral("P");
    if (chbx_6FH_RANGEONLY) {
        input += ed_6FH_RANGE_START.trimmed() + QLatin1Char(',') + ed_6FH_RANGE_END.trimmed();
        if (chbx_6FH_GROUPONLY)
            input += QLatin1Char(',') + ed_6FH_GROUP.trimmed();
    }
    return input;
}

bool TQuillon_Reports::run_6FH()
{
    if (!check_ItemReportInput() || !io_.confirm())
        return false;
    if (cbx_6FH_ReportType == 1 &&
        !io_.messages().question(QStringLiteral("Желаете да отпечатате всички програмирани артикули и това може да "
                                                "отнеме много време и хартия.\r\nСигурни ли сте?"),
                                 false))
        return false;
    return io_.send(111, build_ItemReportInput());
}

bool TQuillon_Reports::run_68H()
{
    return io_.confirm() && io_.send(105, QString());
}

bool TQuillon_Reports::check_CashAmount()
{
    focus.clear();
    const QString text = ed_46H.trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    if (!ok)
        return refuse(QStringLiteral("Моля въведете правилна стойност!\r\n") +
                          QStringLiteral("(цяло число или реално число с десетичен разделител \".\")"),
                      "ed_46H");
    return true;
}

QString TQuillon_Reports::format_CashAnswer(const QString& value)
{
    bool ok = false;
    const qlonglong v = value.toLongLong(&ok);
    return ok ? quillon_Fixed(static_cast<long double>(v) / 100, 2) : value;
}

bool TQuillon_Reports::do_CashInOut()
{
    if (!io_.send(70, ed_46H.trimmed()))
        return false;
    std::array<QString, 4> values;
    int index = 0;
    for (const QString& f : io_.fields()) {
        if (index < 4 && !f.isEmpty())
            values[std::size_t(index)] = f;
        ++index;
    }
    if (values[0].startsWith(u'F')) {
        io_.messages().alert(QStringLiteral("Заявката е отказана."));
        return false;
    }
    if (!values[0].startsWith(u'P'))
        return false;
    io_.messages().information(QStringLiteral("Заявката е изпълнена.\r\n") + QStringLiteral("Касова наличност: ") +
                               format_CashAnswer(values[1]) + QStringLiteral("\r\n") +
                               QStringLiteral("Сумата от всички команди “Служебен внос”: ") +
                               format_CashAnswer(values[2]) + QStringLiteral("\r\n") +
                               QStringLiteral("Сумата от всички команди “Служебен износ”: ") +
                               format_CashAnswer(values[3]) + QStringLiteral("\r\n"));
    return true;
}

bool TQuillon_Reports::run_46H()
{
    return check_CashAmount() && do_CashInOut();
}
