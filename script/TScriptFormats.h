#pragma once
// The script's own number and date formats and the conversions that use them.
// A script's format statements change these only, so the rest of the program
// keeps the formats it had (a tool that formats amounts after a script that set
// "," as the decimal separator still writes "."). Date-times are wall-clock
// values (no time zone, no daylight-saving gaps).
#include "support/TFormatSettings.h"

#include <QDateTime>
#include <QString>

class TScriptFormats {
public:
    TFormatSettings settings;

    // A decimal integer with an optional sign, leading blanks allowed; false
    // when the text is not one or does not fit 32 bits.
    static bool toInt(const QString& text, int& value);
    // A real number with the decimal separator of the settings (blanks around allowed).
    bool toReal(const QString& text, double& value) const;
    // Fifteen significant digits, the decimal separator of the settings.
    QString fromReal(double value) const;
    // A date, a date and a time, or a time alone, in the order of the short
    // date format and with the date and time separators of the settings.
    bool toDateTime(const QString& text, QDateTime& value) const;
    // The short date, a blank and the long time (no time at midnight).
    QString fromDateTime(const QDateTime& value) const;
};
