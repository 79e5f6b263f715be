#pragma once
// The remaining settings of the X-series tool below their forms: the surcharge and
// discount keys, the currencies and exchange rate, the invoice range with the seller's
// name, the owner's identifier and its label, the seller's name from the clients page
// and the fixed configuration of one customer firm.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QStringList>

struct TKB32CorrectionValues {
    bool chbxSurchEnabled = false, chbxDiscEnabled = false; // the keys are forbidden
    QString ledSurchargeValue, ledSurchargeSum, ledDiscountValue, ledDiscountSum;
};

struct TKB32CurrencyValues {
    QString ledLocalCurrency, ledForeignCurrency, ledExchangeRate;
};

struct TKB32InvoiceValues {
    QString ledInvoiceStart = QStringLiteral("1"), ledInvoiceEnd, ledInvoiceCurrent, ledSellerName;
};

struct TKB32EikValues {
    QString ledEIK, ledEIKname;
    int cbx_EIK_TYPE = 0;
};

class TKB32Singles : public TKB32Page {
public:
    using TKB32Page::TKB32Page;

    bool readCorrections(TKB32CorrectionValues& v);
    bool btnSaveCorrectionsClick(const TKB32CorrectionValues& v);
    bool readCurrency(TKB32CurrencyValues& v);
    bool bbtnSetCurrencyClick(const TKB32CurrencyValues& v);
    // The rate rounded half away from zero to 5 decimals, in hundred-thousandths.
    static qint64 rateUnits(const QString& text);
    bool readInvoice(TKB32InvoiceValues& v);
    // check_InvoiceRange first; `focus` names the field to focus when it fails.
    bool bbtnSaveInvRangeClick(const TKB32InvoiceValues& v, QString& focus);
    // A check that fails on its own (its box raises) says so in the check's exception box.
    bool check_InvoiceRange(const TKB32InvoiceValues& v, QString& focus);
    // validate_EIK trims `v.ledEIK` in place; `focus` set when the form is to focus it.
    bool bbtnSetEIKClick(TKB32EikValues& v, bool& focus);
    bool btnMOLClick(const QString& edMOL);

    // The customer preset: `progress(done)` after each row (of presetRows().size()).
    bool btn_KVX_ConfigClick(const std::function<void(int)>& progress);
    bool send_PresetRow(const QString& row);
    static const QStringList& presetRows();

private:
    void checkFailed(const QString& why) const;
};
