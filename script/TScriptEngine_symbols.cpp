// Special symbols of message, question and command texts.
#include "script/ScriptText.h"
#include "script/TScriptEngine.h"
#include "support/TFDMisc.h"

namespace {

constexpr int highestByteToken = 32; // [\hh] gives the control characters and the blank only

struct SymbolRow {
    const char* token;
    const char* chars;
};

// clang-format off
constexpr SymbolRow symbolRows[] = {
    {"LF",         "\n"},
    {"\\N",        "\n"},
    {"TAB",        "\t"},
    {"HT",         "\t"},
    {"\\T",        "\t"},
    {"CR",         "\r"},
    {"\\R",        "\r"},
    {"NEW LINE",   "\r\n"},
    {"LINE BREAK", "\r\n"},
};
// clang-format on

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void appendToken(const QString& token, QString& out)
{
    const QString upper = token.toUpper();
    for (const SymbolRow& row : symbolRows) {
        if (upper == QLatin1String(row.token)) {
            out += QLatin1String(row.chars);
            return;
        }
    }
    if (upper.size() != 3) {
        out += token;
        return;
    }
    // three characters stand for one byte or for nothing
    if (upper[0] == u'\\' && isHexDigit(upper[1]) && isHexDigit(upper[2])) {
        const int b = TFDMisc::hexToByte(QStringView(upper).mid(1, 2));
        if (b >= 1 && b <= highestByteToken)
            out += QChar(b);
    }
}

void replaceEscapes(QString& s)
{
    s.replace(QLatin1String("\\t"), QStringLiteral("\t"), Qt::CaseInsensitive);
    s.replace(QLatin1String("\\n"), QStringLiteral("\n"), Qt::CaseInsensitive);
    s.replace(QLatin1String("\\r"), QStringLiteral("\r"), Qt::CaseInsensitive);
}

} // namespace

QString TScriptEngine::expand_SpecialSymbols(const QString& text)
{
    const QString source = script::trimBoth(text);
    QString out;
    out.reserve(source.size());
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source[i];
        const qsizetype close = c == u'[' ? source.indexOf(u']', i + 1) : -1;
        if (close < 0) {
            // an opening bracket that nothing closes stays text
            out += c;
            ++i;
            continue;
        }
        appendToken(source.mid(i + 1, close - i - 1), out);
        i = close + 1;
    }
    replaceEscapes(out);
    return out;
}
