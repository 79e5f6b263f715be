#include "tools/common/TToolTextFile.h"

#include "support/TSingleByteCodePage.h"

#include <QStringDecoder>

namespace {

// The bytes that follow a lead byte in well-formed UTF-8, and the range its first
// follower must lie in (so that overlong forms, surrogates and code points above
// U+10FFFF are no UTF-8); none (-1) for a byte that leads nothing.
struct Utf8Lead {
    int follow;
    unsigned char low, high;
};

Utf8Lead utf8Lead(unsigned char b)
{
    if (b < 0x80)
        return {0, 0, 0};
    if (b >= 0xC2 && b <= 0xDF)
        return {1, 0x80, 0xBF};
    if (b == 0xE0)
        return {2, 0xA0, 0xBF};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2, 0x80, 0xBF};
    if (b == 0xF0)
        return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {3, 0x80, 0xBF};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    return {-1, 0, 0}; // a follower, C0, C1, F5..FF
}

} // namespace

bool isMultiByteUtf8(const QByteArray& bytes)
{
    // Code page 1251 text is almost never valid UTF-8 once it holds a letter above 0x7F.
    bool multiByte = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(bytes[i]));
        if (lead.follow < 0 || i + lead.follow >= bytes.size())
            return false;
        for (int k = 1; k <= lead.follow; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? b < lead.low || b > lead.high : (b & 0xC0) != 0x80)
                return false;
        }
        multiByte = multiByte || lead.follow > 0;
        i += lead.follow + 1;
    }
    return multiByte;
}

QString toolFileText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    if (isMultiByteUtf8(bytes))
        return QString::fromUtf8(bytes); // saved as UTF-8 without a byte-order mark
    return TSingleByteCodePage::find(1251)->decode(bytes);
}
