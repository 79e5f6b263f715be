/*
 * Turns single link bytes into finished requests. feed and abandon both go through read, which
 * hands each byte to step; step fills buffer_, checkLen sets the frame size once LEN is in, and
 * finish or reject empties buffer_ and yields a request. ended queues it in further_, and
 * takeFurther gives the queue out oldest first, so one call can end several frames yet return one.
 */
#include "tests/sim/SimRequestReader.h"
#include "tests/sim/SimFrame.h"

namespace sim {

SimRequestReader::SimRequestReader(PacketFormat format) : next_(format), active_(format)
{
}

void SimRequestReader::setFormat(PacketFormat format)
{
    next_ = format;
}

std::optional<SimRequest> SimRequestReader::feed(std::uint8_t byte)
{
    read(QByteArray(1, char(byte)));
    return takeFurther();
}

// Reads `input`; a rejected frame ends at the next SOH inside it, and its bytes
// from there are read again before the rest of the input.
void SimRequestReader::read(QByteArray input)
{
    // Each reread has lost at least the leading SOH of the rejected frame, so the loop ends even
    // when several rejections follow each other.
    while (!input.isEmpty()) {
        QByteArray again;
        for (qsizetype i = 0; i < input.size() && again.isEmpty(); ++i) {
            if (std::optional<SimRequest> r = step(static_cast<std::uint8_t>(input[i])))
                again = ended(std::move(*r)) + input.mid(i + 1);
        }
        input = again;
    }
}

// Keeps a frame that ended; for a rejected one gives its bytes from the next SOH on.
QByteArray SimRequestReader::ended(SimRequest r)
{
    // The search starts at 1 because raw[0] is the frame's own SOH. An accepted frame is not
    // split, so 0x01 inside its data is kept.
    const qsizetype nextSoh = r.accepted ? -1 : r.raw.indexOf(char(SOH), 1);
    QByteArray again;
    if (nextSoh > 0) {
        again = r.raw.mid(nextSoh);
        r.raw.truncate(nextSoh);
    }
    further_.push_back(std::move(r));
    return again;
}

std::optional<SimRequest> SimRequestReader::takeFurther()
{
    if (further_.empty())
        return std::nullopt;
    SimRequest r = std::move(further_.front());
    further_.pop_front();
    return r;
}

std::optional<SimRequest> SimRequestReader::step(std::uint8_t byte)
{
    if (buffer_.isEmpty()) {
        if (byte != SOH) {
            ++skipped_;
            return std::nullopt;
        }
        // Latched here because lenSize() and the offsets in finish depend on active_; a change in
        // mid-frame would shift them.
        active_ = next_;
        expected_ = 0;
    }
    buffer_.append(char(byte));
    // expected_ stays 0 until LEN is complete: after 2 bytes for Type1, after 5 for Type2.
    if (expected_ == 0) {
        if (buffer_.size() == 1 + lenSize())
            return checkLen();
        return std::nullopt;
    }
    if (buffer_.size() == expected_)
        return finish();
    return std::nullopt;
}

std::optional<SimRequest> SimRequestReader::checkLen()
{
    std::uint16_t len = 0;
    if (active_ == PacketFormat::Type1)
        len = static_cast<std::uint8_t>(buffer_[1]);
    else if (!frame::readNibbleWord(buffer_.constData() + 1, len))
        return reject(QStringLiteral("LEN is not a nibble word"));
    const int base = frame::requestLenBase(active_);
    if (len < base)
        return reject(QStringLiteral("LEN 0x%1 below the frame's own bytes").arg(len, 0, 16));
    // A LEN equal to base leaves only the overhead, so finish gets a dataSize of 0.
    expected_ = len - base + frame::requestOverhead(active_);
    return std::nullopt;
}

SimRequest SimRequestReader::finish()
{
    const int cmdSize = lenSize();
    // Gives 4 for Type1 (1 + 1 + 1 + 1) and 10 for Type2 (1 + 4 + 1 + 4).
    const int dataStart = 1 + lenSize() + 1 + cmdSize;
    const int dataSize = expected_ - frame::requestOverhead(active_);
    const int enqAt = dataStart + dataSize;

    SimRequest r;
    r.raw = buffer_;
    r.seq = static_cast<std::uint8_t>(buffer_[1 + lenSize()]);
    const char* cmdBytes = buffer_.constData() + 2 + lenSize();
    if (active_ == PacketFormat::Type1)
        r.cmd = static_cast<std::uint8_t>(cmdBytes[0]);
    else if (!frame::readNibbleWord(cmdBytes, r.cmd))
        r.problem = QStringLiteral("CMD is not a nibble word");
    r.data = buffer_.mid(dataStart, dataSize);

    if (r.problem.isEmpty())
        r.problem = trailerProblem(enqAt);
    r.accepted = r.problem.isEmpty();
    // Cleared only after trailerProblem, which still reads buffer_.
    buffer_.clear();
    expected_ = 0;
    return r;
}

QString SimRequestReader::trailerProblem(int enqAt) const
{
    std::uint16_t bcc = 0;
    if (static_cast<std::uint8_t>(buffer_[enqAt]) != ENQ)
        return QStringLiteral("ENQ missing after the data");
    if (!frame::readNibbleWord(buffer_.constData() + enqAt + 1, bcc))
        return QStringLiteral("BCC is not a nibble word");
    // mid(1, enqAt) takes indexes 1 to enqAt, so the sum covers LEN through ENQ without SOH, BCC
    // and ETX.
    if (bcc != frame::sum16(buffer_.mid(1, enqAt)))
        return QStringLiteral("wrong checksum");
    if (static_cast<std::uint8_t>(buffer_.back()) != ETX)
        return QStringLiteral("ETX missing");
    return {};
}

SimRequest SimRequestReader::reject(const QString& problem)
{
    SimRequest r;
    r.raw = buffer_;
    r.problem = problem;
    buffer_.clear();
    expected_ = 0;
    return r;
}

std::optional<SimRequest> SimRequestReader::abandon()
{
    if (buffer_.isEmpty())
        return std::nullopt;
    // Reading the rest again may open a new frame, so inFrame() can still be true afterwards.
    read(ended(reject(QStringLiteral("incomplete frame"))));
    return takeFurther();
}

} // namespace sim
