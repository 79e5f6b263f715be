// The reading of a file a technician hands a tool: its byte-order mark, else UTF-8
// when the bytes are valid UTF-8 with a letter beyond ASCII, else code page 1251.
#include "tools/common/TToolTextFile.h"

#include "support/TSingleByteCodePage.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray cp1251(const QString& text)
{
    return TSingleByteCodePage::find(1251)->encode(text);
}

} // namespace

TEST(ToolTextFile, Utf8WithoutAMarkIsValidUtf8HoldingMultiByteSequences)
{
    struct Case {
        QByteArray bytes;
        bool utf8;
    };
    const Case cases[] = {
        {QStringLiteral("Мляко").toUtf8(), true}, {"plain ASCII", false}, // the same either way: code page 1251
        {cp1251(QStringLiteral("Мляко")), false}, {QByteArray("\xD0"), false}, // a sequence cut at the end
        {QByteArray("\xC0\x80"), false}, // an overlong form
        {QStringLiteral("€ 5").toUtf8(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMultiByteUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
}

// The first follower's range depends on the lead byte: each edge of every range, just
// inside it (UTF-8) and just outside it (an overlong form, a surrogate, a code point
// above U+10FFFF: code page 1251), and the lead bytes that are never valid.
TEST(ToolTextFile, Utf8IsWellFormedOnlyWithTheFollowersItsLeadByteAllows)
{
    struct Case {
        const char* bytes; // hex
        bool utf8;
    };
    const Case cases[] = {
        {"c280", true},       {"dfbf", true},       {"c080", false},      {"c1bf", false},
        {"e0a080", true},     {"e0bfbf", true},     {"e08080", false},    {"e09fbf", false}, // overlong
        {"e18080", true},     {"ecbfbf", true},     {"ee8080", true},     {"efbfbf", true},
        {"ed8080", true},     {"ed9fbf", true},     {"eda080", false},    {"edbfbf", false}, // surrogates
        {"f0908080", true},   {"f0bfbfbf", true},   {"f0808080", false},  {"f08fbfbf", false}, // overlong
        {"f1808080", true},   {"f3bfbfbf", true},
        {"f4808080", true},   {"f48fbfbf", true},   {"f4908080", false},  {"f4bfbfbf", false}, // above U+10FFFF
        {"f5808080", false},  {"f8808080", false},  {"ff", false},        {"80", false},
        {"e18041", false},    {"f09080", false},    {"41e0a080", true},   {"e0a08041", true},
        {"edabbb", false},    {"e08493", false}, // "н«»" and "а„“" in code page 1251
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMultiByteUtf8(QByteArray::fromHex(c.bytes)), c.utf8) << c.bytes;
}

TEST(ToolTextFile, TheMarkThenValidUtf8ThenCodePage1251)
{
    const QString text = QStringLiteral("ФИРМА 1\r\nул. „Шипка“ № 5");
    const QString latin = QStringLiteral("FIRMA 1");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reads;
    };
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), text},
        {"UTF-8 without a mark", text.toUtf8(), text},
        {"UTF-16 LE", QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text), text},
        {"UTF-16 BE", QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom)(text), text},
        {"code page 1251", cp1251(text), text},
        {"code page 1251 that reads as malformed UTF-8", cp1251(QStringLiteral("1 н«»\r\n2 а„“")),
         QStringLiteral("1 н«»\r\n2 а„“")},
        {"ASCII", latin.toLatin1(), latin},
        {"an empty file", QByteArray(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolFileText(c.bytes), c.reads) << c.what;
}
