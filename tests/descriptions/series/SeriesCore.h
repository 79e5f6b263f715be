#pragma once
// A device core filled with the standard commands of one series, as a description
// of that series fills it: every dispatcher in calling order.
#include "core/TFiscalDevice.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/series/StdDispatchers.h"

inline void fill_AllDispatchers(TSeria series, TFiscalDevice& core)
{
    for (const TStdDispatcherEntry& d : std_Dispatchers())
        d.add(series, core, nullptr);
}
