#pragma once
#include "tests/sim/SimTypes.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace sim {

// Assembles request frames from the bytes of a link, one byte at a time.
// Bytes before SOH are skipped; LEN alone bounds the data, so control bytes
// inside the data travel as they are. The buffer never grows past the longest
// frame LEN can describe.
class SimRequestReader {
public:
    explicit SimRequestReader(PacketFormat format = PacketFormat::Type1);

    // Takes effect from the next frame; a frame under way keeps its format.
    void setFormat(PacketFormat format);

    // One byte from the link; a value when a frame ended, accepted or not.
    std::optional<SimRequest> feed(std::uint8_t byte);

    bool inFrame() const { return !buffer_.isEmpty(); }
    // Ends a frame that stopped half-way; its bytes come back as a rejected request.
    std::optional<SimRequest> abandon();
    std::uint64_t skippedBytes() const { return skipped_; }

private:
    std::optional<SimRequest> checkLen();
    SimRequest finish();
    QString trailerProblem(int enqAt) const;
    SimRequest reject(const QString& problem);
    int lenSize() const { return active_ == PacketFormat::Type1 ? 1 : 4; }

    PacketFormat next_;
    PacketFormat active_;
    QByteArray buffer_;
    int expected_ = 0; // whole frame size, once LEN is read
    std::uint64_t skipped_ = 0;
};

} // namespace sim
