#include "descriptions/series/StdBitDescriptions.h"

QString get_StdBitDescription(TSeria series, int byteIndex, int bitIndex, int languageIndex)
{
    switch (series) {
    case seriaA:
        return get_StdBitDescription_A(byteIndex, bitIndex, languageIndex);
    case seriaB:
        return get_StdBitDescription_B(byteIndex, bitIndex, languageIndex);
    case seriaC:
        return get_StdBitDescription_C(byteIndex, bitIndex, languageIndex);
    default:
        return {};
    }
}

QString get_StdBitDescription_A(int, int, int)
{
    return {};
}

QString get_StdBitDescription_B(int, int, int)
{
    return {};
}

QString get_StdBitDescription_C(int, int, int languageIndex)
{
    if (languageIndex != 0 && languageIndex != 1)
        return QStringLiteral("Unknown language description.");
    return {};
}

void init_sBytesInUse(TSeria, TFiscalDevice&, int)
{
}

void init_sBytesChecking(TSeria, TFiscalDevice&, int)
{
}
