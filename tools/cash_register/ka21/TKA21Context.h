#pragma once
// What every page of the comma-framed cash-register tool shares with a running
// operation: the main data module, the message sink and the operation runner
// (TToolShared), the device-data access, the long-work progress and stop, and the
// tool's own fields, the item and client tables. The form holds it by a shared_ptr and so does an operation while
// it runs, so an operation never reaches freed state when the form goes meanwhile.
#include "shell/TTilset_GlobalSettings.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolShared.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/ka21/TKA21Access.h"

#include <memory>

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

struct TKA21Context : TToolShared {
    // The form's: the context owns the sink.
    TKA21Context(Tdm& d, std::unique_ptr<TToolMessages> sink);
    // A caller's sink that outlives the context (the device logic without a form).
    TKA21Context(Tdm& d, TToolMessages& m);

    Tdm& dm;
    // The sink (hides TToolShared::messages, the owning pointer to the same sink or to
    // a forwarder to it).
    TToolMessages& messages;
    TKA21State state;
    TKA21Access access;
    TLongWork& work; // the runner's; Stop_read is work.requestStop()
    // The item table (table 0) and the client records: a running read fills them
    // between pumps, so they live here and not in the pages that show them.
    TRecordTable itemTable;
    TRecordTable clientTable;

    // A CSV file of these columns into the table as one item or client run (the pages
    // follow the rows once it ends) and the table's rows to one; an exception is
    // reported as the named handler's.
    void importCsv(TRecordTable& table, std::span<const TCsvColumn> columns, const QString& path, const QString& handler);
    bool exportCsv(const TRecordTable& table, std::span<const TCsvColumn> columns, const std::vector<int>& rows,
                   const QString& path, const QString& handler);

    // The settings record's model is one of the current-generation registers.
    bool isNewDeviceModel() const;
    // The model of the supported-device row the settings select shows the empty
    // page for every node (the page-change rule).
    bool rowModelShowsEmptyPages() const;
};
