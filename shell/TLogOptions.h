#pragma once
// What the traffic and script handlers read of the main window's log settings
// (the window keeps this record current) and the window services they call.
// Every hook may be empty: nothing happens then.
#include "shell/TTilset_GlobalSettings.h"

#include <QString>
#include <functional>

struct TLogOptions {
    bool scryptFlag = false; // a script is running
    bool enableLogging = false;
    bool headerExisting = false; // at least one header column is on
    bool hasBracketsInHeader = false;
    TBracketsType bracketsType = bt_QuareBrackets;
    bool hasSeparatorInHeader = false;
    QString separatorInHeader;
    QString logSepparator; // between a row's header and its data
    bool useOwnColorsForHeader = false; // chbx_UseOwnColorsForHeader
    bool weHaveWaitEvent = false; // wait bytes were written since the last answer
    bool saveHLOn = false;
    bool saveHEXLogOn = false;

    std::function<void()> repaint;
    std::function<void()> processMessages;
    std::function<void(const QString&)> addLog; // the window's own log
    std::function<void()> autoSaveHumanLog;
    std::function<void()> autoSaveHEXLog;

    // addBrackets of the window: the value in the chosen brackets.
    QString addBrackets(const QString& value) const;
};
