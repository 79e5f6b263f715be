#pragma once
// Status-bit texts of series A, B and C (Bulgarian and English) and the series-C
// tables of bits in use and error levels.
#include "descriptions/series/TSeria.h"

#include <QString>

class TFiscalDevice;

// The text of one status bit: language 0 Bulgarian, 1 English. Series 0 and codes
// above 3 give the empty text; each series applies its own reader below.
QString get_StdBitDescription(TSeria series, int byteIndex, int bitIndex, int languageIndex);
// Series A and B: language 1 is English, every other index Bulgarian; bytes 0..5.
QString get_StdBitDescription_A(int byteIndex, int bitIndex, int languageIndex);
QString get_StdBitDescription_B(int byteIndex, int bitIndex, int languageIndex);
// Series C: 0 Bulgarian, 1 English, any other index "Unknown language description.";
// bytes 0..7.
QString get_StdBitDescription_C(int byteIndex, int bitIndex, int languageIndex);

// Series C only (other series change nothing): marks the bits of one status byte
// that are in use, and sets their error flags at the four checking levels, in the
// bound core's status table. Bits the tables do not list are left alone.
void init_sBytesInUse(TSeria series, TFiscalDevice& core, int byteIndex);
void init_sBytesChecking(TSeria series, TFiscalDevice& core, int byteIndex);
