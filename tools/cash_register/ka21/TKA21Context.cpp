#include "tools/cash_register/ka21/TKA21Context.h"

#include "shell/ModelTraits.h"
#include "shell/TSupportedDevices.h"
#include "shell/Tdm.h"

TKA21Context::TKA21Context(Tdm& d, TToolMessages& m) : dm(d), messages(m), access(d, m) {}

bool TKA21Context::isNewDeviceModel() const
{
    return modelTraits(dm.settings().Model).newDevice;
}

bool TKA21Context::rowModelShowsEmptyPages() const
{
    const TSupportedDevicesRec* row = dm.suported_Devices().row(dm.settings().GlobalIndex);
    return row && modelTraits(row->Device.MODEL).emptyPagesOnly;
}
