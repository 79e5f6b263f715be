#pragma once
// Result codes the engine raises (stand-in until the shared header is on main).
namespace rc {
inline constexpr int Ok = 0;
inline constexpr int GeneralError = -1;
inline constexpr int InvalidParameter = -9;
inline constexpr int OutputNotInteger = -10521;
inline constexpr int MissingOutput = -10524;
inline constexpr int ScriptParseError = -33008;
inline constexpr int ScriptEmpty = -33009;
inline constexpr int ScriptInterrupted = -33010;
inline constexpr int ScriptInvalidParamValue = -33012;
inline constexpr int ScriptNoFiscalDevice = -33013;
inline constexpr int ScriptNoMisc = -33014;
inline constexpr int AnswerIndexOutOfRange = -33015;
} // namespace rc
