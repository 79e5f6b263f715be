#pragma once
// The rows the traffic handlers write into the log panes: the readable row and the
// hexadecimal row of one request or answer, built from the link's traffic monitor
// and the event's stamp, and the bytes the device sends while it is busy.
#include "core/CoreTypes.h"
#include "shell/TLogOptions.h"

#include <QString>
#include <QtGlobal>
#include <cstdint>

class TLogPane;
class TSniffer;
class TErrContainer;

// What a row takes of the traffic event; the texts come from the monitor.
struct TRowStamp {
    bool success = true;
    qint64 ID = 0;
    QString repeatIndex;
    QString dateTimeValue;
    QString command;
};

class TTrafficRowWriter {
public:
    explicit TTrafficRowWriter(const TLogOptions& options) : options_(options) { }

    // The readable row. For an answer of the TAB-framed format with a header, a
    // negative code in front of the first TAB gets its text from `errorTexts`.
    void write_HumanRow(TLogPane& pane, const TSniffer& monitor, TDataDirection direction, const TRowStamp& stamp,
                        TPacketFormat format, const TErrContainer* errorTexts) const;
    void write_HexRow(TLogPane& pane, const TSniffer& monitor, TDataDirection direction, const TRowStamp& stamp) const;

    // One wait byte: sixteen stand on a line, and an empty line follows every sixth
    // line. True when the caller should let pending window messages run.
    bool write_WaitByte(TLogPane& hexPane, const TSniffer& monitor, uint8_t waitByte);
    void reset_WaitCounters();

private:
    enum class Pane { Human, Hex };
    void write_Header(TLogPane& pane, Pane kind, const TSniffer& monitor, TDataDirection direction,
                      const TRowStamp& stamp) const;
    void write_Part(TLogPane& pane, const QString& text, int color, bool separator) const;
    void write_Packet(TLogPane& pane, const TSniffer& monitor, TDataDirection direction, int edgeColor) const;

    const TLogOptions& options_;
    int countSYN_ = 0;
    int countAppMess_ = 0;
};
