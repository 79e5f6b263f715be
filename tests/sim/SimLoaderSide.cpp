/*
 * Plays the device end of firmware uploads, memory read-back and logo rows. The constructor hooks
 * answer() and observe() into the simulator: answer() picks a protocol by command number and
 * builds the reply data, and observe() then counts bytes and arms a pending refusal. Both upload
 * protocols fill one receive buffer, which becomes the committed image on an explicit commit. The
 * private answer builders expect mutex_ to be held by answer().
 */
#include "tests/sim/SimLoaderSide.h"

#include <cctype>

namespace sim {

namespace {

QByteArray hexNumber(std::uint32_t value)
{
    return QByteArray::number(value, 16).toUpper();
}

} // namespace

// Both callbacks capture this, so the simulator must outlive the object, whose destructor takes
// them out again.
SimLoaderSide::SimLoaderSide(FiscalSimulator& simulator, Settings settings)
    : simulator_(simulator), settings_(std::move(settings))
{
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
    simulator_.setObserver([this](const SimRequest& request, const QByteArray& reply) { observe(request, reply); });
}

SimLoaderSide::~SimLoaderSide()
{
    simulator_.setHandler({});
    simulator_.setObserver({});
}

void SimLoaderSide::setSettings(const Settings& settings)
{
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

void SimLoaderSide::setMemory(const QByteArray& memory)
{
    std::lock_guard lock(mutex_);
    memory_ = memory;
}

std::vector<QByteArray> SimLoaderSide::uploadRequests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

QByteArray SimLoaderSide::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

QByteArray SimLoaderSide::committed() const
{
    std::lock_guard lock(mutex_);
    return committed_;
}

int SimLoaderSide::commits() const
{
    std::lock_guard lock(mutex_);
    return commits_;
}

std::map<int, QByteArray> SimLoaderSide::logoRows() const
{
    std::lock_guard lock(mutex_);
    return logoRows_;
}

std::size_t SimLoaderSide::wireBytes() const
{
    std::lock_guard lock(mutex_);
    return wireBytes_;
}

// Keeps the settings and the memory image, so the same setup can serve another run.
void SimLoaderSide::clear()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
    received_.clear();
    committed_.clear();
    commits_ = 0;
    sum_ = 0;
    checksumRequests_ = 0;
    logoRows_.clear();
    wireBytes_ = 0;
    refusing_ = false;
}

std::optional<QByteArray> SimLoaderSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    if (settings_.uploadCommands.count(cmd)) {
        requests_.push_back(data);
        return upload(data);
    }
    if (cmd == settings_.readCommand)
        return readBack(data);
    if (cmd == settings_.logoRowCommand)
        return logoRow(data);
    return std::nullopt;
}

QByteArray SimLoaderSide::upload(QByteArray text)
{
    if (text.endsWith('\t'))
        text.chop(1);
    if (text.startsWith("S,") || text.startsWith("N,") || text.startsWith("E,")) {
        if (text.startsWith("S,"))
            received_.clear();
        if (text.startsWith("E,")) {
            committed_ = received_;
            ++commits_;
        } else {
            // The payload of "S," is added here too, after the buffer was emptied; that of "E," is
            // ignored.
            received_ += QByteArray::fromBase64(text.mid(2));
        }
        return "P";
    }
    // The control words consist of Base64 letters, so they are compared before the text is decoded
    // as a block.
    if (text == "START") {
        received_.clear();
        sum_ = 0;
        checksumRequests_ = 0;
        return checksumAnswer(true);
    }
    if (text == "STOPP")
        return checksumAnswer(true);
    if (text == "UPDATE") {
        committed_ = received_;
        ++commits_;
        return checksumAnswer(false);
    }
    // Decoding is strict here, and a bad block is answered before the buffer, the sum or the
    // request counter changes.
    const auto block = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!block)
        return failure(-101004);
    received_ += *block;
    // char may be signed; without the cast a byte 0xFF would lower the sum by 1 instead of adding
    // 255.
    for (const char b : *block)
        sum_ += std::uint8_t(b);
    return checksumAnswer(true);
}

QByteArray SimLoaderSide::checksumAnswer(bool withSum)
{
    const QByteArray& d = settings_.fieldDelimiter;
    QByteArray a = (settings_.style == Style::pf ? QByteArray("P") : QByteArray("0")) + d;
    // START resets the counter, so START is request 0 and the first good block request 1. With a
    // true sum of 0x1A0 the wrong answer reads 19F; at START the unsigned 0 wraps to FFFFFFFF.
    const bool wrong = checksumRequests_++ == settings_.wrongSumAt;
    if (withSum)
        a += (settings_.sumText.isEmpty() ? hexNumber(wrong ? sum_ - 1 : sum_) : settings_.sumText) + d;
    return a;
}

QByteArray SimLoaderSide::failure(int code) const
{
    const QByteArray& d = settings_.fieldDelimiter;
    if (settings_.style == Style::pf)
        return "F" + d + QByteArray::number(code) + d;
    return QByteArray::number(code) + d;
}

QByteArray SimLoaderSide::readBack(const QByteArray& text) const
{
    const QByteArray& r = settings_.readDelimiter;
    const QByteArray ok = settings_.style == Style::pf ? QByteArray("P") : QByteArray("0");
    const qsizetype at = text.indexOf(r);
    bool good = false;
    // The address is hexadecimal, the count decimal: address 00010 with count 16 asks for bytes 16
    // to 31 and needs an image of at least 32 bytes. Without a delimiter, left(-1) returns the
    // whole text, hence the check on at.
    const qint64 address = text.left(at).toLongLong(&good, 16);
    good = good && at > 0;
    QByteArray countText = text.mid(at + r.size());
    while (!countText.isEmpty() && !std::isdigit(std::uint8_t(countText.back())))
        countText.chop(1);
    bool countGood = false;
    const qint64 count = countText.toLongLong(&countGood, 10);
    // failure() writes the upload delimiter, so it is swapped for the read-back one.
    if (!good || !countGood || address < 0 || count < 0)
        return failure(-101004).replace(settings_.fieldDelimiter, r);
    if (count == 0)
        return ok + r + QByteArray::number(memory_.size()) + r;
    if (address + count > memory_.size()) {
        if (settings_.style == Style::pf)
            return "F" + r + QByteArray::number(settings_.endCode) + r;
        return QByteArray::number(settings_.endCode) + r;
    }
    return ok + r + memory_.mid(address, count).toHex().toUpper() + r;
}

QByteArray SimLoaderSide::logoRow(const QByteArray& text)
{
    const qsizetype comma = text.indexOf(',');
    bool good = false;
    const int row = text.left(comma).toInt(&good);
    if (good && comma > 0)
        logoRows_[row] = text.mid(comma + 1);
    // Armed one row early, as the fault must be in place before the refused request arrives: with
    // refuseLogoRow 5, row 4 is still stored and acknowledged.
    if (good && row + 1 == settings_.refuseLogoRow)
        refusing_ = true; // from the next request on
    return settings_.style == Style::pf ? QByteArray("P") : QByteArray("0") + settings_.fieldDelimiter;
}

// Runs after the answer was sent and before the next request is read, so faults
// set here reach exactly the next answer.
void SimLoaderSide::observe(const SimRequest& request, const QByteArray& reply)
{
    bool refuse = false;
    {
        std::lock_guard lock(mutex_);
        wireBytes_ += std::size_t(request.raw.size() + reply.size());
        // Taken and reset under the lock, so each arming sets the fault once.
        refuse = refusing_;
        refusing_ = false;
    }
    if (refuse) {
        SimFaults nak;
        nak.nak = true;
        simulator_.setFaults(nak, -1);
    }
}

} // namespace sim
