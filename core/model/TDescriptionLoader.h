#pragma once
#include "core/model/TDescriptionRows.h"

#include <QString>
#include <span>

class TFiscalDevice;
class TLowLevel;

// What a load did: all rows in, or the row where it stopped. A table whose rows do
// not all load is a fault of the table, so the report names the row.
struct TLoadResult {
    bool ok = true;
    QString table; // "commands", "status bits", "property records", "UnifiedPOS properties"
    QString row; // the row that failed: "CCC/V/R name" of a command, "2.7" of a status bit, a name
    QString parameter; // the parameter row of that command that failed; empty when the command row did

    explicit operator bool() const { return ok; }
    // One line for logs: "commands: row 043/10/0 Set_Item, parameter Price: not loaded".
    QString text() const;

    static TLoadResult failed(QString table, QString row, QString parameter = {});
};

// The key of a command row as reports and dumps write it: "CCC/V/R".
QString commandKey(int code, int variant, int version);

// Feeds model tables through the core's building operations. Like the builders
// they stand for, the loaders stop at the first building operation that answers
// False and keep what was added before it; the result says whether every row went
// in, or which row did not.
class TDescriptionLoader {
public:
    explicit TDescriptionLoader(TFiscalDevice& core) : fCore(core) { }

    TLoadResult load_Commands(std::span<const TCommandRow> rows);
    TLoadResult load_Command(const TCommandRow& row);
    // Parameter rows appended to a command that is already in the table (the
    // parameters of a standard kind, say); False at the first that does not go in.
    bool load_Params(TCommandsItem& command, std::span<const TParamRow> rows);
    // Every member of the family in order; a form index outside the forms fails the member.
    TLoadResult load_Family(const TCommandFamily& family);
    TLoadResult load_StatusBits(std::span<const TStatusBitRow> rows);
    // The four error flags of the rows of one status byte, kept flags left out;
    // other bytes' rows are skipped.
    TLoadResult load_StatusErrors(std::span<const TStatusBitRow> rows, int byteIndex);
    TLoadResult load_PCRs(std::span<const TPCRRow> rows);
    TLoadResult load_OPOS(std::span<const TOPOSRow> rows);

private:
    bool add_Command(const TCommandRow& row);
    bool add_Param(TCommandsItem& command, const TParamRow& row);

    TFiscalDevice& fCore;
};
