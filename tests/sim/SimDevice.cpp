/*
 * Works out what the simulated device sends back for a request, from settings that a test changes
 * through the setters. reply() drives it: answerData() finds the DATA (handler first, then fixed
 * answer, then built-in default), takeFaults() uses up one faulted answer, and the frame is built
 * from that data, the status bytes and the request's sequence number and command. The settings
 * share mutex_, which is released while the handler runs, so a handler can call the setters.
 */
#include "tests/sim/SimDevice.h"
#include "tests/sim/SimFrame.h"

#include <QDateTime>
#include <QtGlobal>
#include <exception>
#include <utility>
#include <vector>

namespace sim {

namespace {

// Format 2 answers lead with the device's result code and end every field with TAB.
QByteArray joinFields(PacketFormat format, const std::vector<QByteArray>& fields)
{
    // Fields a and b become "a,b" here; the other format gives "0", TAB, "a", TAB, "b", TAB.
    if (format == PacketFormat::Type1) {
        QByteArray out;
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += (i ? "," : "") + fields[i];
        return out;
    }
    QByteArray out = "0\t";
    for (const QByteArray& f : fields)
        out += f + '\t';
    return out;
}

QByteArray deviceNameOf(PacketFormat format, const SimIdentification& id)
{
    if (!id.deviceName.isEmpty())
        return id.deviceName;
    return format == PacketFormat::Type1 ? QByteArray("KC-49") : QByteArray("KB-32X");
}

QByteArray identificationData(PacketFormat format, const SimIdentification& id, bool extended)
{
    const QByteArray name = deviceNameOf(format, id);
    if (extended)
        return joinFields(format, {id.DTP, id.CCC, name, id.DD, id.OMV, id.OBV, id.IBV, id.SN, id.HV, id.BLV});
    // Type1 packs revision, date and time into one field parted by spaces, so six fields go out
    // where the other format sends eight.
    if (format == PacketFormat::Type1) {
        // name "," revision " " date " " time "," checksum "," switches "," serial "," memory
        return joinFields(format,
                          {name, id.firmwareRevision + ' ' + id.firmwareDate + ' ' + id.firmwareTime, id.checkSum,
                           id.softwareSwitches, id.serialNumber, id.fiscalMemoryNumber});
    }
    return joinFields(format,
                      {name, id.firmwareRevision, id.firmwareDate, id.firmwareTime, id.checkSum, id.softwareSwitches,
                       id.serialNumber, id.fiscalMemoryNumber});
}

// The status bytes as the device sends them: padded with 0 or cut to the
// format's count, bit 7 set unless they go as given.
QByteArray statusAsSent(PacketFormat format, const QByteArray& given, StatusBit7 bit7)
{
    const int count = frame::statusCount(format);
    QByteArray status = given.left(count);
    // left() has already cut a longer array, so the number of bytes to add is zero or more.
    status.append(count - status.size(), '\0');
    if (bit7 == StatusBit7::Set) {
        for (char& c : status)
            c = char(static_cast<std::uint8_t>(c) | 0x80);
    }
    return status;
}

// The sequence number that follows seq. 0x7F is followed by 0x20 in Type1 but by 0x80 in the other
// format, which wraps to 0x20 after 0xFF.
std::uint8_t nextSeq(PacketFormat format, std::uint8_t seq)
{
    const std::uint8_t top = format == PacketFormat::Type1 ? 0x7F : 0xFF;
    return seq >= top ? 0x20 : std::uint8_t(seq + 1);
}

} // namespace

void SimDevice::setFormat(PacketFormat format)
{
    std::lock_guard lock(mutex_);
    format_ = format;
}

PacketFormat SimDevice::format() const
{
    std::lock_guard lock(mutex_);
    return format_;
}

void SimDevice::setStatusBytes(const QByteArray& bytes, StatusBit7 bit7)
{
    std::lock_guard lock(mutex_);
    status_ = bytes;
    statusBit7_ = bit7;
}

// Kept until cleared; a second call for the same command replaces the first. The handler, if it
// answers the command, takes precedence.
void SimDevice::setAnswer(std::uint16_t cmd, const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    answers_[cmd] = data;
}

void SimDevice::clearAnswer(std::uint16_t cmd)
{
    std::lock_guard lock(mutex_);
    answers_.erase(cmd);
}

void SimDevice::clearAnswers()
{
    std::lock_guard lock(mutex_);
    answers_.clear();
}

void SimDevice::setHandler(Handler handler)
{
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void SimDevice::setDeviceName(const QByteArray& name)
{
    std::lock_guard lock(mutex_);
    id_.deviceName = name;
}

void SimDevice::setIdentification(const SimIdentification& id)
{
    std::lock_guard lock(mutex_);
    id_ = id;
}

SimIdentification SimDevice::identification() const
{
    std::lock_guard lock(mutex_);
    return id_;
}

void SimDevice::setFrameTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(mutex_);
    frameTimeout_ = timeout;
}

std::chrono::milliseconds SimDevice::frameTimeout() const
{
    std::lock_guard lock(mutex_);
    return frameTimeout_;
}

// A positive count faults that many replies, a negative one lasts until cleared, and 0 turns
// faults off whatever the first argument holds.
void SimDevice::setFaults(const SimFaults& faults, int answers)
{
    std::lock_guard lock(mutex_);
    faults_ = faults;
    faultAnswers_ = answers;
}

void SimDevice::clearFaults()
{
    // setFaults() locks mutex_ itself, so it must not be held here.
    setFaults(SimFaults{}, 0);
}

SimFaults SimDevice::takeFaults()
{
    std::lock_guard lock(mutex_);
    SimFaults taken;
    if (faultAnswers_ == 0)
        return taken;
    // With a count of 2 the first call returns a copy and leaves 1; the second reaches 0, hands
    // the setting out and resets it. A negative count is not decremented.
    if (faultAnswers_ > 0 && --faultAnswers_ == 0)
        taken = std::exchange(faults_, SimFaults{});
    else
        taken = faults_;
    return taken;
}

// Takes no lock and reads nothing but its arguments, so answerData() can call it while holding
// mutex_.
QByteArray SimDevice::defaultData(PacketFormat format, std::uint16_t cmd, const QByteArray& requestData,
                                  const SimIdentification& id)
{
    if (cmd == 90)
        return identificationData(format, id, requestData.startsWith('#'));
    // The TAB-framed device's clock: DD-MM-YY hh:mm:ss, the computer's local time.
    if (cmd == 62 && format == PacketFormat::Type2)
        return joinFields(format, {QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yy HH:mm:ss")).toLatin1()});
    // Type1 can send empty DATA, while the other format still needs its leading result code.
    return format == PacketFormat::Type1 ? QByteArray() : QByteArray("0\t");
}

QByteArray SimDevice::answerData(const SimRequest& request)
{
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        handler = handler_;
    }
    // Called without the lock, so a handler may change the device's settings.
    if (handler) {
        try {
            // An empty optional passes the command on to the fixed and default answers; an empty
            // QByteArray is itself an answer.
            if (std::optional<QByteArray> data = handler(request.cmd, request.data))
                return *data;
        } catch (const std::exception& e) {
            // A failing test handler must not take the simulator's thread down.
            qWarning("simulator: the handler of command %u failed: %s", request.cmd, e.what());
        }
    }
    std::lock_guard lock(mutex_);
    if (auto it = answers_.find(request.cmd); it != answers_.end())
        return it->second;
    return defaultData(format_, request.cmd, request.data, id_);
}

SimDevice::Reply SimDevice::reply(const SimRequest& request)
{
    Reply r;
    const QByteArray data = answerData(request); // first: a handler may fault its own answer
    r.faults = takeFaults();
    if (r.faults.rawAnswer) {
        // Raw bytes bypass the frame builder, so the sequence, command and checksum faults have no
        // effect on them.
        r.frame = r.lateFrame = *r.faults.rawAnswer;
        return r;
    }
    frame::AnswerFields f;
    {
        // Read after the handler has run, so status bytes it sets already show in the answer to
        // the same request.
        std::lock_guard lock(mutex_);
        f.format = format_;
        f.status = statusAsSent(format_, status_, statusBit7_);
    }
    f.data = data;
    f.seq = r.faults.wrongSeq ? nextSeq(f.format, request.seq) : request.seq;
    f.cmd = r.faults.wrongCmd ? std::uint16_t(request.cmd + 1) : request.cmd;
    f.bccOffset = r.faults.wrongChecksum ? 1 : 0;
    r.frame = frame::buildAnswer(f);
    r.lateFrame = r.frame;
    if (r.faults.lateData) {
        // Counted from the request's own number even if wrongSeq shifted the main frame. A wrong
        // command or checksum offset stays in f and so marks this frame too.
        f.seq = nextSeq(f.format, request.seq);
        f.data = *r.faults.lateData;
        r.lateFrame = frame::buildAnswer(f);
    }
    return r;
}

} // namespace sim
