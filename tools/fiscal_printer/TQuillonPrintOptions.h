#pragma once
// The print options (page jvpg_03_Params), the logo options (page jvpg_04_Logo) and
// the automatic Z-report options (page jvpg_12_AutoZReports): sub-commands of
// command 43, "I" + letter reads an option, letter + value sets it.
#include "tools/fiscal_printer/TQuillonLogic.h"

class TToolDecimal;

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
    void read_PulseOption(const QString& f0);
    void read_UnpOption(const QString& answer, const QString& f0);
    void label_On(const QString& list);
    bool autoCut() const;
    // The lists that must have a selection before a write; false after the alert.
    bool lists_Chosen(const QStringList& lists);
    void enable_AutoZBoxes(bool on);
    // The frame of both automatic Z-report buttons: firmware check, then the read or write.
    void run_AutoZ(bool write);
    void enable_LogoControls(bool on);
};
