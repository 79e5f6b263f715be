#include "support/TSingleByteCodePage.h"

#include <QStringDecoder>
#include <memory>
#include <mutex>

namespace {

struct CodePageRow {
    quint32 number;
    const char* converterName;
};

// The single-byte code pages a device or a file of the program may use.
constexpr CodePageRow codePageRows[] = {
    {437, "IBM437"},        {850, "IBM850"},        {852, "IBM852"},        {855, "IBM855"},
    {866, "IBM866"},        {874, "windows-874"},   {1250, "windows-1250"}, {1251, "windows-1251"},
    {1252, "windows-1252"}, {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"},
    {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"}, {20866, "KOI8-R"},
    {21866, "KOI8-U"},      {28591, "ISO-8859-1"},  {28592, "ISO-8859-2"},  {28595, "ISO-8859-5"},
};

// Where the platform's tables (ICU's) differ from the Windows tables that the
// devices and the program's files were written with: the DOS pages' tables rotate
// three control codes and read two letters otherwise.
struct ByteRow {
    quint32 codePage;
    quint8 byte;
    char16_t character;
};

// clang-format off
constexpr ByteRow windowsBytes[] = {
    {437, 0x1A, 0x001A}, {437, 0x1C, 0x001C}, {437, 0x7F, 0x007F}, {437, 0xE6, 0x00B5},
    {850, 0x1A, 0x001A}, {850, 0x1C, 0x001C}, {850, 0x7F, 0x007F},
    {852, 0x1A, 0x001A}, {852, 0x1C, 0x001C}, {852, 0x7F, 0x007F}, {852, 0xAA, 0x00AC},
    {855, 0x1A, 0x001A}, {855, 0x1C, 0x001C}, {855, 0x7F, 0x007F},
    {866, 0x1A, 0x001A}, {866, 0x1C, 0x001C}, {866, 0x7F, 0x007F},
};
// clang-format on

// A byte the platform gives a private-use character is one the code page leaves undefined.
bool privateUse(QChar c)
{
    return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF;
}

constexpr quint32 ansiCodePage = 1251; // the system's ANSI code page: that of the devices' market
constexpr quint32 oemCodePage = 866;

constexpr char unmappedByte = '?';

} // namespace

TSingleByteCodePage::TSingleByteCodePage(quint32 number, const char* converterName) : number_(number)
{
    if (!QStringDecoder(converterName).isValid())
        return;
    for (int b = 0; b < 256; ++b) {
        // A decoder of its own for every byte: a converter's error state outlives
        // resetState(), and one undefined byte would spoil every byte after it.
        QStringDecoder decoder(converterName, QStringDecoder::Flag::Stateless);
        const char byte = static_cast<char>(b);
        const QString c = decoder.decode(QByteArrayView(&byte, 1));
        const bool defined =
            c.size() == 1 && c[0] != QChar::ReplacementCharacter && !privateUse(c[0]) && !decoder.hasError();
        toUnicode_[b] = defined ? c[0].unicode() : static_cast<char16_t>(b);
    }
    for (const ByteRow& row : windowsBytes) {
        if (row.codePage == number)
            toUnicode_[row.byte] = row.character;
    }
    fromUnicode_.assign(0x10000, -1);
    for (int b = 255; b >= 0; --b) // the lowest byte wins where two bytes share a character
        fromUnicode_[toUnicode_[b]] = static_cast<qint16>(b);
    valid_ = true;
}

const TSingleByteCodePage* TSingleByteCodePage::find(quint32 codePage)
{
    if (codePage == 0)
        codePage = ansiCodePage;
    else if (codePage == 1)
        codePage = oemCodePage;

    constexpr std::size_t count = std::size(codePageRows);
    static std::once_flag built[count];
    static std::unique_ptr<TSingleByteCodePage> pages[count];
    for (std::size_t i = 0; i < count; ++i) {
        if (codePageRows[i].number != codePage)
            continue;
        std::call_once(built[i], [i] {
            pages[i].reset(new TSingleByteCodePage(codePageRows[i].number, codePageRows[i].converterName));
        });
        return pages[i]->valid() ? pages[i].get() : nullptr;
    }
    return nullptr;
}

std::vector<quint32> TSingleByteCodePage::numbers()
{
    std::vector<quint32> all;
    for (const CodePageRow& row : codePageRows)
        all.push_back(row.number);
    return all;
}

QString TSingleByteCodePage::decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode_[static_cast<quint8>(bytes[i])]);
    return text;
}

void TSingleByteCodePage::encodeChar(char16_t c, QByteArray& out) const
{
    const qint16 byte = byteOf(c);
    if (byte >= 0)
        out.append(static_cast<char>(byte));
    else if (QChar::category(c) == QChar::Mark_NonSpacing)
        return; // an accent without a letter of its own is dropped
    else if (!encodeBaseLetter(c, out))
        out.append(unmappedByte);
}

// A letter with accents the code page lacks: its base letter, accents dropped.
bool TSingleByteCodePage::encodeBaseLetter(char16_t c, QByteArray& out) const
{
    const QString parts = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (parts.size() < 2)
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].category() != QChar::Mark_NonSpacing)
            return false;
    }
    const qint16 base = byteOf(parts[0].unicode());
    if (base < 0)
        return false;
    out.append(static_cast<char>(base));
    return true;
}

bool TSingleByteCodePage::encodeDirect(QStringView text, QByteArray& out) const
{
    out.resize(text.size());
    char* p = out.data();
    for (QChar c : text) {
        const qint16 byte = byteOf(c.unicode());
        if (byte < 0)
            return false;
        *p++ = static_cast<char>(byte);
    }
    return true;
}

QByteArray TSingleByteCodePage::encode(QStringView text) const
{
    QByteArray out;
    if (encodeDirect(text, out)) // the usual case: every character has its byte
        return out;

    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    out.clear();
    out.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed[i];
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            out.append(unmappedByte); // no single-byte code page holds characters beyond the BMP
            ++i;
            continue;
        }
        encodeChar(c.unicode(), out);
    }
    return out;
}
