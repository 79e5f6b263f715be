/*
 * Checks the TFDMisc conversions between text, code-page bytes and hex, and its CRC-32 and MD5
 * sums. The code pages are compared byte by byte with glibc's iconv, through the helpers of
 * IconvReference.h and a table that maps page numbers to iconv names. Smaller tests then fix what
 * the reference cannot tell: replacement of characters a page lacks, zero bytes, lengths out of
 * range and unknown pages. The checksums are held against published test values or zlib, using
 * files in temporary folders and in-memory buffers.
 */
#include "support/MiscExceptions.h"
#include "support/TFDMisc.h"
#include "support/TSingleByteCodePage.h"
#include "tests/common/TestFolders.h"
#include "tests/support/IconvReference.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <zlib.h>

TEST(Conversions, HexHelpers)
{
    EXPECT_EQ(TFDMisc::byteToHex(171), "ab");
    EXPECT_EQ(TFDMisc::byteToHex(5), "05");
    QString text = "x";
    // Appends to the text instead of replacing it, in upper case and with a space after the
    // digits, while byteToHex gives lower case and no space.
    TFDMisc::putByteToHEX(171, text);
    EXPECT_EQ(text, "xAB ");
    EXPECT_EQ(TFDMisc::hexToByte("1F"), 31);
    EXPECT_EQ(TFDMisc::hexToByte(QString("1f")), 31);
    // The first two digits make the byte and the rest is ignored: "FF00" gives 0xFF.
    EXPECT_EQ(TFDMisc::hexToByte(QByteArray("FF00")), 255);
    EXPECT_EQ(TFDMisc::hexToByte("F"), 0xF0); // a missing second digit counts as 0
    // 'G' comes right after 'F', which is 15. The result can thus lie outside 0 to 15, and a bad
    // digit is not reported here.
    EXPECT_EQ(TFDMisc::hexDigit('G'), 16); // other characters give other values
}

TEST(Conversions, HexToLongWord)
{
    // The argument is changed to upper case in place, so the calls need a variable and not a
    // literal.
    QByteArray s = "ff";
    EXPECT_EQ(TFDMisc::HexToLongWord(s), 255u);
    EXPECT_EQ(s, "FF");
    // Nine digits make 33 bits; the leading 1 is shifted out and eight F digits remain.
    QString w = "1FFFFFFFF";
    EXPECT_EQ(TFDMisc::HexToLongWord(w), 0xFFFFFFFFu); // wraps at 32 bits
    QByteArray bad = "1G";
    // Caught by hand because the message is compared too, which EXPECT_THROW would not do.
    try {
        TFDMisc::HexToLongWord(bad);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "No Hex-Number");
    }
}

namespace {

// glibc's name of every single-byte code page the program offers.
struct IconvName {
    quint32 codePage;
    const char* name;
};

// A code page added to TSingleByteCodePage::numbers() needs a row here, or the round-trip test
// stops at it.
constexpr IconvName iconvNames[] = {
    {437, "IBM437"},   {850, "IBM850"},   {852, "IBM852"},       {855, "IBM855"},       {866, "IBM866"},
    {874, "CP874"},    {1250, "CP1250"},  {1251, "CP1251"},      {1252, "CP1252"},      {1253, "CP1253"},
    {1254, "CP1254"},  {1255, "CP1255"},  {1256, "CP1256"},      {1257, "CP1257"},      {1258, "CP1258"},
    {20866, "KOI8-R"}, {21866, "KOI8-U"}, {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"},
};

const char* iconvNameOf(quint32 codePage)
{
    for (const IconvName& n : iconvNames) {
        if (n.codePage == codePage)
            return n.name;
    }
    // A null result means that the table has no row; the caller has to test for it before passing
    // the name to iconv.
    return nullptr;
}

} // namespace

// All 256 bytes both ways: a byte reads as glibc reads it and writes back as
// glibc writes that character; a byte glibc leaves undefined stands for the
// control character of its own value and survives the round trip.
TEST(Conversions, EveryByteOfEveryCodePageAgreesWithIconv)
{
    for (quint32 cp : TSingleByteCodePage::numbers()) {
        const char* name = iconvNameOf(cp);
        ASSERT_NE(name, nullptr) << "code page " << cp << " has no reference here";
        ASSERT_NE(TSingleByteCodePage::find(cp), nullptr) << cp;
        for (int b = 0; b < 256; ++b) {
            // Built from a count and a character, so that byte 0 also makes an array of length 1.
            const QByteArray byte(1, static_cast<char>(b));
            const QString ours = TFDMisc::convert_PByteArray_ToString(byte, 1, static_cast<quint16>(cp));
            const QString theirs = iconvDecodeByte(name, static_cast<quint8>(b));
            // Must stop the test on failure, since ours[0] is read below.
            ASSERT_EQ(ours.size(), 1) << cp << " byte " << b;
            // An empty reference marks a byte without a character in glibc. Were 0x81 such a byte,
            // it would have to read as U+0081 and be written as 0x81 again. There is no glibc
            // character to encode, so the comparison further down is skipped.
            if (theirs.isEmpty()) {
                EXPECT_EQ(ours[0].unicode(), b) << cp << " byte " << b;
                EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(ours, cp), byte) << cp << " byte " << b;
                continue;
            }
            EXPECT_EQ(ours, theirs) << cp << " byte " << b;
            // The expected bytes come from glibc's own encoding of the character and are not
            // assumed to equal the starting byte.
            EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(theirs, cp), iconvEncode(name, theirs))
                << cp << " byte " << b;
        }
    }
}

TEST(Conversions, LettersAfterAnUndefinedByteKeepTheirOwnCharacter)
{
    // A gap in a page must keep its place in the table. In 1253 the byte 0xD2 has no character; if
    // it were left out, Σ at 0xD3 and the letters after it would move by one.
    const struct {
        quint32 codePage;
        quint8 byte;
        const char* text; // UTF-8
    } cases[] = {
        {1253, 0xD3, "Σ"}, {1255, 0xE0, "א"}, {1257, 0xA8, "Ø"}, {852, 0xA5, "ą"}, {1251, 0xC0, "А"},
    };
    for (const auto& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(TFDMisc::convert_PByteArray_ToString(byte, 1, static_cast<quint16>(c.codePage)),
                  QString::fromUtf8(c.text))
            << c.codePage;
        EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8(c.text), c.codePage), byte) << c.codePage;
    }
}

TEST(Conversions, TextToBytes)
{
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8("Аб"), 1251), QByteArray("\xC0\xE1"));
    // Each character the page lacks becomes one question mark, so two Cyrillic letters give two.
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8("Аб"), 1252), QByteArray("??"));
    EXPECT_EQ(TFDMisc::convert_WideString_ToAnsiString(QString::fromUtf8("中"), 1251), QByteArray("?"));
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString("", 1251), QByteArray());
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString("abc", 65001), QByteArray()); // not a single-byte page
    // decomposed letters are composed; an accent the page lacks is dropped
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8("и\u0306"), 1251), QByteArray("\xE9"));
    // The same two characters end differently by page: they compose to é, which 1252 has at 0xE9,
    // while 1251 lacks it and keeps the bare e.
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8("e\u0301"), 1251), QByteArray("e"));
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8("e\u0301"), 1252), QByteArray("\xE9"));
}

TEST(Conversions, EachCodePageHasItsOwnBytesAndQuestionMarksForTheRest)
{
    // The same character has different bytes in different pages, so a mix-up of pages shows: the
    // euro sign is 0x80 in 1250 and 1252 but 0x88 in 1251.
    const struct {
        const char* text; // UTF-8
        quint32 codePage;
        QByteArray bytes;
    } cases[] = {
        {"€", 1250, "\x80"}, {"€", 1251, "\x88"}, {"€", 1252, "\x80"}, {"ł", 1250, "\xB3"}, {"ł", 1251, "?"},
        {"ł", 1252, "?"}, // no accent to drop: not a base letter
        {"Ж", 1250, "?"},    {"Ж", 1251, "\xC6"}, {"Ж", 1252, "?"},    {"№", 1251, "\xB9"}, {"№", 1252, "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(QString::fromUtf8(c.text), c.codePage), c.bytes)
            << c.text << " " << c.codePage;
}

TEST(Conversions, ZeroBytesOfExpandedSymbolsReachTheWire)
{
    // Inside the brackets the hex pairs 1B, 10 and 00 become single characters while "$" stands
    // for itself; X lies outside and stays text. That makes five bytes, and the expected array
    // needs its explicit length because it would otherwise end at the zero byte.
    const QString input = TFDMisc::prepare_InputForSpecialSymbols("[1B$1000]X");
    EXPECT_EQ(TFDMisc::convert_String_ToAnsiString(input, 1251), QByteArray("\x1B$\x10\x00X", 5));

    QByteArray target;
    // Starts at a value no conversion should give, so that the 5 must come from the call.
    int length = -1;
    EXPECT_TRUE(TFDMisc::convert_String_ToPByteArray(input, target, length, 1251));
    EXPECT_EQ(length, 5);
    EXPECT_FALSE(TFDMisc::convert_String_ToPByteArray("abc", target, length, 65001));
}

TEST(Conversions, BytesToText)
{
    EXPECT_EQ(TFDMisc::convert_AnsiString_ToWideString(QByteArray("\xC0\xE1"), 1251), QString::fromUtf8("Аб"));
    EXPECT_EQ(TFDMisc::convert_AnsiString_ToWideString(QByteArray("A\0B", 3), 1251), "A"); // up to the zero byte
    // This form goes by the given length and not by a terminator, so the zero byte becomes a
    // character and B is kept.
    EXPECT_EQ(TFDMisc::convert_PByteArray_ToString(QByteArray("A\0B", 3), 3, 1251), QString::fromUtf8("A\0B", 3));
    EXPECT_EQ(TFDMisc::convert_PByteArray_ToAnsiString(QByteArray("abcdef"), 3), "abc");
    // A length beyond the data is cut to what is there, and a negative one counts as nothing.
    EXPECT_EQ(TFDMisc::convert_PByteArray_ToAnsiString(QByteArray("ab"), 9), "ab");
    EXPECT_EQ(TFDMisc::convert_PByteArray_ToAnsiString(QByteArray("ab"), -1), "");
}

TEST(Conversions, StreamsAsHex)
{
    QByteArray data("\x00\xFF", 2);
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(TFDMisc::convert_Stream_ToString(buffer, false), "00FF");
    EXPECT_TRUE(buffer.atEnd());
    // The conversion reads from the current position to the end, so the buffer is wound back
    // before it is used again. Starting at position 1 below therefore gives "FF" alone.
    buffer.seek(0);
    EXPECT_EQ(TFDMisc::convert_Stream_ToString(buffer, true), "00ff");
    buffer.seek(1);
    EXPECT_EQ(TFDMisc::convert_Stream_ToAnsiString(buffer, 1251), QByteArray("FF"));
}

TEST(Conversions, Crc32OfFiles)
{
    TestFolders tmp;
    writeAll(tmp.file("check"), "123456789");
    // CBF43926 is the well-known CRC-32 check value for these nine digits. GetCRC32 puts "$" in
    // front of it, the other two forms do not.
    EXPECT_EQ(TFDMisc::GetCRC32(tmp.file("check")), "$CBF43926");
    EXPECT_EQ(TFDMisc::crc32_LowerCase(tmp.file("check")), "cbf43926");
    EXPECT_EQ(TFDMisc::crc32_UpperCase(tmp.file("check")), "CBF43926");

    writeAll(tmp.file("empty"), "");
    EXPECT_EQ(TFDMisc::GetCRC32(tmp.file("empty")), "$00000000");

    // exactly two blocks and one byte more: the blocked reading sees every byte
    QByteArray big(513, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    writeAll(tmp.file("big"), big);
    // zlib computes the reference over the whole array in one call, independent of any division
    // into blocks.
    const auto expected = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(big.constData()), 513));
    EXPECT_EQ(TFDMisc::crc32_UpperCase(tmp.file("big")),
              QString::number(expected, 16).rightJustified(8, '0').toUpper());

    // A file that cannot be opened raises an exception, so it cannot be mistaken for an empty one
    // with sum 0.
    EXPECT_THROW(TFDMisc::GetCRC32(tmp.file("missing")), EInOutError);
}

TEST(Conversions, Md5)
{
    EXPECT_EQ(TFDMisc::md5_LowerCase("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TFDMisc::md5_UpperCase("abc"), "900150983CD24FB0D6963F7D28E17F72");

    TestFolders tmp;
    writeAll(tmp.file("abc"), "abc");
    EXPECT_EQ(TFDMisc::md5File(tmp.file("abc")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THROW(TFDMisc::md5File(tmp.file("missing")), EInOutError);

    QByteArray data("xxabc");
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Offset 2 from the start and offset -3 from the end of five bytes both land on "abc". The
    // second call works although the first has already read the buffer, as the offset is applied
    // to the chosen origin.
    EXPECT_EQ(TFDMisc::md5Bytes(&buffer, 2, TFDMisc::soBeginning), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(TFDMisc::md5Bytes(&buffer, -3, TFDMisc::soEnd), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(TFDMisc::md5Bytes(nullptr, 0, TFDMisc::soBeginning), "");

    // The value is not predicted; what is checked is the form of an MD5 sum, 16 bytes as 32
    // upper-case digits.
    const QString id = TFDMisc::get_UnicByMD5_UP(true, 0);
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(id, id.toUpper());
}
