// Special symbols in command input, case selectors, answer splitting and padding.
#include "support/TFDMisc.h"

#include "support/TSingleByteCodePage.h"

namespace {

constexpr char ESC = 0x1B;
constexpr int highestByteTokenChar = 32; // [\hh] yields the control characters 1..31 and the blank

const QStringList& controlNames()
{
    static const QStringList names = {"LF", "\\N", "TAB", "HT", "\\T", "CR", "\\R", "NEW LINE", "LINE BREAK"};
    return names;
}

const QString& controlCharsOf(int nameIndex)
{
    static const QString lf(QChar(0x0A)), tab(QChar(0x09)), cr(QChar(0x0D)), crlf = QStringLiteral("\r\n");
    static const QString* const chars[] = {&lf, &lf, &tab, &tab, &tab, &cr, &cr, &crlf, &crlf};
    return *chars[nameIndex];
}

enum class Param { None, Char, CharOrZeroDigit, Decimal, TwoChars };

struct EscapeRow {
    const char* prefix;
    char command;
    Param param;
};

// Tried in this order; the first prefix found anywhere in the token wins.
constexpr EscapeRow escapeRows[] = {
    {"1B!", '!', Param::Char},
    {"1B ", ' ', Param::Decimal},
    {"1B3", '3', Param::Decimal},
    {"1BE", 'E', Param::Decimal},
    {"1BG", 'G', Param::Decimal},
    {"1BI", 'I', Param::CharOrZeroDigit},
    {"1BA", 'a', Param::CharOrZeroDigit},
    {"1BU", 'u', Param::Decimal},
    {"1BB", 'B', Param::Decimal},
    {"1BJ", 'J', Param::Char},
    {"1BD", 'd', Param::Char},
    {"1B$", '$', Param::TwoChars},
    {"1B\\", '\\', Param::TwoChars},
    {"1BM", 'm', Param::None},
};

const QStringList& escapePrefixes()
{
    static const QStringList prefixes = [] {
        QStringList list;
        for (const EscapeRow& row : escapeRows)
            list.append(QLatin1String(row.prefix));
        return list;
    }();
    return prefixes;
}

struct DelimiterNameRow {
    const char* name;
    const char* chars;
};

constexpr DelimiterNameRow delimiterNameRows[] = {
    {"LF", "\n"},    {"\\N", "\n"},          {"TAB", "\t"},
    {"HT", "\t"},    {"\\T", "\t"},          {"CR", "\r"},
    {"\\R", "\r"},   {"NEW LINE", "\r\n"},   {"LINE BREAK", "\r\n"},
    {"#9", "\t"},    {"#10", "\n"},          {"#13", "\r"},
    {"[LF]", "\n"},  {"[\\N]", "\n"},        {"[TAB]", "\t"},
    {"[HT]", "\t"},  {"[\\T]", "\t"},        {"[CR]", "\r"},
    {"[\\R]", "\r"}, {"[NEW LINE]", "\r\n"}, {"[LINE BREAK]", "\r\n"},
};

QString upperAscii(const QString& s)
{
    QString u = s;
    for (QChar& c : u) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return u;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// The byte written by the two characters of `token` from `at`; -1 unless both are hex digits.
int hexParam(const QString& token, qsizetype at)
{
    if (token.size() < at + 2 || !isHexDigit(token[at]) || !isHexDigit(token[at + 1]))
        return -1;
    return TFDMisc::hexToByte(QStringView(token).mid(at, 2));
}

QChar ansiChar(int byte)
{
    return TSingleByteCodePage::find(0)->toChar(static_cast<quint8>(byte));
}

// The escape sequence of a row; false when the token lacks a parameter the row needs.
bool buildEscape(const EscapeRow& row, const QString& token, QString& out)
{
    const int p1 = hexParam(token, 3);
    const int p2 = hexParam(token, 5);
    QString seq = QString(QChar(ESC)) + QLatin1Char(row.command);
    switch (row.param) {
    case Param::None:
        break;
    case Param::Char:
        if (p1 < 0)
            return false;
        seq += ansiChar(p1);
        break;
    case Param::CharOrZeroDigit:
        if (p1 < 0)
            return false;
        seq += p1 == 0 ? QChar(u'0') : ansiChar(p1);
        break;
    case Param::Decimal:
        if (p1 < 0)
            return false;
        seq += QString::number(p1);
        break;
    case Param::TwoChars:
        if (p1 < 0 || p2 < 0)
            return false;
        seq += ansiChar(p1);
        seq += ansiChar(p2);
        break;
    }
    out += seq;
    return true;
}

void expandToken(const QString& token, QString& out)
{
    const QString u = upperAscii(token);
    const int control = TFDMisc::StrToCase_FullMatch(u, controlNames());
    if (control >= 0) {
        out += controlCharsOf(control);
        return;
    }
    const int escape = TFDMisc::StrToCase_PosMatch(u, escapePrefixes());
    if (escape >= 0) {
        // an escape token without its parameters stays text, so no stray bytes reach the device
        if (!buildEscape(escapeRows[escape], token, out))
            out += token;
        return;
    }
    if (u.size() != 3) {
        out += token;
        return;
    }
    if (u.startsWith(u'\\')) {
        const int b = TFDMisc::hexToByte(QStringView(u).mid(1, 2));
        if (b >= 1 && b <= highestByteTokenChar)
            out += QChar(b);
    }
}

QString replaceEscapedControls(QString s)
{
    if (!s.contains(u'\\'))
        return s;
    s.replace(QLatin1String("\\t"), QLatin1String("\t"), Qt::CaseInsensitive);
    s.replace(QLatin1String("\\n"), QLatin1String("\n"), Qt::CaseInsensitive);
    s.replace(QLatin1String("\\r"), QLatin1String("\r"), Qt::CaseInsensitive);
    return s;
}

} // namespace

QString TFDMisc::prepare_InputForSpecialSymbols(const QString& targetText)
{
    QString out;
    out.reserve(targetText.size());
    qsizetype i = 0;
    while (i < targetText.size()) {
        const qsizetype open = targetText.indexOf(u'[', i);
        const qsizetype close = open < 0 ? -1 : targetText.indexOf(u']', open + 1);
        if (close < 0) {
            // the rest is plain text; an open "[" without its "]" stays as typed
            out += QStringView(targetText).mid(i);
            break;
        }
        out += QStringView(targetText).mid(i, open - i);
        expandToken(targetText.mid(open + 1, close - open - 1), out);
        i = close + 1;
    }
    return replaceEscapedControls(out);
}

QString TFDMisc::prepare_SpecialSymbol(const QString& targetText)
{
    QString result = targetText;
    for (const DelimiterNameRow& row : delimiterNameRows) {
        if (targetText.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) {
            result = QLatin1String(row.chars);
            break;
        }
    }
    return replaceEscapedControls(result);
}

int TFDMisc::StrToCase_FullMatch(const QString& Selector, const QStringList& CaseList)
{
    for (qsizetype i = 0; i < CaseList.size(); ++i) {
        if (Selector.compare(CaseList[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int TFDMisc::StrToCase_PosMatch(const QString& Selector, const QStringList& CaseList)
{
    for (qsizetype i = 0; i < CaseList.size(); ++i) {
        if (!CaseList[i].isEmpty() && Selector.contains(CaseList[i]))
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Splits at the characters of `delimiters`; the trailing field only when it is not empty.
int splitAt(const QString& source, const QString& delimiters, Qt::CaseSensitivity cs, QStringList& target)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (delimiters.contains(source[i], cs)) {
            target.append(source.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < source.size())
        target.append(source.mid(start));
    return static_cast<int>(target.size());
}

template <typename List>
QString singleCharacters(const List& entries)
{
    QString chars;
    for (const QString& e : entries) {
        if (e.size() == 1)
            chars += e[0];
    }
    return chars;
}

} // namespace

int TFDMisc::fillAnswerList(const QString& sourceString, const QStringList& delimiterList, QStringList& targetList,
                            Qt::CaseSensitivity cs)
{
    targetList.clear();
    if (sourceString.isEmpty())
        return 0;
    if (delimiterList.isEmpty()) {
        targetList.append(sourceString);
        return 1;
    }
    return splitAt(sourceString, singleCharacters(delimiterList), cs, targetList);
}

int TFDMisc::fillAnswerList(const QString& sourceString, std::span<const QString> delimiterList,
                            QStringList& targetList)
{
    targetList.clear();
    if (delimiterList.empty()) {
        targetList.append(sourceString);
        return 1;
    }
    if (sourceString.isEmpty())
        return 0;
    return splitAt(sourceString, singleCharacters(delimiterList), Qt::CaseInsensitive, targetList);
}

QString TFDMisc::get_Value_Before(QString& source_String, const QString& target_Delimiter, bool delete_BeforeDelimiter)
{
    const qsizetype p = target_Delimiter.isEmpty() ? -1 : source_String.indexOf(target_Delimiter);
    if (p < 0) {
        QString value = source_String;
        if (delete_BeforeDelimiter)
            source_String.clear();
        return value;
    }
    QString value = source_String.left(p);
    if (delete_BeforeDelimiter)
        source_String.remove(0, p + 1); // the value and the delimiter's first character
    return value;
}

QString TFDMisc::get_Value_Before(QString& source_String, const QString& target_Delimiter, bool delete_BeforeDelimiter,
                                  const QString& charactersForDelete)
{
    QString value = get_Value_Before(source_String, target_Delimiter, delete_BeforeDelimiter);
    for (QChar c : charactersForDelete)
        value.remove(c);
    return value;
}

QString TFDMisc::get_Value_BetweenDelimiters(QString& source_String, bool delete_Delimiter,
                                             bool delete_DataAfterDelimiter, const QString& delimiter_Value1,
                                             const QString& delimiter_Value2)
{
    if (source_String.isEmpty())
        return {};
    if (!delimiter_Value1.isEmpty() && delete_Delimiter && source_String.startsWith(delimiter_Value1))
        source_String.remove(0, delimiter_Value1.size());
    if (delimiter_Value2.isEmpty())
        return source_String;
    const qsizetype p = source_String.indexOf(delimiter_Value2);
    if (p <= 0)
        return source_String;
    QString value = source_String.left(p);
    if (delete_DataAfterDelimiter)
        source_String.remove(0, p);
    return value;
}

bool TFDMisc::it_IsDelimiter(const QString& targetText, const QStringList& delimiters)
{
    return !delimiters.isEmpty() && delimiters.contains(targetText, Qt::CaseInsensitive);
}

namespace {

// The length of the longest delimiter that begins at `i`; 0 when none does.
qsizetype delimiterAt(const QString& s, qsizetype i, qsizetype longest, const QStringList& delimiters)
{
    for (qsizetype k = std::min(longest, s.size() - i); k >= 1; --k) {
        if (delimiters.contains(QStringView(s).mid(i, k), Qt::CaseInsensitive))
            return k;
    }
    return 0;
}

} // namespace

QString TFDMisc::get_FirstValue_AfterDelimiter(QString& source_String, bool first_DelimiterIsEmpty,
                                               bool delete_Delimiter, bool delete_DataAfterDelimiter,
                                               const QStringList& delimiters)
{
    if (source_String.isEmpty())
        return {};
    qsizetype longest = 1;
    for (const QString& d : delimiters)
        longest = std::max(longest, d.size());

    if (!first_DelimiterIsEmpty && delete_Delimiter)
        source_String.remove(0, delimiterAt(source_String, 0, longest, delimiters));

    // With first_DelimiterIsEmpty a delimiter in front separates the value from what
    // came before it: the value runs from after it, and removing the value takes
    // the delimiter along, so that repeated calls always move on.
    const qsizetype lead = first_DelimiterIsEmpty ? delimiterAt(source_String, 0, longest, delimiters) : 0;
    for (qsizetype i = lead; i < source_String.size(); ++i) {
        if (delimiterAt(source_String, i, longest, delimiters) > 0) {
            QString value = source_String.mid(lead, i - lead);
            if (delete_DataAfterDelimiter)
                source_String.remove(0, i);
            return value;
        }
    }
    QString value = source_String.mid(lead);
    if (delete_DataAfterDelimiter)
        source_String.clear();
    return value;
}

int TFDMisc::get_Values_AfterDelimiters(const QString& source_String, bool first_DelimiterIsEmpty,
                                        const QStringList& delimiters, QStringList& values)
{
    values.clear();
    QString rest = source_String;
    while (!rest.isEmpty()) {
        const qsizetype before = rest.size();
        values.append(get_FirstValue_AfterDelimiter(rest, first_DelimiterIsEmpty, true, true, delimiters));
        if (rest.size() >= before) { // cannot happen; never loop for ever on a text
            values.clear();
            return -1;
        }
    }
    return 0;
}

namespace {

QString padSide(const QString& src, const QString& pad, int count, bool left)
{
    if (pad.isEmpty() || src.size() >= count)
        return src;
    // as many whole copies as fit, built at once rather than one by one
    const qsizetype copies = (count - src.size()) / pad.size();
    const QString padding = pad.repeated(copies);
    return left ? padding + src : src + padding;
}

} // namespace

QString TFDMisc::padString(const QString& src_Value, const QString& pad_Value, int pad_Count, TPadCase pad_Case)
{
    switch (pad_Case) {
    case pcLeft:
        return padSide(src_Value, pad_Value, pad_Count, true);
    case pcRight:
        return padSide(src_Value, pad_Value, pad_Count, false);
    case pcCenter:
        break;
    }
    const qsizetype half = src_Value.size() / 2;
    const QString joined = padSide(src_Value.left(half), pad_Value, pad_Count / 2, true) +
        padSide(src_Value.mid(half), pad_Value, pad_Count / 2, false);
    // an odd count leaves the halves one short: complete on the right
    return padSide(joined, pad_Value, pad_Count, false);
}
