#include "tools/fiscal_printer/TQuillonValues.h"

const TControlValue& TQuillonValues::get(const QString& name) const
{
    static const TControlValue none;
    auto it = items_.constFind(name);
    return it == items_.constEnd() ? none : *it;
}
