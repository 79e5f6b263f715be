#include "tools/fiscal_printer/TQuillonReports.h"

#include "support/IntegerText.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

namespace {

QString two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

void TQuillonReports::enable(bool& idle, bool on)
{
    idle = on;
    repaint();
}

void TQuillonReports::print_ItemReport(uint16_t command, const QString& input)
{
    // The group box goes off and on with the report's controls.
    c.itemReports.groupOnlyEnabled = false;
    enable(c.itemReports.idle, false);
    if (!raw(command, input))
        alert_Failure();
    c.itemReports.groupOnlyEnabled = true;
    enable(c.itemReports.idle, true);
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
    c.contracts.contract.fill(QStringLiteral("......."));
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
            c.contracts.contract[std::size_t(i)] = f[i];
    return true;
}

void TQuillonReports::btn_22H_REPORTClick()
{
    enable(c.contracts.idle, false);
    read_ServiceContracts(c.contracts.toPrint, command::kServiceContracts);
    enable(c.contracts.idle, true);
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
    enable(c.contracts.idle, false);
    print_DateRangeReport(command::kTaxRatesByPeriod, c.contracts.start, c.contracts.end);
    enable(c.contracts.idle, true);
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
    const TQuillonMemoryReportsData& d = c.memoryReports;
    if (!toInt(d.blockStart, start) || !toInt(d.blockEnd, end))
        return false;
    if (start < 1) {
        refuseField(QStringLiteral("Стартовата стойност не може да е с такава стойност!"), c.memoryReports.refused,
                    TQuillonMemoryReportsData::BlockStart);
        return false;
    }
    if (end < start) {
        refuseField(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), c.memoryReports.refused,
                    TQuillonMemoryReportsData::BlockEnd);
        return false;
    }
    return true;
}

void TQuillonReports::btn_49HClick()
{
    int start = 0, end = 0;
    if (!check_BlockRange(start, end) || !confirm())
        return;
    enable(c.memoryReports.idle, false);
    const int item = c.memoryReports.blockKind;
    if (item == 0 || item == 1)
        print_BlockRangeReport(start, end, item == 0 ? command::kFMByNumRange : command::kFMByNumRangeShort);
    enable(c.memoryReports.idle, true);
}

bool TQuillonReports::check_FMDateRange()
{
    if (c.memoryReports.dateStart.date() > c.memoryReports.dateEnd.date()) {
        refuseField(QStringLiteral("Крайната стойност не може да е по-малка от началната!"), c.memoryReports.refused,
                    TQuillonMemoryReportsData::DateEnd);
        return false;
    }
    return true;
}

void TQuillonReports::btn_5EH_REPORTClick()
{
    if (!check_FMDateRange() || !confirm())
        return;
    enable(c.memoryReports.idle, false);
    const int item = c.memoryReports.dateKind;
    if (item == 0 || item == 1)
        print_DateRangeReport(item == 0 ? command::kFMByDateRange : command::kFMByDateRangeShort, c.memoryReports.dateStart, c.memoryReports.dateEnd);
    enable(c.memoryReports.idle, true);
}

// ---- Items and operators ---------------------------------------------------------------------

bool TQuillonReports::check_ItemReportInput()
{
    const TQuillonItemReportsData& d = c.itemReports;
    const auto inRange = [](const QString& text, int low, int high) {
        int value = 0;
        return toInt(text, value) && value >= low && value <= high;
    };
    if (!inRange(d.group, 1, 99)) {
        refuseField(QStringLiteral("Разрешените стойности на група са между 1 и 99. Моля въведете правилна стойност!"),
                    c.itemReports.refused, TQuillonItemReportsData::Group);
        return false;
    }
    if (!inRange(d.rangeStart, 1, 999999999)) {
        refuseField(QStringLiteral("Разрешените стойности за начален номер на артикул са между 1 и 999999999. \r\n") +
                        QStringLiteral(" Моля въведете правилна стойност!"),
                    c.itemReports.refused, TQuillonItemReportsData::RangeStart);
        return false;
    }
    if (!inRange(d.rangeEnd, 1, 999999999)) {
        refuseField(QStringLiteral("Разрешените стойности за краен номер на артикул са между 1 и 999999999.\r\n") +
                        QStringLiteral(" Моля въведете правилна стойност!"),
                    c.itemReports.refused, TQuillonItemReportsData::RangeEnd);
        return false;
    }
    int start = 0, end = 0;
    toInt(d.rangeStart, start);
    toInt(d.rangeEnd, end);
    if (end < start) {
        refuseField(QStringLiteral("Крайната стойност не може да е по-малка от началната. \r\n") +
                        QStringLiteral(" Моля въведете правилна стойност!"),
                    c.itemReports.refused, TQuillonItemReportsData::RangeEnd);
        return false;
    }
    return true;
}

QString TQuillonReports::build_ItemReportInput()
{
    const TQuillonItemReportsData& d = c.itemReports;
    QString input = d.type == 0 ? QStringLiteral("S") : d.type == 1 ? QStringLiteral("P") : QString();
    if (d.rangeOnly) {
        input += d.rangeStart.trimmed() + QLatin1Char(',') + d.rangeEnd.trimmed();
        if (d.groupOnly)
            input += QLatin1Char(',') + d.group.trimmed();
    }
    return input;
}

void TQuillonReports::btn_6FH_REPORTClick()
{
    if (!check_ItemReportInput() || !confirm())
        return;
    if (c.itemReports.type == 1 &&
        !question(QStringLiteral("Желаете да отпечатате всички програмирани артикули и това може да отнеме много "
                                 "време и хартия.\r\nСигурни ли сте?"),
                  false))
        return;
    print_ItemReport(command::kItemsReport, build_ItemReportInput());
}

void TQuillonReports::btn_68H_REPORTClick()
{
    if (!confirm())
        return;
    print_ItemReport(command::kOperatorsReport, QString());
}

void TQuillonReports::chbx_6FH_RANGEONLYClick()
{
    TQuillonItemReportsData& d = c.itemReports;
    d.rangeEnabled = d.rangeOnly;
    d.groupOnlyEnabled = d.rangeOnly;
}

void TQuillonReports::chbx_6FH_GROUPONLYClick()
{
    c.itemReports.groupEnabled = c.itemReports.groupOnly;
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
        // Read as the cash-register tools read a typed amount: zeros after the two decimals
        // need no room ("5.500" is 5.50), a decimal beyond them that matters is refused
        // ("1,005"). No range: the sign tells cash in from cash out, the printer the rest.
        cashInput_ = TToolDecimal::readAmount(QStringLiteral("Сума"), text, 2, QString(), QString()).format(2);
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
    if (!raw(command::kCashInOut, cashInput_)) {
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
