#pragma once
#include <cstdint>

// How a traffic log is written: the link's traffic monitor and the file traffic
// log share the one set of formats.
enum TSnifferFileFormats : std::uint8_t { snif_TXT, snif_CSV, snif_INI };
