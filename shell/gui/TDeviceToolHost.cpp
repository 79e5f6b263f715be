#include "shell/gui/TDeviceToolHost.h"

#include <map>

namespace {

std::map<TDeviceTool, TDeviceToolMaker>& makers()
{
    static std::map<TDeviceTool, TDeviceToolMaker> registered;
    return registered;
}

} // namespace

void register_DeviceTool(TDeviceTool kind, TDeviceToolMaker maker)
{
    if (maker)
        makers()[kind] = std::move(maker);
    else
        makers().erase(kind);
}

const TDeviceToolMaker* deviceToolMaker(TDeviceTool kind)
{
    const auto it = makers().find(kind);
    return it == makers().end() ? nullptr : &it->second;
}
