/*
 * Converts and compares text without the locale: encoding is left to TSingleByteCodePage, DOS
 * Cyrillic moves by a small table of byte ranges, and case folding covers ASCII letters alone.
 */
#include "support/StringHelpers.h"

#include "support/TSingleByteCodePage.h"

namespace {

struct ByteRangeShift {
    quint8 first, last; // inclusive range of code page 866
    int shift; // added to reach Windows-1251
};

// 866 -> 1251: А..Я and а..п; р..я; Ё; ё.
constexpr ByteRangeShift dosCyrillicShifts[] = {
    {0x80, 0xBF, 0x40},
    {0xE0, 0xEF, 0x10},
    {0xF0, 0xF0, 0xA8 - 0xF0},
    {0xF1, 0xF1, 0xB8 - 0xF1},
};

quint8 dosToWin1251(quint8 b)
{
    // The ranges do not overlap, so their order is free. 0x80 becomes 0xC0, 0xE0 becomes 0xF0, and
    // 0xF0 with its negative shift becomes 0xA8.
    for (const ByteRangeShift& r : dosCyrillicShifts) {
        if (b >= r.first && b <= r.last)
            return static_cast<quint8>(b + r.shift);
    }
    return b;
}

QChar foldAsciiCase(QChar c)
{
    // Letters outside a..z come back unchanged, so Cyrillic "ж" and "Ж" count as different.
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

bool equalIgnoringAsciiCase(const QString& a, const QString& b)
{
    // Equal lengths let the loop index both texts by the size of `a`.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAsciiCase(a[i]) != foldAsciiCase(b[i]))
            return false;
    }
    return true;
}

} // namespace

QByteArray WideStringToAnsiString(const QString& ws, quint16 codePage)
{
    const TSingleByteCodePage* page = TSingleByteCodePage::find(codePage);
    if (ws.isEmpty() || page == nullptr)
        return {};
    return page->encode(ws);
}

QByteArray convert_DosCyrillic_ToWin1251(const QByteArray& s)
{
    // Left unfilled because the loop writes each byte, one out for one in.
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = static_cast<char>(dosToWin1251(static_cast<quint8>(s[i])));
    return out;
}

int StringToCaseSelect(const QString& Selector, const QStringList& CaseList)
{
    // With duplicates the lowest index wins, and an empty selector matches an empty entry.
    for (qsizetype i = 0; i < CaseList.size(); ++i) {
        if (equalIgnoringAsciiCase(Selector, CaseList[i]))
            return static_cast<int>(i);
    }
    return -1;
}
