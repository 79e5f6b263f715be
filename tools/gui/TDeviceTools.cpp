#include "tools/gui/TDeviceTools.h"

#include "shell/gui/TDeviceToolHost.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

void install_DeviceTools()
{
    // One line per tool: register_DeviceTool(kind, maker).
    register_DeviceTool(TDeviceTool::Tallion_KA21, [](const TDeviceToolContext& c) { return new Tfm_Tallion_KA21(c); });
    register_DeviceTool(TDeviceTool::Quillon, [](const TDeviceToolContext& c) { return new Tfm_Quillon(c); });
    register_DeviceTool(TDeviceTool::KB32, [](const TDeviceToolContext& c) { return new TfmKB32(c.dm, c.page); });
}
