/*
 * Runs the X and Z reports and turns the printer's answer into the amounts on the page. A button
 * selects a row of the table, and its command and kind go through one path: clear the view, check
 * the printer's status, send the report, parse the fields, scale the amounts. The parsed fields
 * stay as raw text in c.state, while c.daily holds what is shown. Scaling needs the decimals and
 * the divisor in c.state, so the tax-rate logic settles both before an amount is formatted.
 */
#include "tools/fiscal_printer/TQuillonDailyReports.h"

#include "support/NumberRefusal.h"
#include "tools/fiscal_printer/TQuillonCommands.h"
#include "tools/fiscal_printer/TQuillonTaxRates.h"

#include <stdexcept>

namespace command = quillon::command;

// btn_Click takes a row's position here as the button number, so the order of the rows matters.
// The X and Z rows of a variant share one command and differ only in the kind, which selects the
// input sent.
const std::array<TQuillonDailyReports::Button, 8> TQuillonDailyReports::kButtons = {{
    {"btn_XREPORT", "Х-отчет", command::kDailyClosure, kindX},
    {"btn_ZREPORT", "Z-отчет", command::kDailyClosure, kindZ},
    {"btn_XREP_ITEMS", "Х-отчет (с разпечатка на артикулите)", command::kExtDailyClosure, kindX},
    {"btn_ZREP_ITEMS", "Z-отчет (с разпечатка на артикулите)", command::kExtDailyClosure, kindZ},
    {"btn_XREP_DEPARTMENTS", "Х-отчет (с разпечатка на департаментите)", command::kDailyClosureByDepartments, kindX},
    {"btn_ZREP_DEPARTMENTS", "Z-отчет (с разпечатка на департаментите)", command::kDailyClosureByDepartments, kindZ},
    {"btn_XREP_EXT", "Х-отчет (разширен)", command::kDailyClosureByDepartmentsAndItems, kindX},
    {"btn_ZREP_EXT", "Z-отчет (разширен)", command::kDailyClosureByDepartmentsAndItems, kindZ},
}};

namespace {

// The report's answer lists its totals at "," and ";".
const QString kReportSeparators = QStringLiteral(",;");

} // namespace

// Pointers into the state in the order A to H, the same order as the answer's fields 2 to 9 and as
// c.daily.totals.
std::array<QString*, 8> TQuillonDailyReports::totals()
{
    TQuillonState& s = state();
    return {&s.TotA, &s.TotB, &s.TotC, &s.TotD, &s.TotE, &s.TotF, &s.TotG, &s.TotH};
}

void TQuillonDailyReports::btn_Click(int button)
{
    try {
        // A number outside the table, a negative one included, makes at() throw and ends in the
        // alert below.
        const Button& b = kButtons.at(std::size_t(button));
        print_DailyReport(b.command, b.kind);
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}

// Resets the raw and the shown values together, so a report that fails later leaves zeros and not
// the previous report's figures. The zeros also stand in for fields the next answer leaves empty.
void TQuillonDailyReports::clear_DailyReportView()
{
    TQuillonState& s = state();
    s.Closure = QStringLiteral("0");
    s.FM_Total = QStringLiteral("0.00");
    for (QString* t : totals())
        *t = QStringLiteral("0.00");
    TQuillonDailyReportsData& d = c.daily;
    d.closure = QStringLiteral("0");
    d.fmTotal = QStringLiteral("0.00");
    d.totals.fill(QStringLiteral("0.00"));
    d.fmTotalShown = true;
    repaint();
}

bool TQuillonDailyReports::check_ReportPreconditions()
{
    try {
        if (!statusBit(4, 1)) {
            alert(QStringLiteral("Принтера няма да изпълни тази команда, защото не е зададен ЕИК."));
            return false;
        }
        if (!statusBit(5, 4)) {
            alert(QStringLiteral("Принтера няма да изпълни тази команда, защото не е са зададени "
                                 "данъчните ставки(поне веднъж). "));
            return false;
        }
        if (statusBit(5, 3))
            c.logic<TQuillonTaxRates>().read_TaxRates();
        ensure_Decimals();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A Z report clears the day, so its totals must be shown whatever the tax-rate page
// did before: the decimals are read now when they are unknown (a printer not
// fiscalised, a failed reading) and taken as 2 when the printer does not tell them.
void TQuillonDailyReports::ensure_Decimals()
{
    int d = 0;
    if (toInt(state().cDecimals, d))
        return;
    c.logic<TQuillonTaxRates>().read_TaxRates();
    if (!toInt(state().cDecimals, d))
        state().cDecimals = QStringLiteral("2");
    c.logic<TQuillonTaxRates>().calc_Stinki();
}

// Field 0 is the closure, 1 the fiscal-memory total, 2 to 9 the tax groups; later fields are
// ignored. An empty field keeps its cleared value: "12,,5000" gives closure 12, leaves FM_Total at
// "0.00" and puts 5000 in TotA.
bool TQuillonDailyReports::parse_DailyReportAnswer()
{
    try {
        const std::array<QString*, 8> t = totals();
        const QStringList& f = fields();
        for (int i = 0; i < f.size() && i <= 9; ++i) {
            if (f[i].isEmpty())
                continue;
            if (i == 0)
                state().Closure = f[i];
            else if (i == 1)
                state().FM_Total = f[i];
            else
                *t[std::size_t(i - 2)] = f[i];
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// With 2 decimals and a divisor of 100, "12345" becomes 123.45. When the value or the decimals are
// no number, `ok` is false and the text empty.
QString TQuillonDailyReports::amount(const QString& value, bool& ok) const
{
    long double number = 0;
    int decimals = 0;
    ok = toNumber(value, number) && toInt(c.state.cDecimals, decimals);
    return ok ? fixed(number / c.state.Stinki, decimals) : QString();
}

void TQuillonDailyReports::show_TaxGroupTotals()
{
    const std::array<QString*, 8> t = totals();
    for (int g = 0; g < 8; ++g) {
        bool ok = false;
        const QString shown = amount(*t[std::size_t(g)], ok);
        // The first total that is no number ends the loop without a message; it and the groups
        // after it keep the "0.00" set at the start.
        if (!ok)
            return;
        c.daily.totals[std::size_t(g)] = shown;
    }
}

void TQuillonDailyReports::print_DailyReport(int command, int kind)
{
    try {
        clear_DailyReportView();
        if (!check_ReportPreconditions())
            return;
        QString input;
        if (kind == kindX)
            input = QStringLiteral("2");
        else if (kind == kindZ)
            input = c.daily.noClearing ? QStringLiteral("0N") : QStringLiteral("0");
        else
            return;
        if (!rawSplit(uint16_t(command), input, kReportSeparators)) {
            alert_Error();
            return;
        }
        const bool fromFiscalMemory = output().isEmpty();
        // The second exchange runs only when the report succeeded with an empty output; the
        // parsing below then reads that record's fields by the same positions.
        if (fromFiscalMemory && !rawSplit(command::kLastFiscRecord, QString(), kReportSeparators)) {
            // The printer answered the report without data: the totals come from command 64.
            alert_Error();
            return;
        }
        if (!parse_DailyReportAnswer())
            return;
        c.logic<TQuillonTaxRates>().calc_Stinki();
        if (fromFiscalMemory) {
            // Only the shown closure loses its first character; state().Closure keeps the whole
            // field.
            c.daily.closure = state().Closure.mid(1);
            c.daily.fmTotalShown = false;
        } else {
            c.daily.closure = state().Closure;
            bool ok = false;
            const QString total = amount(state().FM_Total, ok);
            // This throw also skips the tax groups, which stay at zero while the alert names the
            // text that could not be read.
            if (!ok)
                throw std::runtime_error(
                    numtext::notANumber(QStringLiteral("Сумата от всички продажби без ДДС"), state().FM_Total)
                        .toStdString());
            c.daily.fmTotal = total;
        }
        show_TaxGroupTotals();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}
