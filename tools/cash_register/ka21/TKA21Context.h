#pragma once
// What every page of the comma-framed cash-register tool shares: the main data
// module, the message sink, the device-data access, the long-work progress and
// stop, and the tool's own fields.
#include "shell/TTilset_GlobalSettings.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/ka21/TKA21Access.h"

class Tdm;
class TToolMessages;

enum TKA21AppCase { ka21_ac_Application, ka21_ac_Plugin };

struct TKA21State {
    TKA21AppCase AppCase = ka21_ac_Plugin;
    bool NewDevice = false; // a current-generation model: the newer page variants
    bool Working = false; // an item or client run is going
    bool useButtonsForReading = false;
    bool pageListCahnged = false; // false while a refresh runs, true after it
    bool Connected = false, ClientVer = false, StartOnLastUsedPage = false; // stored only
    bool Stop_read_klen = false;
    int MaxCharCliche = 42;
    int PopActionItems = 0; // the open menu's action: 1 read, 2 write, 4 delete
    TTallionSett flags; // the auto-refresh flags the window copied from the settings
};

struct TKA21Context {
    TKA21Context(Tdm& d, TToolMessages& m);

    Tdm& dm;
    TToolMessages& messages;
    TKA21Access access;
    TLongWork work; // Stop_read is work.requestStop()
    TKA21State state;

    // The settings record's model is one of the current-generation registers.
    bool isNewDeviceModel() const;
    // The model of the supported-device row the settings select shows the empty
    // page for every node (the page-change rule).
    bool rowModelShowsEmptyPages() const;
};
