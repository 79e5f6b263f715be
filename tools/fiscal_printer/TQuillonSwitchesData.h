#pragma once
// What the switches page (jvpg_10_Other_05_Switches) holds: the item chosen in each
// list and the switch string shown. The page copies its controls into it before an
// operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonSwitchesData {
    // The one-character lists, in the order of their positions in the switch string.
    enum Flag { Display, DisplayCodePage, Paper, CuttingType, CodePage, PoluOtriaz, Presenter, FlagCount };

    // cbx_Sw_00_Display, cbx_Sw_01_DisplayCodePage, cbx_Sw_02_Paper, cbx_Sw_03_CuttingType,
    // cbx_Sw_04_CodePage, cbx_Sw_08_PoluOtriaz, cbx_Sw_09_Presenter: the item chosen (-1 none).
    std::array<int, FlagCount> flags{-1, -1, -1, -1, -1, -1, -1};
    int speed = -1; // cbx_Sw_0567_BaudRate
    QString switches; // lb_Switches_2
};
