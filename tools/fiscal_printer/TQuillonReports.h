#pragma once
// The printer's reports besides the day's end, and the service cash movement:
// service contracts (34), changes of decimals and rates (50), fiscal memory by
// blocks (73/95) and by dates (94/79), items (111), operators (105), cash in and
// out (70). Pages jvpg_08_Otcheti_01 .. 03 and jvpg_10_Other_07_CashInOut.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QDateTime>

class TQuillonReports : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    // The buttons.
    void btn_22H_REPORTClick();
    void btn_32H_REPORTClick();
    void btn_49HClick();
    void btn_5EH_REPORTClick();
    void btn_6FH_REPORTClick();
    void btn_68H_REPORTClick();
    void btn_46H_PLUSClick();
    void chbx_6FH_RANGEONLYClick();
    void chbx_6FH_GROUPONLYClick();

    bool read_ServiceContracts(bool toPrint, int command);
    void clear_ServiceContractsView();
    bool print_DateRangeReport(int command, const QDateTime& start, const QDateTime& end);
    bool print_BlockRangeReport(int start, int end, int command);
    bool check_BlockRange(int& start, int& end);
    bool check_FMDateRange();
    bool check_ItemReportInput();
    // The page's amount as it goes (empty, or with two decimals); false after the alert.
    bool check_CashAmount();
    QString build_ItemReportInput();
    bool do_CashInOut();
    static QString format_CashAnswer(const QString& value);
    static QString build_DateRangeInput(const QDateTime& start, const QDateTime& end);
    static QString date_Text(const QDateTime& value);

private:
    QString cashInput_; // the cash amount checked last
    // A page's controls off or on again around a report, shown now.
    void enable(bool& idle, bool on);
    // An item or operator report with the page's controls off meanwhile; its failure alerted.
    void print_ItemReport(uint16_t command, const QString& input);
    // A validation alert; the refused field's control takes the focus afterwards.
    template <class F>
    void refuseField(const QString& text, F& refused, F field)
    {
        alert(text);
        refused = field;
    }
};
