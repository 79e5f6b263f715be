/*
 * Plain data holders without behaviour, whose fields all start false, zero or empty, so a new
 * record can be read before anything fills it. Texts mostly come in pairs, one for each direction
 * of the traffic, and colours are kept as plain integers beside them.
 */
#pragma once
// Records of the link traffic monitor: header values, full rows, packet parts, colours.
#include "core/CoreTypes.h"

#include <QString>
#include <QtGlobal>

struct TSnifferValueRec {
    bool addToHeader = false;
    bool addDescriptionToHeader = false;
    QString headerDescription;
    QString toDeviceValue;
    QString fromDeviceValue;
    int cColor = 0;
};

// Has the same header fields as TSnifferValueRec, but one 64-bit number in place of the two
// direction texts.
struct TSnifferUIDRec {
    bool addToHeader = false;
    bool addDescriptionToHeader = false;
    QString headerDescription;
    qint64 Value = 0;
    int cColor = 0;
};

struct TSnifferValues {
    TSnifferValueRec cRepeatIndex;
    TSnifferValueRec cCommand;
    TSnifferValueRec cDateTime;
    TSnifferValueRec cType;
    TSnifferValueRec cHEX;
    TSnifferValueRec cText;
};

struct TSnifferFull {
    QString hex_ToDeviceRow;
    QString hex_FromDeviceRow;
    QString text_ToDeviceRow;
    QString text_FromDeviceRow;
};

struct TPacketValueRec {
    QString toDeviceValue;
    QString fromDevceValue;
    int color = 0;
};

// Each part carries its own colour; the three colours here stand apart from those.
struct THexPacket {
    TPacketValueRec header;
    TPacketValueRec data;
    TPacketValueRec footer;
    int errorColor = 0;
    int reqwestColor = 0;
    int answerColor = 0;
};

// Gathers in one flat record the colours that the other records hold singly.
struct TMyColors {
    int hexPacket_HeaderColor = 0;
    int hexPacket_DataColor = 0;
    int hexPacket_FooterColor = 0;
    int hexPacket_ErrorColor = 0;
    int hexPacket_ReqwestColor = 0;
    int hexPacket_AnswerColor = 0;
    int values_cTextColor = 0;
    int values_cHEXColor = 0;
    int values_cTypeColor = 0;
    int values_cDateTimeColor = 0;
    int values_cCommandColor = 0;
    int values_cRepeatIndexColor = 0;
    int unicID_Color = 0;
};
