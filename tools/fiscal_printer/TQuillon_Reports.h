#pragma once
// The printer's reports besides the day's end, and the service cash movement:
// service contracts (34), changes of decimals and rates (50), fiscal memory by
// blocks (73/95) and by dates (94/79), items (111), operators (105), cash in and
// out (70). Pages jvpg_08_Otcheti_01 .. 03 and jvpg_10_Other_07_CashInOut.
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QDateTime>
#include <QString>
#include <array>

class TQuillon_Reports {
public:
    explicit TQuillon_Reports(TQuillon_Exchange& io) : io_(io) {}

    // ---- Controls --------------------------------------------------------------
    bool chbx_22H_TOPRINT = false;
    std::array<QString, 4> lb_22H; // LEFT, REGDATE, EIK, END_DATE
    QDateTime dtp_32H_REPSTART, dtp_32H_REPEND;
    QString ed_49H_START = QStringLiteral("1"), ed_49H_END = QStringLiteral("10");
    int rg_49H = 0, rg_5EH = 0; // -1: no item chosen
    QDateTime dtp_5EH_START, dtp_5EH_END;
    int cbx_6FH_ReportType = 0;
    bool chbx_6FH_RANGEONLY = false, chbx_6FH_GROUPONLY = false;
    QString ed_6FH_RANGE_START = QStringLiteral("1"), ed_6FH_RANGE_END = QStringLiteral("999999999");
    QString ed_6FH_GROUP = QStringLiteral("1");
    QString ed_46H;
    // The control that a refused input gives the focus to; empty when none.
    QString focus;

    // ---- Operations (each returns false when it stopped before its end) ---------
    bool read_ServiceContracts(bool toPrint, int command = 34);
    void clear_ServiceContractsView();
    bool print_DateRangeReport(int command, const QDateTime& start, const QDateTime& end);
    bool print_BlockRangeReport(int start, int end, int command);
    // The buttons' work, with their checks and confirmations.
    bool run_32H();
    bool run_49H();
    bool run_5EH();
    bool run_6FH();
    bool run_68H();
    bool run_46H();

    bool check_BlockRange(int& start, int& end);
    bool check_FMDateRange();
    bool check_ItemReportInput();
    bool check_CashAmount();
    QString build_ItemReportInput() const;
    bool do_CashInOut();
    static QString format_CashAnswer(const QString& value);
    static QString build_DateRangeInput(const QDateTime& start, const QDateTime& end);
    static QString date_Text(const QDateTime& value);

    // The page change: dates of the first two pages.
    void set_DefaultDates(const QDateTime& now);

private:
    bool refuse(const QString& text, const char* control);

    TQuillon_Exchange& io_;
};
