#pragma once
// Reads RTF back into rows. A document this program wrote (its generator group
// names the program) comes back with its colours, weights and sizes; any other
// RTF comes back as its plain text, one row per paragraph or line, without
// formatting, pictures, objects or field codes. Bytes that are not RTF at all
// are taken as plain text (UTF-8, or Windows-1251 when they are not UTF-8).
#include "shell/gui/RtfRows.h"

#include <QByteArrayView>

struct TRtfDocument {
    TRtfRows rows;
    bool ownFormat = false; // written by this program: the formatting is kept
};

class TRtfReader {
public:
    static TRtfDocument read(QByteArrayView bytes);
    static bool isRtf(QByteArrayView bytes);
    // Bytes as text: UTF-8, or Windows-1251 when they are not UTF-8.
    static QString plainText(QByteArrayView bytes);
};
