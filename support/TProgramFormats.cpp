#include "support/TProgramFormats.h"

TFormatSettings TProgramFormats::startUp()
{
    TFormatSettings f = device();
    f.DateSeparator = u'-';
    return f;
}

TFormatSettings TProgramFormats::device()
{
    TFormatSettings f;
    f.DateSeparator = u'.';
    f.TimeSeparator = u':';
    f.DecimalSeparator = u'.';
    f.ShortDateFormat = f.LongDateFormat = QStringLiteral("dd.mm.yyyy");
    f.ShortTimeFormat = f.LongTimeFormat = QStringLiteral("hh:mm:ss");
    return f;
}

void TProgramFormats::put_InForce(const TFormatSettings& formats)
{
    TFormatSettings::inForce() = formats;
}
