#pragma once
// The request buffer: one whole frame built in place and written in one piece.
#include "core/wire/WireProtocol.h"

#include <QByteArray>
#include <array>
#include <cstdint>

class TSniffer;

class TRequestFrame {
public:
    // Builds SOH LEN SEQ CMD DATA ENQ BCC ETX. The caller has checked the length
    // against wire::maxRequestData. Each byte is also handed to the sniffer's packet
    // part (header, data, footer); the data bytes are collected in `dataText` when
    // the sniffer is Active.
    void build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length, TSniffer& sniffer,
               QByteArray& dataText);
    // A frame of raw bytes, sent as they stand (the first byte shown as header).
    void buildRaw(const uint8_t* data, int length, TSniffer& sniffer);

    const uint8_t* data() const { return fMessage.data(); }
    uint32_t size() const { return fMessage_Position; }
    void clear() { fMessage_Position = 0; }
    // Puts back a frame saved from data() and size().
    void restore(const QByteArray& frame);

private:
    void put_MessageByte(uint8_t b, TSniffer& sniffer);
    void put_MessageWord(uint16_t value, TSniffer& sniffer);
    uint16_t calculate_BCC() const;

    std::array<uint8_t, wire::bufferSize> fMessage{};
    uint32_t fMessage_Position = 0;
};
