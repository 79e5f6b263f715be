#pragma once
// The log-header controls of the main window's settings page, as a plain record:
// the window copies its controls into it and back (each change fires the control's
// own handler there).
#include "shell/TTilset_GlobalSettings.h"

#include <QString>

struct TLogHeaderControls {
    bool tsw_EnableLogging = false;
    bool chbx_UseOwnColorsForHeader = false;
    bool chbxAddcHEXDescription = false;
    bool chbxAddcTextDescription = false;
    bool chbxAddcType = false;
    bool chbxAddUnicID = false;
    bool chbx_AddcRepeatIndex = false;
    bool chbxAddcDateTime = false;
    bool chbxAddcCommand = false;
    bool chbxAddcTypeDescription = false;
    bool chbxAddUnicIDDescription = false;
    bool chbx_AddcRepeatIndexDescription = false;
    bool chbxAddcDateTimeDescription = false;
    bool chbxAddcCommandDescription = false;
    bool chbx_AddSeparatorInHeader = false;
    QString ed_HeaderData_CustomSeparator;
    int cbx_HeaderDataSeparatorType = -1;
    bool chbx_AddBracketsInHeader = false;
    int cbx_BracketsType = -1;
    // Colours, 0xBBGGRR.
    TColor pnlTypeDescription_R = 0, pnlHexHeaderColor = 0, pnlHexFooterColor = 0;
    TColor pnlTypeDescription_A = 0, pnlAddcHEXDescription = 0, pnlAddcTextDescription = 0, pnlDateTimeDescription = 0;
    TColor pnlDataColor = 0, pnlErrorColor = 0;
    TColor pnlTypeDescription = 0, pnlRepeatIndexDescription = 0;
    TColor pnlUnicIDColor = 0, pnlCommandDescription = 0;
};
