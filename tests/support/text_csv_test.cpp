#include "support/TFDMisc.h"

#include <gtest/gtest.h>

TEST(Csv, OneField)
{
    struct Case {
        QString value, field;
    } const cases[] = {
        {"  ", "\"  \";"},
        {"  ab ", "\"ab \";"},
        {"", "\"\";"},
        {"a;b", "\"a;b\";"},
        {"say \"hi\"", "\"say \"\"hi\"\"\";"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::csv_This(c.value), c.field) << c.value.toStdString();
}

TEST(Csv, ReadsRows)
{
    struct Case {
        QString row;
        int result;
        QStringList fields;
    } const cases[] = {
        {"\"a\";\"b\";", 0, {"a", "b"}},
        {"\"a\";\"b\"", 0, {"a", "b"}},
        {"  \"a\";\"b\";  ", 0, {"a", "b"}},
        {"a;b;", -10529, {}},
        {"\"a\";b", -10529, {}},
        {"\"a;b\";\"c\";", 0, {"a;b", "c"}}, // ";" inside quotes
        {"\"say \"\"hi\"\"\";\"x\";", 0, {"say \"hi\"", "x"}}, // doubled quotes
        {"\"ab\"c\";\"d\";", 0, {"ab\"c", "d"}}, // a quote inside a value written as it is, not doubled
        {"\"x\"\";\"y\";", 0, {"x\"", "y"}}, // the same, a value ending in a quote
        {"\"x\"\";y\";", 0, {"x\";y"}}, // the doubled-quote form
        {"\"\";\"\";", 0, {"", ""}},
    };
    for (const Case& c : cases) {
        QStringList fields{"old"};
        EXPECT_EQ(TFDMisc::fill_CSV_ToList(c.row, fields), c.result) << c.row.toStdString();
        EXPECT_EQ(fields, c.fields) << c.row.toStdString();
    }
}

TEST(Csv, WrittenFieldsReadBackWhole)
{
    const QStringList values = {"a;b", "q\"", "", "\"", "x;\"y\";z", "plain"};
    QString row;
    for (const QString& v : values)
        row += TFDMisc::csv_This(v);
    QStringList fields;
    ASSERT_EQ(TFDMisc::fill_CSV_ToList(row, fields), 0);
    EXPECT_EQ(fields, values);
}

TEST(Csv, HeaderRowsAndRowChecks)
{
    QStringList fields;
    EXPECT_EQ(TFDMisc::fill_CSV_ToList("\"ID\";\"Name\";", true, "ID", "No", fields), -10530);
    EXPECT_EQ(TFDMisc::fill_CSV_ToList("\"No\";\"Name\";", true, "ID", "No", fields), -10530);
    EXPECT_EQ(TFDMisc::fill_CSV_ToList("\"1\";\"Name\";", true, "ID", "No", fields), 0);
    EXPECT_EQ(fields, (QStringList{"1", "Name"}));

    EXPECT_EQ(TFDMisc::check_For_CSVStandart("\"", 1), -10529);
    EXPECT_EQ(TFDMisc::check_For_CSVStandart("\"a\"", 3), 0);
    EXPECT_EQ(TFDMisc::check_For_CSVStandart("\"a\";", 4), 0);
    EXPECT_EQ(TFDMisc::check_For_CSVStandart("\"a", 2), -10529);

    QString s = "\"a\";\"b\";";
    EXPECT_EQ(TFDMisc::get_CSV_Value(s, false), "a");
    EXPECT_EQ(s, "\"a\";\"b\";");
    EXPECT_EQ(TFDMisc::get_CSV_Value(s, true), "a");
    EXPECT_EQ(s, "\"b\";");
}

TEST(TextEdits, DotPosition)
{
    struct Case {
        QString value;
        int digits;
        QString result;
    } const cases[] = {{"5", 2, "0.05"}, {"12", 2, "0.12"}, {"12345", 2, "123.45"}, {"123", 0, "123."}, {"", 1, "0.0"}};
    for (const Case& c : cases) {
        QString v = c.value;
        EXPECT_TRUE(TFDMisc::set_DotPosition(v, c.digits));
        EXPECT_EQ(v, c.result);
    }
    EXPECT_TRUE(TFDMisc::check_ForDotPosition("1,50", 2));
    EXPECT_TRUE(TFDMisc::check_ForDotPosition("1.5,00", 4)); // the point counts first
    EXPECT_FALSE(TFDMisc::check_ForDotPosition("1.5", 2));
    EXPECT_FALSE(TFDMisc::check_ForDotPosition("15", 0));
    EXPECT_TRUE(TFDMisc::check_ForDot("1,5"));
    EXPECT_FALSE(TFDMisc::check_ForDot("15"));
}

TEST(TextEdits, RemoveAndReplace)
{
    QString v = "aabb";
    EXPECT_TRUE(TFDMisc::remove_SubString("ab", v));
    EXPECT_EQ(v, "");
    v = "banana";
    EXPECT_TRUE(TFDMisc::remove_SubString("a", v));
    EXPECT_EQ(v, "bnn");
    v = "x";
    EXPECT_TRUE(TFDMisc::remove_SubString("", v));
    EXPECT_EQ(v, "x");

    v = "a1b2-3";
    EXPECT_TRUE(TFDMisc::remove_NotDigitSymbols(v));
    EXPECT_EQ(v, "123");

    EXPECT_EQ(TFDMisc::replace_Symbol("1,5,0", ',', '.'), "1.5.0");
    v = "a-b";
    EXPECT_TRUE(TFDMisc::replace_Symbol('-', '+', v));
    EXPECT_EQ(v, "a+b");
}

TEST(TextEdits, CharacterClasses)
{
    EXPECT_TRUE(TFDMisc::check_For_DigitSymbols(QString::fromUtf8("ab٣"))); // any script's digits
    EXPECT_FALSE(TFDMisc::check_For_DigitSymbols(""));
    EXPECT_TRUE(TFDMisc::check_For_UpperSymbols(QString::fromUtf8("абВ")));
    EXPECT_FALSE(TFDMisc::check_For_LowerSymbols("ABC1"));
    EXPECT_TRUE(TFDMisc::check_For_SpecialSymbols(QString::fromUtf8("№")));
    EXPECT_TRUE(TFDMisc::check_For_SpecialSymbols("V"));
    EXPECT_FALSE(TFDMisc::check_For_SpecialSymbols("abc"));
    EXPECT_TRUE(TFDMisc::check_All_SymbolsAreDigits(""));
    EXPECT_FALSE(TFDMisc::check_All_SymbolsAreDigits("12a"));
}

TEST(TextEdits, PasswordStrength)
{
    struct Case {
        const char* password;
        TPasswordScore score;
    } const cases[] = {
        {"", ps_Blank},          {"   ", ps_Blank},           {"abc", ps_VeryWeak},
        {"abcdef", ps_VeryWeak}, {"abcdefgh", ps_Weak},       {"abcdef1", ps_Weak},
        {"Abcdef12", ps_Strong}, {"abcdefghijkl", ps_Medium}, {"Abcdefgh12!x3", ps_VeryStrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::check_PasswordStrength(c.password), c.score) << c.password;
}

TEST(TextEdits, SetBitIntoInt)
{
    int v = 0;
    TFDMisc::setBitIntoInt(33, 1, v);
    EXPECT_EQ(v, 2);
    TFDMisc::setBitIntoInt(1, 0, v);
    EXPECT_EQ(v, 0);
    TFDMisc::setBitIntoInt(31, 5, v);
    EXPECT_EQ(v, std::numeric_limits<int>::min());
}
