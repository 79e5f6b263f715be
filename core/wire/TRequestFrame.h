#pragma once
// The request buffer: one whole frame built in place and written in one piece.
#include "core/wire/WireProtocol.h"

#include <QByteArray>
#include <QVarLengthArray>
#include <cstdint>

class TSniffer;

class TRequestFrame {
public:
    // Builds SOH LEN SEQ CMD DATA ENQ BCC ETX. The caller has checked the length
    // against wire::maxRequestData.
    void build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length);
    // The same, each byte also handed to the sniffer's packet part (header, data,
    // footer); the data bytes are collected in `dataText` when the sniffer is Active.
    void build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length, TSniffer& sniffer,
               QByteArray& dataText);
    // A frame of raw bytes, sent as they stand (the first byte shown as header).
    void buildRaw(const uint8_t* data, int length);

    // Hands every byte of the frame to the sniffer's packet parts, as building did.
    void feed(TSniffer& sniffer) const;

    const uint8_t* data() const { return fMessage.data(); }
    uint32_t size() const { return uint32_t(fMessage.size()); }
    void clear() { fMessage.clear(); }

private:
    void put_MessageByte(uint8_t b) { fMessage.push_back(b); }
    void put_MessageWord(uint16_t value);
    uint16_t calculate_BCC() const;

    // Held inline up to a usual request's size, so an exchange allocates nothing for it.
    QVarLengthArray<uint8_t, 256> fMessage;
    uint32_t fHeaderLength = 0; // SOH LEN SEQ CMD
    uint32_t fDataLength = 0;
};
