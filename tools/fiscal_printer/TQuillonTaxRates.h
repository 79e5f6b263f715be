#pragma once
// The decimals count, the currency and the eight tax groups (page jvpg_02_Vats),
// read and written with command 83; reading also sets the tool's cDecimals and Stinki.
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonTaxRates : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    // False (after the failure alert) when the device could not be read; the page
    // is then marked unread: no group can be chosen and the write is refused.
    bool read_TaxRates();
    bool write_TaxRates();
    void cbx_cTaxReg_A_BULChange();
    void calc_Stinki();

    static QString listOf(int group);
    static QString rateOf(int group);
    static QString labelOf(int group);

private:
    // The rates and lists as before a reading: all off, the default rates, "ЛЕВ".
    void reset_TaxRateView();
    bool order_Checked();
};
