#pragma once
// The print options (page jvpg_03_Params, its TQuillonPrintOptionsData), the logo
// options (page jvpg_04_Logo, TQuillonLogoData) and the automatic Z-report options
// (page jvpg_12_AutoZReports, TQuillonAutoZData): sub-commands of command 43,
// "I" + letter reads an option, letter + value sets it.
#include "tools/fiscal_printer/TQuillonLogic.h"

class TToolDecimal;
struct TQuillonOptionList;

class TQuillonPrintOptions : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    // Reads A B C D E L N Q R T X K in this order; stops at the first failure.
    bool read_PrintOptions();
    // btn_PRINTER_OPTIONSClick: checks, confirmation, write_PrintOptions, re-read.
    void btn_PRINTER_OPTIONSClick();
    bool write_PrintOptions();
    bool read_LogoOptions();
    void btn_SAVELOGOOPTIONSClick();

    bool read_AutoZOptions();
    bool write_AutoZOptions();
    void btn_Get_IH_OptionsClick();
    void btn_Set_IH_OptionsClick();
    void cbx_GrA_Enable_AutoZReportsClick();

    // The E rate as written: five decimals, at most eight significant digits.
    static QString rateText(const TToolDecimal& rate);

private:
    bool read_Step(char letter);
    bool read_Option(char letter, const QString& answer);
    // The options whose answer carries more than one value.
    void read_EuroOption(const QString& answer);
    void read_LogoOption(const QString& answer);
    void read_LinesOption();
    // An answer that is no value of the field with this caption: the alert names the
    // field and the answer; the option keeps what the page showed.
    void answer_Refused(const char16_t* caption, const QString& answer);
    void read_PulseOption(const QString& f0);
    void read_UnpOption(const QString& answer, const QString& f0);
    TQuillonOptionList& list(int which);
    // The list's label on when "enabled" is chosen.
    void label_On(int which);
    // The K option's list off and unchosen: the printer does not know it.
    void unp_Off();
    bool autoCut() const;
    // The write's checks, each false after its alert (a refused field takes the focus).
    void refuse_Field(const QString& text, int field);
    bool typed_Fields();
    // A list's choice; without one the no-selection alert naming it, and false.
    bool chosen(int index, const char16_t* caption);
    // The lists that must have a selection before a write.
    bool lists_Chosen();
    void enable_AutoZBoxes(bool on);
    // The frame of both automatic Z-report buttons: firmware check, then the read or write.
    void run_AutoZ(bool write);
};
