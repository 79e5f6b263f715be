#pragma once
// One exchange with the device, owned by the call that runs it: the request frame
// with its sequence byte, built once for all attempts, and what the traffic of
// this call hides. Exchanges that run in between (command 74 first, the
// identification while a link opens) have their own, so nothing of this one needs
// to be set aside and put back.
#include "core/wire/TRequestFrame.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <vector>

// A part of an answer that the traffic shows as '*': `count` characters (-1: all)
// from `from` of answer field `field` as customCommand splits the answer at
// delimitersList, or of the whole answer data when `field` is negative.
struct TAnswerSecret {
    int field = -1;
    int from = 0;
    int count = -1;
};

// What the traffic of one call hides, and the delimiters its answer is split at.
struct TTrafficMasks {
    std::vector<QByteArray> texts; // in the device's code page, wherever they occur
    std::vector<TAnswerSecret> answerParts;
    QStringList answerDelimiters; // the split of answerParts; empty: `delimiters`
    QStringList delimiters;
};

// The masks of an exchange that hides nothing (command 74 sent first, a raw pass-through).
inline const TTrafficMasks noTrafficMasks{};

struct TExchange {
    TPacketFormat format = protocol_Type1;
    uint16_t command = 0;
    uint8_t seq = 0;
    TRequestFrame frame;
    QByteArray requestText; // the request's data as the monitor shows it (taken while it is Active)
    const TTrafficMasks* masks = nullptr; // never null while the exchange runs
};
