#include "tools/fiscal_printer/TQuillon_DailyReports.h"

#include "core/TFiscalDevice.h"
#include "tools/common/TToolMessages.h"

#include <exception>
#include <stdexcept>

bool TQuillon_Decimals::calc_Stinki()
{
    bool ok = false;
    const int d = cDecimals.trimmed().toInt(&ok);
    if (!ok)
        return false;
    Stinki = d != 0 ? 100 : 1;
    return true;
}

const std::array<TQuillon_DailyReports::Button, 8> TQuillon_DailyReports::kButtons = {{
    {"btn_XREPORT", "Х-отчет", 69, kindX},
    {"btn_ZREPORT", "Z-отчет", 69, kindZ},
    {"btn_XREP_ITEMS", "Х-отчет (с разпечатка на артикулите)", 108, kindX},
    {"btn_ZREP_ITEMS", "Z-отчет (с разпечатка на артикулите)", 108, kindZ},
    {"btn_XREP_DEPARTMENTS", "Х-отчет (с разпечатка на департаментите)", 117, kindX},
    {"btn_ZREP_DEPARTMENTS", "Z-отчет (с разпечатка на департаментите)", 117, kindZ},
    {"btn_XREP_EXT", "Х-отчет (разширен)", 118, kindX},
    {"btn_ZREP_EXT", "Z-отчет (разширен)", 118, kindZ},
}};

TQuillon_DailyReports::TQuillon_DailyReports(TQuillon_Exchange& io, TQuillon_Decimals& decimals,
                                             std::function<bool()> readTaxRates)
    : io_(io), decimals_(decimals), readTaxRates_(std::move(readTaxRates))
{
    Tot.fill(QStringLiteral("0.00"));
}

void TQuillon_DailyReports::clear_DailyReportView()
{
    Closure = QStringLiteral("0");
    FM_Total = QStringLiteral("0.00");
    Tot.fill(QStringLiteral("0.00"));
    view = View();
    io_.repaint();
}

bool TQuillon_DailyReports::check_ReportPreconditions()
{
    try {
        if (!io_.statusBit(4, 1)) {
            io_.messages().alert(QStringLiteral("Принтера няма да изпълни тази команда, защото не е зададен ЕИК."));
            return false;
        }
        if (!io_.statusBit(5, 4)) {
            io_.messages().alert(QStringLiteral("Принтера няма да изпълни тази команда, защото не е са зададени "
                                                "данъчните ставки(поне веднъж). "));
            return false;
        }
        if (io_.statusBit(5, 3) && readTaxRates_)
            readTaxRates_();
        ensure_Decimals();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A Z report clears the day: its totals must be shown whatever the tax-rate page
// did before, so the decimals are read now when unknown, and taken as 2 when the
// printer does not tell them.
void TQuillon_DailyReports::ensure_Decimals()
{
    if (decimals_.calc_Stinki())
        return;
    if (readTaxRates_)
        readTaxRates_();
    if (!decimals_.calc_Stinki()) {
        decimals_.cDecimals = QStringLiteral("2");
        decimals_.calc_Stinki();
    }
}

bool TQuillon_DailyReports::parse_DailyReportAnswer()
{
    try {
        int index = 0;
        for (const QString& f : io_.fields()) {
            if (!f.isEmpty()) {
                if (index == 0)
                    Closure = f;
                else if (index == 1)
                    FM_Total = f;
                else if (index <= 9)
                    Tot[std::size_t(index - 2)] = f;
            }
            ++index;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TQuillon_DailyReports::amount(const QString& value, bool* ok) const
{
    bool numberOk = false;
    const double v = value.toDouble(&numberOk);
    bool decOk = false;
    const int decimals = decimals_.cDecimals.trimmed().toInt(&decOk);
    if (ok)
        *ok = numberOk && decOk;
    if (!numberOk || !decOk)
        return QString();
    return quillon_Fixed(v / decimals_.Stinki, decimals);
}

void TQuillon_DailyReports::show_TaxGroupTotals()
{
    for (std::size_t i = 0; i < Tot.size(); ++i) {
        bool ok = false;
        const QString shown = amount(Tot[i], &ok);
        if (!ok)
            return;
        view.lb_Tot_1[i] = shown;
    }
}

void TQuillon_DailyReports::print_DailyReport(int command, int kind)
{
    TDelimitersScope delimiters(io_.core());
    try {
        clear_DailyReportView();
        if (!check_ReportPreconditions())
            return;
        delimiters.add({QStringLiteral(","), QStringLiteral(";")});
        QString input;
        if (kind == kindX)
            input = QStringLiteral("2");
        else if (kind == kindZ)
            input = keepOperatorData ? QStringLiteral("0N") : QStringLiteral("0");
        else
            return;
        if (!io_.raw(command, input)) {
            io_.alert_ErrorMessage();
            return;
        }
        bool fromFiscalMemory = false;
        if (io_.output().isEmpty()) {
            // The printer answered without data: the totals come from command 64.
            if (!io_.raw(64, QString())) {
                io_.alert_ErrorMessage();
                return;
            }
            fromFiscalMemory = true;
        }
        if (!parse_DailyReportAnswer())
            return;
        decimals_.calc_Stinki();
        if (fromFiscalMemory) {
            view.lb_Closure_1 = Closure.mid(1);
            view.fmTotalVisible = false;
        } else {
            view.lb_Closure_1 = Closure;
            bool ok = false;
            const QString total = amount(FM_Total, &ok);
            if (!ok)
                throw std::runtime_error("\"" + FM_Total.toStdString() + "\" is not a valid floating point value");
            view.lb_FM_Total_1 = total;
        }
        show_TaxGroupTotals();
    } catch (const std::exception& e) {
        io_.messages().alert(QString::fromStdString(e.what()));
    }
}
