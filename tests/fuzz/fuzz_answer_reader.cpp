// Feeds arbitrary bytes to the answer reader as if they came from a device. The
// first byte picks the packet format and the command; the rest is the answer.
#include "core/wire/TAnswerReader.h"

#include <cstddef>
#include <cstdint>

namespace {

class Bytes final : public TAnswerByteSource {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) { }
    bool readAnswerByte(uint8_t& b) override
    {
        if (pos_ >= size_)
            return false;
        b = data_[pos_++];
        return true;
    }
    void markPart(TSnifferByteCursor) override { }
    void waitByte(uint8_t) override { }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

TAnswerReader reader; // 64 KiB of buffer, made once

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const TPacketFormat format = (data[0] & 1) ? protocol_Type2 : protocol_Type1;
    const uint16_t command = format == protocol_Type2 ? uint16_t(data[0] >> 1) : uint16_t(0x4A);
    Bytes source(data + 1, size - 1);
    const TAnswerFault fault = reader.read(format, command, 0x20, source);
    if (fault == TAnswerFault::none && reader.dataLength() > size)
        __builtin_trap(); // more data than was given
    (void)TAnswerReader::faultCode(fault);
    return 0;
}
