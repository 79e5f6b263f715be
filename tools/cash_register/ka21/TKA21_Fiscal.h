#pragma once
// Fiscalisation (tables 16, 17, 18 and "service_Fiscalization"), cash in and out
// (command 70) and the emergency command 60.
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QString>

struct TKA21_FiscalValues {
    QString ledSerial, ledFMnumber, ledEIK, ledEIKname;
};

struct TKA21_CashValues {
    QString lbCashSum = QStringLiteral("......."), lbCashIn = QStringLiteral("......."),
            lbCashOut = QStringLiteral(".......");
    QString ledCashIn = QStringLiteral("0.01"), ledCashOut = QStringLiteral("0.01");
};

class TKA21_Fiscal {
public:
    static constexpr int kSerialLength = 8; // the most `ledSerial` holds

    explicit TKA21_Fiscal(TKA21Access& x) : x_(x) { }

    bool readFiscTab(TKA21_FiscalValues& v);
    // Asks first (default No: fiscalisation cannot be undone); No sends nothing.
    bool btnFiscalizeClick(const TKA21_FiscalValues& v);
    bool btnCashInClick(TKA21_CashValues& v);
    bool btnCashOutClick(TKA21_CashValues& v);
    bool read_CashInOut(TKA21_CashValues& v);
    bool btnPanicOpClick();

private:
    void cmd99(TKA21_FiscalValues& v);
    // `caption`: the amount's field, named when the amount may not be sent.
    // `typed` as the page holds it; `out` sends it as a negative amount.
    bool cash(const QString& name, const QString& caption, const QString& typed, bool out, TKA21_CashValues& v);

    TKA21Access& x_;
};
