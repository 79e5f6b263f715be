/*
 * Ciphers a message byte by byte with a key stream that depends on the key and on the plain bytes
 * already handled. The method run builds a new TPC1 from key_ for each call, so a message has to
 * be undone whole, from its first byte. Inside TPC1, next turns the key bytes into one mask byte
 * through eight code steps, and encrypt and decrypt then mix the plain byte into the key.
 */
#include "shell/TTransportCypherFilter.h"

#include <utility>

namespace {

const QString kKey = QStringLiteral("Key");

// The cipher's state over one message.
class TPC1 {
public:
    explicit TPC1(const QString& key)
    {
        for (int k = 0; k < TTransportCypherFilter::kKeyLength && k < key.size(); ++k)
            cle_[k] = uint8_t(key[k].unicode());
    }

    uint8_t encrypt(uint8_t c)
    {
        // The mask must come from the key bytes before c changes them, because decrypt learns the
        // plain byte only with the help of that mask.
        const uint8_t mask = next();
        for (uint8_t& k : cle_)
            k ^= c;
        return c ^ mask;
    }
    uint8_t decrypt(uint8_t c)
    {
        const uint8_t plain = c ^ next();
        // Mixes in the plain byte, as encrypt does, so both sides hold equal key bytes for the
        // next one.
        for (uint8_t& k : cle_)
            k ^= plain;
        return plain;
    }

private:
    // The key stream byte of the current key bytes.
    uint8_t next()
    {
        uint16_t inter = 0;
        uint16_t previous = 0;
        for (int w = 0; w < 8; ++w) {
            const uint16_t word = uint16_t(cle_[2 * w] * 256 + cle_[2 * w + 1]);
            x1a0_[w] = w == 0 ? word : uint16_t(previous ^ word);
            inter ^= code(w);
            // code has replaced x1a0_[w], so the next word is chained to that result.
            previous = x1a0_[w];
        }
        return uint8_t((inter >> 8) ^ (inter & 0xFF));
    }
    uint16_t code(int i)
    {
        // x1a2_ and si_ carry over from step to step and from byte to byte. In a message's very
        // first step with the word 1, si_ becomes 0x015a and the result is 0x4e36 ^ 0x015a =
        // 0x4f6c.
        uint16_t dx = uint16_t(x1a2_ + i);
        uint16_t ax = x1a0_[i];
        uint16_t cx = 0x015a;
        const uint16_t bx = 0x4e35;
        std::swap(ax, si_);
        std::swap(ax, dx);
        if (ax != 0)
            ax = uint16_t(ax * bx);
        std::swap(ax, cx);
        if (ax != 0) {
            ax = uint16_t(ax * si_);
            cx = uint16_t(ax + cx);
        }
        std::swap(ax, si_);
        ax = uint16_t(ax * bx);
        dx = uint16_t(cx + dx);
        ax = uint16_t(ax + 1);
        x1a2_ = dx;
        x1a0_[i] = ax;
        return uint16_t(ax ^ dx);
    }

    std::array<uint8_t, TTransportCypherFilter::kKeyLength> cle_{};
    std::array<uint16_t, 8> x1a0_{};
    uint16_t x1a2_ = 0;
    uint16_t si_ = 0;
};

} // namespace

QString TTransportCypherFilter::GetParameterValue(const QString& ParamName) const
{
    return ParamName == kKey ? key_ : QString();
}

bool TTransportCypherFilter::SetParameterValue(const QString& ParamName, const QString& ParamValue)
{
    if (ParamName != kKey)
        return false;
    key_ = ParamValue;
    return true;
}

// Both sides use the same key, set on each: nothing to take from the other side.
bool TTransportCypherFilter::SetConfederateParameter(const QString& ParamName, const QString&)
{
    return ParamName == kKey;
}

QByteArray TTransportCypherFilter::run(const QByteArray& data, bool encrypt) const
{
    TPC1 pc1(key_);
    QByteArray out(data.size(), '\0');
    for (qsizetype k = 0; k < data.size(); ++k) {
        const uint8_t b = uint8_t(data[k]);
        out[k] = char(encrypt ? pc1.encrypt(b) : pc1.decrypt(b));
    }
    return out;
}
