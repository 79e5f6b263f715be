#include "tests/sim/SimFrame.h"

namespace sim::frame {

QByteArray nibbleWord(std::uint16_t value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(0x30 + ((value >> (12 - 4 * i)) & 0x0F));
    return out;
}

bool readNibbleWord(const char* bytes, std::uint16_t& value)
{
    std::uint16_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b < 0x30 || b > 0x3F)
            return false;
        v = std::uint16_t((v << 4) | (b - 0x30));
    }
    value = v;
    return true;
}

std::uint16_t sum16(const QByteArray& bytes)
{
    std::uint16_t sum = 0;
    for (char c : bytes)
        sum = std::uint16_t(sum + static_cast<std::uint8_t>(c));
    return sum;
}

QByteArray buildAnswer(const AnswerFields& f)
{
    const QByteArray data = f.data.left(maxAnswerData(f.format));
    QByteArray status = f.status.left(statusCount(f.format));
    status.append(statusCount(f.format) - status.size(), '\0');

    const auto len = std::uint16_t(data.size() + answerLenBase(f.format));
    QByteArray body; // LEN .. ENQ, the part the checksum covers
    if (f.format == PacketFormat::Type1) {
        body.append(char(len & 0xFF));
        body.append(char(f.seq));
        body.append(char(f.cmd & 0xFF));
    } else {
        body.append(nibbleWord(len));
        body.append(char(f.seq));
        body.append(nibbleWord(f.cmd));
    }
    body.append(data);
    body.append(char(EOT));
    body.append(status);
    body.append(char(ENQ));

    QByteArray frame;
    frame.reserve(body.size() + 6);
    frame.append(char(SOH));
    frame.append(body);
    frame.append(nibbleWord(std::uint16_t(sum16(body) + f.bccOffset)));
    frame.append(char(ETX));
    return frame;
}

} // namespace sim::frame
