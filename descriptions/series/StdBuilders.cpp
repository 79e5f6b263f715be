#include "descriptions/series/StdBuilders.h"

#include "core/model/TDescriptionLoader.h"

void build_FromRows(TFiscalDevice& core, std::span<const TCommandRow> rows)
{
    try {
        TDescriptionLoader(core).load_Commands(rows);
    } catch (...) {
        // A builder ends at an exception like at a refused add; what it added stays.
    }
}
