#pragma once
// The remaining single settings: the invoice range ("Номера на фактури"), the date-check
// interval and the warning time of table 21 ("Интервал за сверяване на дата"), the
// identifier and its name (EIK) and the person responsible (MOL).
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QString>

struct TKA21_InvoiceValues {
    QString ledInvoiceStart = QStringLiteral("1"), ledInvoiceEnd, ledInvoiceCurrent;
};

struct TKA21_IntervalValues {
    QString ledIntervalDays = QStringLiteral("1");
    bool chbxDisableIntervalDate = false;
    int cbx_WarningTime = -1; // the item index 0..22; -1: none
};

struct TKA21_EikValues {
    QString ledEIK, ledEIKname;
    int cbx_EIK_TYPE = 0; // "БУЛСТАТ", "ЕГН", "ЛНЧ", "Служебен номер"
};

class TKA21_Singles {
public:
    static constexpr int kWarningItems = 23;
    // The most the page's fields hold.
    static constexpr int kInvoiceNumberLength = 10, kIntervalDaysLength = 2, kEikLength = 13, kEikNameLength = 30,
                         kMolLength = 36;

    explicit TKA21_Singles(TKA21Access& x) : x_(x) { }

    bool readInvoice(TKA21_InvoiceValues& v);
    // `focusStart`/`focusEnd` tell the form which box to focus after a refusal.
    bool btnSaveInvRangeClick(TKA21_InvoiceValues& v, bool* focusStart = nullptr, bool* focusEnd = nullptr);
    bool readIntervalDate(TKA21_IntervalValues& v);
    bool btnSaveIntervalClick(const TKA21_IntervalValues& v);
    bool read_WarningTime(TKA21_IntervalValues& v);
    bool btn_Write_WarningTimeClick(const TKA21_IntervalValues& v);
    // `validate` is the form's validate_EIK (it may ask the user); false stops the write.
    bool btnSetEIKClick(const TKA21_EikValues& v, bool validated);
    bool btnMOLClick(const QString& edMOL);

    static QStringList warningTimeItems();

private:
    // Row 1 of table 21 read fresh; the page's own fields replaced; written back whole.
    bool writeTable21(int field, const QString& value);

    TKA21Access& x_;
};
