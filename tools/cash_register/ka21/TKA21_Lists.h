#pragma once
// The small lists and single settings of the "Други" pages: operators (table 2 and
// the operator commands), payments (table 3, and table 21 on the newer models),
// departments (8), keys (12), stock groups (13), surcharge and discount (4) and the
// currency (9).
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QString>
#include <vector>

struct TKA21_Operator {
    int ID = 0;
    QString Name;
    QString cnt_FReceipts, cnt_Sales, sum_Sales, cnt_Discounts, sum_Discounts, cnt_Surcharges, sum_Surcharges,
        cnt_Voids, sum_Voids;
    QString OldPass, NewPass;
};

struct TKA21_Payment {
    int ID = 0;
    QString Text;
    bool Enabled = true; // newer models only
    bool EnabledChange = true;
    int NAPfields = 0;
};

struct TKA21_Department {
    int ID = 0;
    QString Text;
    int VAT = 0;
    double Price = 0;
};

struct TKA21_Key {
    int key = 0; // "Клавиш"
    QString item; // "Код на артикул"
};

struct TKA21_StockGroup {
    int ID = 0;
    QString Name;
};

struct TKA21_Corrections {
    bool chbxSurchEnabled = false; // key forbidden
    QString ledSurchargeValue;
    bool chbxDiscEnabled = false;
    QString ledDiscountValue;
};

struct TKA21_Currency {
    QString ledLocalCurrency, ledForeignCurrency, ledExchangeRate;
};

class TKA21_Lists {
public:
    static constexpr int kOperators = 30;
    static constexpr int kPayments = 6;
    static constexpr int kDepartments = 9;
    static constexpr int kKeys = 8;
    static constexpr int kStockGroups = 9;
    // The most the lists' texts hold.
    static constexpr int kOperatorNameLength = 30, kOperatorPasswordLength = 8, kPaymentTextLength = 10,
                         kDepartmentNameLength = 22, kStockGroupNameLength = 22, kCurrencyLength = 3;

    explicit TKA21_Lists(TKA21Access& x) : x_(x) { }

    bool readOperator(std::vector<TKA21_Operator>& rows);
    // After a password change the device accepted, the new password is the old one.
    bool btnSaveOperClick(std::vector<TKA21_Operator>& rows);
    bool readPayments(std::vector<TKA21_Payment>& rows);
    bool readPaymentsNew(std::vector<TKA21_Payment>& rows);
    bool btnSavePaymentClick(const std::vector<TKA21_Payment>& rows);
    bool readDepartment(std::vector<TKA21_Department>& rows);
    bool btnSetDeptClick(const std::vector<TKA21_Department>& rows);
    bool readKeys(std::vector<TKA21_Key>& rows);
    bool btnSaveDkeysClick(const std::vector<TKA21_Key>& rows);
    bool readStockGrps(std::vector<TKA21_StockGroup>& rows);
    bool btnSaveStockClick(const std::vector<TKA21_StockGroup>& rows);
    bool readCorrections(TKA21_Corrections& v);
    bool btnSaveCorrectionsClick(const TKA21_Corrections& v);
    bool readCurrency(TKA21_Currency& v);
    bool btnSetCurrencyClick(const TKA21_Currency& v);

    // The number that leads a tax-agency kind's text ("7 - ..." gives 7); 0 when none.
    static int fdmtPaymentNewNAPfieldsSetText(const QString& text);
    static const QStringList& napFieldTexts();
    // A department's price as typed into the grid: digits with "." or ","; else
    // TToolError naming the department.
    static double priceTyped(int department, const QString& text);
    // A price in hundredths, fractions of a hundredth cut off ("12.50" gives 1250).
    static long long priceHundredths(double price);
    // Field k of a row read from the device as a whole number; else a TKA21_Error
    // saying which field holds what.
    static int fieldNumber(const QStringList& fields, int k);

private:
    // Fills the two commands of an operator's row and names its typed inputs; false (and
    // an alert naming the field and the operator) when an input may not be sent.
    bool fillOperator(TCommandsItem& pass, TCommandsItem& name, const TKA21_Operator& op,
                      std::vector<TKA21Input>& passFields, std::vector<TKA21Input>& nameFields);
    // True (and an alert) when a payment's text of these rows may not be sent.
    bool paymentsRefused(const std::vector<TKA21_Payment>& rows, const QString& caption);
    bool savePaymentsOld(const std::vector<TKA21_Payment>& rows);
    bool savePaymentsNew(const std::vector<TKA21_Payment>& rows);
    // An empty grid (a read that failed, every row deleted) writes nothing and says so
    // instead of reporting the data written.
    bool nothingToWrite();
    // Rows 1..count of a device table, each made a list row by take(row, fields). A row
    // the device does not give ends the list (missingEnds) or fails the read; a row with
    // fewer than `fields` fields, or a field take cannot read, fails it naming the table
    // and the row.
    template <class Row, class Take>
    bool readRows(int table, int count, int fields, bool missingEnds, std::vector<Row>& rows, Take take);

    TKA21Access& x_;
};
