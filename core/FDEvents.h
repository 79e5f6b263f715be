#pragma once
// Events of the device core. Each is checked for a target before it fires.
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>

class TFiscalDevice;

// One traffic row: hex parts, text, date-time stamp, attempt number and command.
using TCommunicationEvent =
    std::function<void(TFiscalDevice* Sender, bool success, qint64 ID, const QString& repeatIndex,
                       const QString& hexPacketHeader, const QString& hexPacketData, const QString& hexPacketFooter,
                       const QString& textValue, const QString& dateTimeValue, const QString& command)>;

// The byte the device sent while the core waited: 0x16 (busy) or 0x15 (NAK).
using TWaitEvent = std::function<void(TFiscalDevice* Sender, uint8_t waitMessage)>;

// The status bytes of an answer were stored.
using TStatusChangeEvent = std::function<void(TFiscalDevice* Sender)>;

class QObject;

// Progress of a long operation (a transfer, a report): its size, the amount done
// so far, and its end.
using TProgress_StartEvent = std::function<void(QObject* Sender, qint64 MaxValue)>;
using TProgress_NewValueEvent = std::function<void(QObject* Sender, qint64 CurrentValue)>;
using TProgress_EndEvent = std::function<void(QObject* Sender)>;
