#pragma once
#include "tests/sim/SimTypes.h"

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace sim {

// What the simulated device answers: its settings, guarded by one mutex so that
// a test thread may change them while the simulator's thread answers.
class SimDevice {
public:
    using Handler = std::function<std::optional<QByteArray>(std::uint16_t cmd, const QByteArray& data)>;

    // The answer to one accepted request: the frame and the faults to apply
    // while sending it.
    struct Reply {
        QByteArray frame;
        SimFaults faults;
        QByteArray lateFrame; // the frame a late-frame fault sends after the answer
    };

    void setFormat(PacketFormat format);
    PacketFormat format() const;
    void setStatusBytes(const QByteArray& bytes, StatusBit7 bit7 = StatusBit7::Set);
    void setAnswer(std::uint16_t cmd, const QByteArray& data);
    void clearAnswer(std::uint16_t cmd);
    void clearAnswers();
    void setHandler(Handler handler);
    void setDeviceName(const QByteArray& name);
    void setIdentification(const SimIdentification& id);
    SimIdentification identification() const;
    void setFrameTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds frameTimeout() const;
    void setFaults(const SimFaults& faults, int answers);
    void clearFaults();

    // Builds the reply and uses up one answer of a counted fault setting.
    Reply reply(const SimRequest& request);

    // The DATA of the default answers.
    static QByteArray defaultData(PacketFormat format, std::uint16_t cmd, const QByteArray& requestData,
                                  const SimIdentification& id);

private:
    QByteArray answerData(const SimRequest& request);
    SimFaults takeFaults();

    mutable std::mutex mutex_;
    PacketFormat format_ = PacketFormat::Type1;
    QByteArray status_;
    StatusBit7 statusBit7_ = StatusBit7::Set;
    std::map<std::uint16_t, QByteArray> answers_;
    Handler handler_;
    SimIdentification id_;
    std::chrono::milliseconds frameTimeout_{500};
    SimFaults faults_;
    int faultAnswers_ = 0; // < 0: until cleared
};

} // namespace sim
