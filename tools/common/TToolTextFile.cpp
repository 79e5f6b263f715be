#include "tools/common/TToolTextFile.h"

#include "support/TSingleByteCodePage.h"

#include <QStringDecoder>

bool isMultiByteUtf8(const QByteArray& bytes)
{
    // Code page 1251 text is almost never valid UTF-8 once it holds a letter above 0x7F.
    bool multiByte = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int follow = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 && b >= 0xC2 ? 1 : (b & 0xF0) == 0xE0 ? 2
                                          : (b & 0xF8) == 0xF0 && b <= 0xF4                   ? 3
                                                                                              : -1;
        if (follow < 0 || i + follow >= bytes.size())
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        multiByte = multiByte || follow > 0;
        i += follow + 1;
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
