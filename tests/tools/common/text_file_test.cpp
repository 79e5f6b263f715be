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
        {"ASCII", latin.toLatin1(), latin},
        {"an empty file", QByteArray(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolFileText(c.bytes), c.reads) << c.what;
}
