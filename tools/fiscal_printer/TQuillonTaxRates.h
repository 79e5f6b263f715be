#pragma once
// The decimals count, the currency and the eight tax groups (page jvpg_02_Vats, its
// TQuillonTaxRatesData), read and written with command 83; reading also sets the
// tool's cDecimals and Stinki.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QStringList>

class TQuillonTaxRates : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    // False (after an alert saying why) when the device could not be read or its answer
    // does not fill every field of the page; the page is then marked unread: no group
    // can be chosen and the write is refused.
    bool read_TaxRates();
    bool write_TaxRates();
    void cbx_cTaxReg_A_BULChange();
    void calc_Stinki();

private:
    // The rates and lists as before a reading: all off, the default rates, "ЛЕВ".
    void reset_TaxRateView();
    // The last answer's fields, each trimmed of the blanks around it.
    QStringList answer_Fields() const;
    // What keeps those fields from filling the whole page, in the user's words: fewer
    // fields than the page shows, or one that is not empty and no value of its control;
    // empty when nothing does.
    QString answer_Problem(const QStringList& fields) const;
    bool order_Checked();
    // The write's checks, each false after its alert (a refused field takes the focus).
    void refuse_Field(const QString& text, int field);
    bool typed_Fields(int& decimals, QString& currency);
    bool typed_Rates(int decimals, QStringList& rates);
    // A rate of groups А to Г other than its default, asked about.
    bool defaults_Confirmed();
};
