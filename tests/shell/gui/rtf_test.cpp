#include "shell/gui/TRtfReader.h"
#include "shell/gui/TRtfWriter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TRtfRun run(const QString& text, TColor color, bool bold = false, int size = 9)
{
    return TRtfRun{text, color, bold, size};
}

const TRtfRows kTrafficRows = {
    TRtfRow{{run("[Request] ", 0xFFBA75, true), run("48 01 02", 0x0080FF)}},
    TRtfRow{{run("Answer ", 0x008000, true), run("P\t0,5", 0x0080FF)}},
    TRtfRow{},
    TRtfRow{{run("Отговор {x} \\ y", 0x0000FF, false, 12)}},
    TRtfRow{{run("emoji \U0001F600 ÿ", 0)}},
};

} // namespace

TEST(RtfWriter, HeaderColourTableAndOneParagraphPerRow)
{
    const QString rtf = QString::fromLatin1(TRtfWriter::write(kTrafficRows));
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1\\ansi")));
    EXPECT_TRUE(rtf.trimmed().endsWith(QLatin1Char('}')));
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}")));
    // Auto entry first, then each colour once in order of use, as red, green and blue.
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\colortbl ;\\red117\\green186\\blue255;\\red255\\green128\\blue0;"
                                           "\\red0\\green128\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}")));
    EXPECT_EQ(rtf.count(QLatin1String("\\par\r\n")), qsizetype(kTrafficRows.size()));
    EXPECT_EQ(rtf.count(QLatin1String("\\pard")), qsizetype(kTrafficRows.size()));
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\fs18\\cf1\\b [Request] }")));
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\fs24\\cf4\\b0 \\u1054?")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\{x\\} \\\\ y")));
    EXPECT_TRUE(rtf.contains(QLatin1String("P\\tab 0,5")));
    // Only ASCII in the file; braces balance.
    const QByteArray bytes = TRtfWriter::write(kTrafficRows);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }));
    EXPECT_EQ(bytes.count('{') - bytes.count("\\{"), bytes.count('}') - bytes.count("\\}"));
}

TEST(RtfReader, ReadsItsOwnOutputBackToTheSameRowsAndColours)
{
    const TRtfDocument doc = TRtfReader::read(TRtfWriter::write(kTrafficRows));
    EXPECT_TRUE(doc.ownFormat);
    ASSERT_EQ(doc.rows.size(), kTrafficRows.size());
    for (size_t i = 0; i < kTrafficRows.size(); ++i)
        EXPECT_EQ(doc.rows[i], kTrafficRows[i]) << "row " << i;
}

TEST(RtfReader, EmptyRunsAreNotKept)
{
    const TRtfRows rows = {TRtfRow{{run("", 0x123456), run("a", 1)}}};
    const TRtfDocument doc = TRtfReader::read(TRtfWriter::write(rows));
    ASSERT_EQ(doc.rows.size(), 1u);
    EXPECT_EQ(doc.rows[0], (TRtfRow{{run("a", 1)}}));
}

TEST(RtfReader, OtherRtfGivesItsPlainText)
{
    // As a word processor writes it: font and colour tables, a style sheet, an
    // info group, a picture, code-page bytes and a field with its instruction.
    const QByteArray foreign =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Secret title}}{\\*\\generator Msftedit 5.41;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1\\b \\'cf\\'f0\\'e8\\'ec\\'e5\\'f0\\b0  one\\par\r\n"
        "{\\pict\\pngblip 89504e47}two\\tab three\\line four \\u1040? \\'e0\\par\r\n"
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\par}";
    const TRtfDocument doc = TRtfReader::read(foreign);
    EXPECT_FALSE(doc.ownFormat);
    EXPECT_EQ(plainText_OfRows(doc.rows), QString::fromUtf8("Пример one\ntwo\tthree\nfour А а\nlink"));
    for (const TRtfRow& row : doc.rows) {
        ASSERT_EQ(row.runs.size(), 1u);
        EXPECT_EQ(row.runs[0].color, 0);
        EXPECT_FALSE(row.runs[0].bold);
    }
}

// \ucN says how many fallback characters follow each \u: a code-page byte
// (\'xx) counts as one, N holds until its group ends, and 0 means none.
TEST(RtfReader, UnicodeEscapesSkipTheFallbackTheUcWordGives)
{
    struct Case {
        const char* body;
        const char* text; // UTF-8
    };
    const Case cases[] = {
        {"\\u1040?b", "Аb"}, // \uc1 is the default
        {"\\uc0\\u1040 ?b", "А?b"},
        {"\\uc2\\u1040??b", "Аb"},
        {"\\uc2\\u1040\\'c0?b", "Аb"},
        {"\\uc3\\u1040ab", "А"}, // the fallback ends with the text
        {"{\\uc0\\u1040}\\u1041?b", "АБb"}, // back to 1 after the group
        {"\\u-3872?b", "\xef\x83\xa0" "b"}, // negative: 65536 - 3872 = U+F0E0
        {"\\u61664?b", "\xef\x83\xa0" "b"}, // the same, written unsigned
        {"\\uc-1\\u1040?b", "А?b"}, // a negative count skips nothing
    };
    for (const Case& c : cases) {
        const QByteArray rtf = QByteArray("{\\rtf1\\ansi ") + c.body + "}";
        EXPECT_EQ(plainText_OfRows(TRtfReader::read(rtf).rows), QString::fromUtf8(c.text)) << c.body;
    }
}

// A value no UTF-16 unit can hold (or 0) puts no character, and no NUL, into the text.
TEST(RtfReader, UnicodeEscapeOutOfRangeIsDropped)
{
    for (const char* value : {"65536", "70000", "-32769", "-65536", "0", "99999999999"}) {
        const QByteArray rtf = QByteArray("{\\rtf1\\ansi a\\u") + value + "?b}";
        const QString text = plainText_OfRows(TRtfReader::read(rtf).rows);
        EXPECT_EQ(text, QStringLiteral("ab")) << value;
        EXPECT_FALSE(text.contains(QChar(0))) << value;
    }
}

TEST(RtfReader, BytesThatAreNotRtfArePlainText)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"one\r\ntwo", "one\ntwo"},
        {QString::fromUtf8("ред\n").toUtf8(), QString::fromUtf8("ред\n")},
        {"\xf0\xe5\xe4", QString::fromUtf8("ред")}, // Windows-1251
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainText_OfRows(TRtfReader::read(c.bytes).rows), c.text) << c.bytes.toStdString();
    EXPECT_TRUE(TRtfReader::read("").rows.empty());
}

TEST(RtfReader, BrokenRtfLosesNothingBeforeTheFault)
{
    const QByteArray whole = TRtfWriter::write(kTrafficRows);
    const QByteArray cut = whole.left(whole.indexOf("\\par\r\n") + 12); // into the second row
    const TRtfDocument doc = TRtfReader::read(cut);
    ASSERT_FALSE(doc.rows.empty());
    EXPECT_EQ(doc.rows[0].text(), QStringLiteral("[Request] 48 01 02"));
    for (const char* bad :
         {"{\\rtf1", "{\\rtf1 \\", "{\\rtf1 \\'4", "{\\rtf1 \\u", "{\\rtf1 }}}}x", "{\\rtf1 \\bin99999 ab"})
        EXPECT_NO_THROW(TRtfReader::read(bad)) << bad;
}

TEST(RtfReader, ArbitraryBytesAfterTheHeaderNeverBreakIt)
{
    // RTF-ish noise: the reader's special characters, digits, letters and high bytes.
    const QByteArray alphabet = "{}\\'*;0123456789-abuf  \r\n\x80\xff";
    quint32 seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = "{\\rtf1 ";
        const int length = round % 64;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            bytes += alphabet[int((seed >> 16) % quint32(alphabet.size()))];
        }
        const TRtfDocument doc = TRtfReader::read(bytes);
        EXPECT_FALSE(doc.ownFormat);
    }
}
