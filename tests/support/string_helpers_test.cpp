#include "support/StringHelpers.h"
#include "support/TFDMisc.h"
#include "tests/support/IconvReference.h"

#include <gtest/gtest.h>

TEST(StringHelpers, WideStringToAnsiString)
{
    EXPECT_EQ(WideStringToAnsiString(QString::fromUtf8("Аб"), 1251), QByteArray("\xC0\xE1"));
    EXPECT_EQ(WideStringToAnsiString("", 1251), QByteArray());
    EXPECT_EQ(WideStringToAnsiString(QString::fromUtf8("Я"), 1251),
              QByteArray("\xDF")); // one character is converted too
    EXPECT_EQ(WideStringToAnsiString(QString("a") + QChar(0) + "b", 1251), QByteArray("a\0b", 3));
    EXPECT_EQ(WideStringToAnsiString("abc", 65001), QByteArray());
}

TEST(StringHelpers, DosCyrillicBytes)
{
    EXPECT_EQ(convert_DosCyrillic_ToWin1251(QByteArray("\x7F\x80\xBF\xC0")), QByteArray("\x7F\xC0\xFF\xC0"));
    EXPECT_EQ(convert_DosCyrillic_ToWin1251(QByteArray()), QByteArray());
}

TEST(StringHelpers, EveryDosCyrillicLetterBecomesItsWindowsLetter)
{
    for (int b = 0x80; b <= 0xF1; ++b) {
        if (b >= 0xB0 && b <= 0xDF)
            continue; // pseudo-graphics, no letters
        const QByteArray win = convert_DosCyrillic_ToWin1251(QByteArray(1, static_cast<char>(b)));
        EXPECT_EQ(TFDMisc::convert_AnsiString_ToWideString(win, 1251), iconvDecodeByte("CP866", static_cast<quint8>(b)))
            << b;
    }
}

TEST(StringHelpers, StringToCaseSelect)
{
    struct Case {
        const char* selector;
        QStringList list;
        int index;
    } const cases[] = {
        {"txt", {"TXT", "CSV"}, 0}, {"csv", {"TXT", "CSV"}, 1}, {"ini", {"TXT", "CSV"}, -1}, {"", {}, -1},
        {"", {"a", ""}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToCaseSelect(c.selector, c.list), c.index) << c.selector;
    // only A..Z are folded
    EXPECT_EQ(StringToCaseSelect(QString::fromUtf8("б"), {QString::fromUtf8("Б")}), -1);
}
