#pragma once
// The day's end (page jvpg_07_ZXReports): X and Z reports in their four variants,
// and the totals of the printer's answer.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <array>

class TQuillonDailyReports : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    enum Kind { kindZ = 0, kindX = 2 };
    struct Button {
        const char* name;
        const char* caption;
        int command;
        Kind kind;
    };
    static const std::array<Button, 8> kButtons;
    // A button's work.
    void btn_Click(int button);
    void print_DailyReport(int command, int kind);
    bool check_ReportPreconditions();
    void clear_DailyReportView();
    bool parse_DailyReportAnswer();
    void show_TaxGroupTotals();

private:
    QString amount(const QString& value, bool& ok) const;
    void ensure_Decimals();
    std::array<QString*, 8> totals();
};
