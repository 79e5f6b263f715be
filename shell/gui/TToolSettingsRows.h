#pragma once
// The settings page's check boxes and edits of the embedded device tools, one row
// per control: its name, the tool page it names and its field of the settings.
#include "shell/TTilset_GlobalSettings.h"

#include <span>

struct TToolBoxRow {
    const char* objectName;
    const char* pageName; // "" for the read-button box
    bool TTallionSett::*field;
    bool alwaysChecked; // the fiscalisation pages: checked after every start, whatever is stored
};

struct TItemDefaultRow {
    const char* objectName;
    const char* caption;
    int32_t TTallionSett::*field;
    int low, high;
    bool savesFile; // the saver writes the settings file at once
};

namespace toolSettingsRows {
std::span<const TToolBoxRow> quillonBoxes();
std::span<const TToolBoxRow> tallionBoxes();
std::span<const TToolBoxRow> xTallionBoxes();
std::span<const TItemDefaultRow> tallionItemDefaults();
std::span<const TItemDefaultRow> xTallionItemDefaults();
} // namespace toolSettingsRows
