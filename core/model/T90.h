#pragma once
#include <QString>

// The plain identification values of command 90.
struct T90 {
    QString deviceName;
    QString firmwareRevision;
    QString firmwareDate;
    QString firmwareTime;
    QString checkSum;
    QString softwareSwitches;
    QString serialNumber;
    QString fiscalMemoryNumber;
};
