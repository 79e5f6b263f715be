#pragma once
// The data module's file traffic log (TFD_Sniffer), made and freed here: its header
// and the core's both name a TSnifferFileFormats, so no source includes the two.
#include <memory>

class TFD_Sniffer;
class TFDMisc;
class TErrContainer;

struct TFD_SnifferDeleter {
    void operator()(TFD_Sniffer* log) const;
};
using TFileTrafficLog = std::unique_ptr<TFD_Sniffer, TFD_SnifferDeleter>;

// The log as the data module stores it: settings file "SnifferSettings" (INI), data
// file "Data" (text), " : " between the row's parts, " -> " and " <- " for the direction.
TFileTrafficLog make_FileTrafficLog(TFDMisc& misc, TErrContainer& errors);
