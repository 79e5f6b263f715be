#include "descriptions/series/StdBuilders.h"

TLoadResult build_FromRows(TFiscalDevice& core, std::span<const TCommandRow> rows)
{
    try {
        return TDescriptionLoader(core).load_Commands(rows);
    } catch (...) {
        // A builder ends at an exception like at a refused add; what it added stays.
        return TLoadResult::failed(QStringLiteral("commands"), QStringLiteral("exception"));
    }
}
