#pragma once
// The model groups the comma-framed cash-register tool tells apart, in one place.
#include "shell/DeviceModels.h"

#include <algorithm>
#include <initializer_list>

namespace ka21 {

inline bool isOneOfModels(int model, std::initializer_list<TDEVICE_MODEL> models)
{
    return std::any_of(models.begin(), models.end(), [model](TDEVICE_MODEL m) { return int(m) == model; });
}

// The newer models (isNewDeviceModel): their descriptions hold the named commands.
inline bool isNewDeviceModel(int model)
{
    return isOneOfModels(model, {dm_KA13, dm_KA21, dm_KB31, dm_KA11, dm_KA14, dm_KA12, dm_KA11B});
}

// The models whose parameters page has the auto-power-off field (table 1, field 18).
inline bool hasAutoPowerOff(int model)
{
    return isOneOfModels(model, {dm_KB31, dm_KA11});
}

// The models whose older journal reading goes through the named journal commands.
inline bool readsJournalByName(int rowModel)
{
    return isOneOfModels(rowModel, {dm_KL_KA19, dm_KL_KA19_S});
}

} // namespace ka21
