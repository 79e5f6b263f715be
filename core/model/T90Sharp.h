#pragma once
#include <QString>

// The extended ("#") identification values of command 90.
struct T90Sharp {
    QString DTP;
    QString CCC;
    QString NNNNNN;
    QString DD;
    QString OMV;
    QString OBV;
    QString IBV;
    QString SN;
    QString HV;
    QString BLV;
};
