#pragma once
// The result codes the shell raises, by name.
#if __has_include("support/ResultCodes.h")
#include "support/ResultCodes.h"
#else
namespace rc {
inline constexpr int Ok = 0;
inline constexpr int GeneralError = -1;
inline constexpr int Timeout = -6;
inline constexpr int MissingOutput = -10524;
inline constexpr int CommandNotFoundByName = -10526;
inline constexpr int DeviceNotConnected = -33022;
inline constexpr int DeviceConnected = -33023;
inline constexpr int UnknownDeviceModel = -33025;
inline constexpr int TransportNotSupported = -33026;
inline constexpr int CommandNotFound = -33038;
inline constexpr int NoInputParams = -33040;
inline constexpr int ParamNotFound = -33041;
inline constexpr int NoOutputParams = -33042;
} // namespace rc
#endif
