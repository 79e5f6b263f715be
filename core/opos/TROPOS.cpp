#include "core/opos/TROPOS.h"

#include "core/model/NumberText.h"

namespace {

// "True"/"False" in any case, or any real number (non-zero is True), as the
// platform's text-to-Boolean conversion reads them.
bool toBoolean(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    const auto number = numtext::toReal(text);
    if (!number)
        return false;
    value = *number != 0.0;
    return true;
}

template <class Item, class Value>
bool fill(Item& item, const Value& value, int tDCode, const QString& tName, const QString& tVersion,
          TMayUseAfter tUseAfter, TRWType tMutability)
{
    return item.set_Item(tDCode, tName, tVersion, tUseAfter, tMutability) && item.set_ItemValue(value);
}

} // namespace

bool TROPOS::opos_AddProperties(int tDCode, const QString& tName, const QString& tValue, const QString& tVersion,
                                TMayUseAfter tUseAfter, TRWType tMutability)
{
    if (const auto number = numtext::toInt32(tValue))
        return fill(fProps.iValues.Add(), *number, tDCode, tName, tVersion, tUseAfter, tMutability);
    bool flag = false;
    if (toBoolean(tValue, flag))
        return fill(fProps.bValues.Add(), flag, tDCode, tName, tVersion, tUseAfter, tMutability);
    return fill(fProps.sValues.Add(), tValue, tDCode, tName, tVersion, tUseAfter, tMutability);
}

void TROPOS::oposProperties_Clear()
{
    fProps.iValues.Clear();
    fProps.bValues.Clear();
    fProps.sValues.Clear();
}
