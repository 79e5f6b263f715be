#pragma once
// The one owner of the program-wide date, time and number formats that every
// conversion reads (TFormatSettings::global()). They hold the start-up formats from
// the start of the process, so nothing depends on which part is created first; the
// parts that force other formats for a while (the data module's set_FormatSettings,
// the configuration tools, the utility component's file names) put them in force here.
#include "support/TFormatSettings.h"

class TProgramFormats {
public:
    // The program's formats, in force from start-up on and put back after every change
    // of the system's regional settings, which so never takes effect: date separator "-",
    // time separator ":", decimal separator ".", short and long date format "dd.mm.yyyy",
    // short and long time format "hh:mm:ss".
    static TFormatSettings startUp();
    // The formats the devices' dates and numbers are read and written with (the data
    // module's set_FormatSettings, the tools when they are created or shown): the same
    // with the date separator ".".
    static TFormatSettings device();
    // Puts `formats` in force for the whole program.
    static void put_InForce(const TFormatSettings& formats);
};
