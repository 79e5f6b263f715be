#pragma once
// The report pages: end of day (X and Z report, command 69), the operator, item and
// department reports, the fiscal-memory reports, the fiscal information of one or
// more reports, and the diagnostic print.
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QDate>
#include <QStringList>
#include <array>

struct TKA21_EndOfDayValues {
    QString lbZnumVal = QStringLiteral("0");
    QString lbTotal = QStringLiteral("0.00");
    std::array<QString, 8> lbVat{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                 QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                 QStringLiteral("0.00"), QStringLiteral("0.00")}; // groups А .. З
};

struct TKA21_ItemReportValues {
    int cbxPLUrepType = 0; // 0 "Всички артикули", 1 "Само артикули с продажби"
    QString ledFromPLU = QStringLiteral("0"), ledToPLU = QStringLiteral("0"), ledItemsRepGrp = QStringLiteral("0");
};

struct TKA21_DepartmentValues {
    // older models
    QString cbxDepartmentNum = QStringLiteral("1");
    QString lbDeptVAT, lbGrpDeptSales, lbGrpDeptTurnover, lbGrpDeptName;
    // newer models
    int cbx1 = 0; // 0..8 departments 1..9, 9 "10 - Без департамент"
    int cbxStornoType = 0; // -1: none chosen
    QString lbDeptVATnew, lbCntSalesReceiptDepartment, lbNewDeptReceiptSum, lbCntSalesDepartment, lbNewDeptTotal,
        lbGrpDeptNameNew;
};

struct TKA21_FiscalReportValues {
    int cbxFMrepType = 0; // -1: typed text, no entry
    QDate dtpFromFMdate, dtpToFMdate;
    QString ledFromFmNumber = QStringLiteral("1"), ledToFmNumber = QStringLiteral("1");
    int cbxFMnumType = 0;
};

struct TKA21_FiscalInfoValues {
    int cbxFiscInfo = 0;
    QString ledFromZNum = QStringLiteral("1"), ledToZNum = QStringLiteral("1");
    QStringList mmoFiscInfo;
};

class TKA21_Reports {
public:
    explicit TKA21_Reports(TKA21Access& x) : x_(x) { }

    bool btnPrintXClick(TKA21_EndOfDayValues& v);
    bool btnPrintZClick(TKA21_EndOfDayValues& v);
    bool btnPrintOperReportClick();
    bool btnPLUreportClick(const TKA21_ItemReportValues& v);
    bool btnGrpDeptReportClick(TKA21_DepartmentValues& v);
    bool btnGrpDeptReportNewClick(TKA21_DepartmentValues& v);
    bool btnFMbyNumberClick(const TKA21_FiscalReportValues& v);
    bool btnFMrepDateClick(const TKA21_FiscalReportValues& v);
    bool btnGetFiscInfoClick(TKA21_FiscalInfoValues& v);
    bool newDeviceInfo(TKA21_FiscalInfoValues& v);
    bool btnPrintDiagClick();

    // The entries of `cbxFiscInfo`: five stored ones, nine on the newer models.
    static QStringList fiscInfoEntries(bool newDevice);
    // FiscInfoControls: whether "До номер:" is enabled for that entry.
    static bool fiscInfoTakesRange(int entry);
    static QStringList departmentEntries();
    static QStringList stornoEntries();

    // The end-of-day answer (the report number, the total and the eight groups' sums in
    // hundredths, ten whole numbers between ","s) into `v`; else the alert's text naming
    // what failed, `v` as it was.
    static QString endOfDayRefusal(const QString& answer, const QString& what, TKA21_EndOfDayValues& v);

private:
    // A Z answer without its sums shown as the report number (or 0) with zero sums.
    static bool zReportWithoutSums(const QString& answer, TKA21_EndOfDayValues& v);
    // Command 69: the Z report ("0") or the X report ("2"), its answer shown in `v`.
    bool endOfDay(const QString& what, bool z, TKA21_EndOfDayValues& v);

    TKA21Access& x_;
};
