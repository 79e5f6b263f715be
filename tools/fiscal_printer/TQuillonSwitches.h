#pragma once
// The configuration switches (page jvpg_10_Other_05_Switches): read as field 3 of
// command 90 "*1", written as 16 characters with command 41. A change of the speed
// or of the paper width restarts the printer, and the link is made again.
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonSwitches : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    static constexpr int kAttempts = 29;
    static constexpr int kAttemptPauseMs = 50;

    bool read_Switches();
    // The page-change reaction: read_Switches, else the switches of the identification.
    void page_Shown();
    void btn_Get_SwitchesClick();
    void btn_Set_SwitchesClick();
    // False also when the tool was freed by the window's connect action.
    bool write_Switches();

    static const QStringList& speeds();
    // Positions 6 to 8 of a speed index ("110" for 9600).
    static QString speedBits(int index);

private:
    bool reconnect();
};
