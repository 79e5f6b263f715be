#pragma once
// The series codes of the command library and the standard parameter kinds.
#include <cstdint>

// 1 series A, 2 series B, 3 series C; any other value selects no series.
using TSeria = std::uint8_t;
inline constexpr TSeria seriaA = 1;
inline constexpr TSeria seriaB = 2;
inline constexpr TSeria seriaC = 3;

// A standard parameter kind, 0..66; a higher code is no kind.
using TStdParamKind = std::uint8_t;
inline constexpr TStdParamKind lastStdParamKind = 66;
