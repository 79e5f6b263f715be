#pragma once
// The day's end: X and Z reports in their four variants, and the totals of the
// printer's answer (page jvpg_07_ZXReports).
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>
#include <array>
#include <functional>

// The decimals count the tax-rate page read last and the amount divisor of it.
struct TQuillon_Decimals {
    QString cDecimals;
    int Stinki = 100;
    // Stinki: 100 when cDecimals is an integer other than 0, 1 for 0; false when it is no integer.
    bool calc_Stinki();
};

class TQuillon_DailyReports {
public:
    enum Kind { kindZ = 0, kindX = 2 };
    struct Button {
        const char* name;
        const char* caption;
        int command;
        Kind kind;
    };
    static const std::array<Button, 8> kButtons;

    // What the page shows.
    struct View {
        QString lb_Closure_1 = QStringLiteral("0");
        QString lb_FM_Total_1 = QStringLiteral("0.00");
        std::array<QString, 8> lb_Tot_1; // А .. З
        bool fmTotalVisible = true;
        View() { lb_Tot_1.fill(QStringLiteral("0.00")); }
    };

    // readTaxRates is the tax-rate page's reading (it sets the decimals).
    TQuillon_DailyReports(TQuillon_Exchange& io, TQuillon_Decimals& decimals, std::function<bool()> readTaxRates);

    // chbx_ZREP_NOPTION: a Z report keeps the per-operator data.
    bool keepOperatorData = false;
    View view;
    QString Closure, FM_Total;
    std::array<QString, 8> Tot;

    void print_DailyReport(int command, int kind);
    bool check_ReportPreconditions();
    void clear_DailyReportView();
    bool parse_DailyReportAnswer();
    void show_TaxGroupTotals();

private:
    QString amount(const QString& value, bool* ok = nullptr) const;
    void ensure_Decimals();

    TQuillon_Exchange& io_;
    TQuillon_Decimals& decimals_;
    std::function<bool()> readTaxRates_;
};
