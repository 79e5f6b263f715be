#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

class TFiscalDevice;
class TLowLevel;

// Feeds model tables through the core's building operations. Like the builders
// they stand for, the loaders stop at the first building operation that answers
// False and keep what was added before it; they answer whether every row went in.
class TDescriptionLoader {
public:
    explicit TDescriptionLoader(TFiscalDevice& core) : fCore(core) { }

    bool load_Commands(std::span<const TCommandRow> rows);
    bool load_Command(const TCommandRow& row);
    bool load_StatusBits(std::span<const TStatusBitRow> rows);
    // The four error flags of the rows of one status byte, kept flags left out;
    // other bytes' rows are skipped.
    bool load_StatusErrors(std::span<const TStatusBitRow> rows, int byteIndex);
    bool load_PCRs(std::span<const TPCRRow> rows);
    bool load_OPOS(std::span<const TOPOSRow> rows);

private:
    bool add_Command(const TCommandRow& row);
    bool add_Param(TCommandsItem& command, const TParamRow& row);

    TFiscalDevice& fCore;
};
