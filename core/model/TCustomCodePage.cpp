#include "core/model/TCustomCodePage.h"

namespace {

struct LetterPair {
    char16_t georgian;
    char16_t cyrillic;
};

// U+10D0 + k <-> U+0430 + k for k = 0..31, and U+10F0 <-> U+0451 (U+0450 is not mapped).
constexpr LetterPair kLetters[] = {
    {u'\u10D0', u'\u0430'}, {u'\u10D1', u'\u0431'}, {u'\u10D2', u'\u0432'}, {u'\u10D3', u'\u0433'},
    {u'\u10D4', u'\u0434'}, {u'\u10D5', u'\u0435'}, {u'\u10D6', u'\u0436'}, {u'\u10D7', u'\u0437'},
    {u'\u10D8', u'\u0438'}, {u'\u10D9', u'\u0439'}, {u'\u10DA', u'\u043A'}, {u'\u10DB', u'\u043B'},
    {u'\u10DC', u'\u043C'}, {u'\u10DD', u'\u043D'}, {u'\u10DE', u'\u043E'}, {u'\u10DF', u'\u043F'},
    {u'\u10E0', u'\u0440'}, {u'\u10E1', u'\u0441'}, {u'\u10E2', u'\u0442'}, {u'\u10E3', u'\u0443'},
    {u'\u10E4', u'\u0444'}, {u'\u10E5', u'\u0445'}, {u'\u10E6', u'\u0446'}, {u'\u10E7', u'\u0447'},
    {u'\u10E8', u'\u0448'}, {u'\u10E9', u'\u0449'}, {u'\u10EA', u'\u044A'}, {u'\u10EB', u'\u044B'},
    {u'\u10EC', u'\u044C'}, {u'\u10ED', u'\u044D'}, {u'\u10EE', u'\u044E'}, {u'\u10EF', u'\u044F'},
    {u'\u10F0', u'\u0451'},
};

template <class From, class To>
QString mapLetters(const QString& text, From from, To to)
{
    QString result = text;
    for (QChar& c : result) {
        for (const LetterPair& pair : kLetters) {
            if (c.unicode() == pair.*from) {
                c = QChar(pair.*to);
                break;
            }
        }
    }
    return result;
}

} // namespace

QString convert_GeorgianToCyrillic(const QString& text)
{
    return mapLetters(text, &LetterPair::georgian, &LetterPair::cyrillic);
}

QString convert_CyrillicToGeorgian(const QString& text)
{
    return mapLetters(text, &LetterPair::cyrillic, &LetterPair::georgian);
}

QString encode_CustomCodePage(const QString& text, int code)
{
    return code == kGeorgianCustomCodePage ? convert_GeorgianToCyrillic(text) : text;
}

QString decode_CustomCodePage(const QString& text, int code)
{
    return code == kGeorgianCustomCodePage ? convert_CyrillicToGeorgian(text) : text;
}
