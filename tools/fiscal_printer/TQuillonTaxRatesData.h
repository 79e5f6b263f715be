#pragma once
// What the tax rates page (jvpg_02_Vats) holds: the decimals count, the currency and
// the eight tax groups. The page copies its controls into it before an operation and
// shows it afterwards.
#include <QString>

#include <array>

struct TQuillonTaxGroup {
    int list = 0; // cbx_cTaxReg_?_BUL: 0 off, 1 on
    QString rate; // ed_cTaxReg_?_BUL (group Г: ed_TAX_D)
    bool rateOn = true; // the rate's edit and its label enabled
    bool listOn = true; // the list enabled
    bool operator==(const TQuillonTaxGroup&) const = default;
};

struct TQuillonTaxRatesData {
    // The fields a refusal gives the focus to, besides the rates 0 .. 7.
    static constexpr int kDecimals = 8;
    static constexpr int kCurrency = 9;

    QString decimals; // ed_cDecimals_BUL
    QString currency; // ed_LEVA
    std::array<TQuillonTaxGroup, 8> groups; // А .. З
    // The page shows a reading (btn_SET_DECIMALS enabled): a write without one would
    // send the defaults as if read.
    bool read = false;
    bool reading = false; // a reading runs: btn_Get_Stavki off
    int refused = -1; // the field refused by the last check (it takes the focus); -1 none
    bool operator==(const TQuillonTaxRatesData&) const = default;
};
