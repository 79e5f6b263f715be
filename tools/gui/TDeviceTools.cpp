#include "tools/gui/TDeviceTools.h"

#include "shell/gui/TDeviceToolHost.h"

void install_DeviceTools()
{
    // One line per tool: register_DeviceTool(kind, maker).
}
