#pragma once
#include "tests/sim/SimTypes.h"

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <optional>

namespace sim {

// Assembles request frames from the bytes of a link, one byte at a time.
// Bytes before SOH are skipped; LEN alone bounds the data, so control bytes
// inside the data travel as they are. The buffer never grows past the longest
// frame LEN can describe. A rejected frame ends at the next SOH inside it, and
// reading goes on from there: a cut frame sent at once before a good one does
// not swallow the good one.
class SimRequestReader {
public:
    explicit SimRequestReader(PacketFormat format = PacketFormat::Type1);

    // Takes effect from the next frame; a frame under way keeps its format.
    void setFormat(PacketFormat format);

    // One byte from the link; a value when a frame ended, accepted or not.
    std::optional<SimRequest> feed(std::uint8_t byte);
    // A further frame the last feed or abandon ended (one found again in a
    // rejected frame's bytes); take them all after each call.
    std::optional<SimRequest> takeFurther();

    bool inFrame() const { return !buffer_.isEmpty(); }
    // Ends a frame that stopped half-way; its bytes up to the next SOH come back as
    // a rejected request, and reading goes on from that SOH.
    std::optional<SimRequest> abandon();
    std::uint64_t skippedBytes() const { return skipped_; }

private:
    void read(QByteArray input);
    QByteArray ended(SimRequest r);
    std::optional<SimRequest> step(std::uint8_t byte);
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
    std::deque<SimRequest> further_;
};

} // namespace sim
