#pragma once
// What the print options page (jvpg_03_Params) holds. The page copies its controls
// into it before an operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonOptionList {
    int index = -1; // the item chosen; -1 none
    bool on = true; // the list enabled
    bool labelOn = true; // its label enabled
    bool operator==(const TQuillonOptionList&) const = default;
};

struct TQuillonPrintOptionsData {
    // The lists, by the option letter each one carries.
    enum TList {
        kInvoice, // A: cbx_FAKTURA_BATE
        kAutoCut, // C: cbx_AUTOCUTT
        kDensity, // D: cbx_PLYTNOST_PRNT
        kEuro, // E: cbx_PRINT_EURO
        kLogo, // L: cbx_PRINT_LOGO_01 (label lb_PRINT_LOGO)
        kDepartment, // N: cbx_PRINT_DEPARTMENT
        kSuppress, // Q: cbx_A_ILQ_Enabled (its label and those of the lines and seconds)
        kSpacing, // R: cbx_DOPRAZST
        kVat, // T: cbx_PRINT_DDS
        kPulse, // X: cbx_AVT_PULSE
        kUnp, // K: cbx_UNP_FORB
        kListCount
    };
    // The edits a refusal gives the focus to, besides the lists.
    static constexpr int kBarcode = kListCount;
    static constexpr int kRate = kListCount + 1;

    std::array<TQuillonOptionList, kListCount> lists;
    QString barcode; // ed_BARCODEHEGHT_BUL
    QString rate; // ed_EURO_LEV
    QString logoHeight; // ed_GLHEIGHT_01
    bool logoHeightOn = true;
    QString lines; // ed_A_ILQ_Lines
    QString seconds; // ed_A_ILQ_Sec
    bool reading = false; // a reading runs: btn_Get_Quillon_Params off
    int refused = -1; // the list or edit refused by the last check (it takes the focus); -1 none
    bool operator==(const TQuillonPrintOptionsData&) const = default;
};
