// The shared text routines, rounding and the identifier checks, each as a table of cases.
#include "tests/tools/cash_register/rig/CrRig.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolError.h"
#include "tools/cash_register/TMivra_MathTools.h"

#include <QFile>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using crtest::cp1251;
using crtest::RecordingMessages;

TEST(CrRoutines, FieldsOfADelimitedText)
{
    const QString three = QStringLiteral("a;bb;ccc;");
    EXPECT_EQ(ExtractDelimitedField(u';', 0, three), "a");
    EXPECT_EQ(ExtractDelimitedField(u';', 2, three), "ccc");
    EXPECT_EQ(ExtractDelimitedField(u';', 3, three), "");
    EXPECT_EQ(ExtractDelimitedField(u';', 9, three), "");
    EXPECT_EQ(ExtractDelimitedField(u';', 0, QStringLiteral("whole")), "whole");
    EXPECT_EQ(ExtractDelimitedField(u'\t', 1, QStringLiteral("1\t\t3")), "");

    QString s = QStringLiteral("a  b");
    StripSpaces(s);
    EXPECT_EQ(s, "a b"); // the first blank only
    s = QStringLiteral("\"1,50\"");
    StripQuotes(s);
    CommaToPoint(s);
    EXPECT_EQ(s, "1.50");
    EXPECT_EQ(HexPairToByte(QStringLiteral("aF")), 0xAF);
}

// The tools' selector is the common one: the letters A to Z match in either case, every
// other character only itself, whichever library a program links first.
TEST(CrRoutines, TheSelectorFoldsOnlyTheLettersAToZ)
{
    struct Case {
        const char* selector;
        QStringList entries;
        int index;
    };
    const Case cases[] = {
        {"JVPG_SUB_02_VATS", {"x", "jvpg_Sub_02_Vats"}, 1},
        {"y", {"x"}, -1},
        {"б", {"Б"}, -1},
        {"Ж", {"ж", "Ж"}, 1},
        {"é", {"É"}, -1},
        {"ı", {"I"}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToCaseSelect(QString::fromUtf8(c.selector), c.entries), c.index) << c.selector;
}

TEST(CrRoutines, RoundingDecidesByTheFirstDecimal)
{
    struct Case {
        double x;
        int decimals;
        double rounded;
    };
    for (const Case& c : {Case{0.125, 2, 0.13}, Case{-0.125, 2, -0.13}, Case{0.124, 2, 0.12}, Case{2.5, 0, 3},
                          Case{-2.5, 0, -3}, Case{2.49, 0, 2}})
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.decimals), c.rounded) << c.x;
    EXPECT_EQ(RoundHalfAway(2.49), 2);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    for (double x : {double(INFINITY), -double(INFINITY), double(NAN), 1e300, -9.3e18})
        EXPECT_THROW(RoundToDecimals(x, 2), TRecordError) << x;
}

TEST(CrRoutines, IdentifierChecks)
{
    struct Case {
        const char* text;
        bool egn;
        bool bulstat;
        bool alerts; // the BULSTAT check names a character that is no digit
    };
    const Case cases[] = {
        {"7501010010", true, false, false}, // 1 January 1975
        {"7501010011", false, false, false}, // wrong check digit
        {"0042010007", true, false, false}, // month 42: February 2000
        {"7513010010", false, false, false}, // month 13
        {"750101001", false, false, false}, // nine digits are no EGN
        {"0042290000", true, false, false}, // 29 February 2000
        {"175074752", false, true, false},
        {"175074753", false, false, false},
        {"100000550", false, true, false}, // both weighted sums leave 10: check digit 0
        {"100000551", false, false, false},
        {"100000086", false, true, false}, // the first sum leaves 10, the second 6
        {"1750747520004", false, true, false},
        {"1750747520005", false, false, false},
        {"17507475200", false, false, false}, // 11 characters: quietly wrong
        {"1750A4752", false, false, true},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        RecordingMessages m;
        EXPECT_EQ(check_BULSTAT(t, m), c.bulstat) << c.text;
        EXPECT_EQ(CheckEgn(t), c.egn) << c.text;
        EXPECT_EQ(!m.said.isEmpty(), c.alerts) << c.text;
    }
    EXPECT_TRUE(CheckEgnDate(QStringLiteral("0042290000"))); // 29 February 2000
    EXPECT_FALSE(CheckEgnDate(QStringLiteral("0142290000"))); // 2001 is no leap year
    EXPECT_FALSE(CheckEgnDate(QStringLiteral("0002290000"))); // 1900 is no leap year either
    EXPECT_TRUE(CheckEgnDate(QStringLiteral("8032010000"))); // month 32: December 1880
}

TEST(CrRoutines, ValidateEikAsksBeforeAFailingValueIsTaken)
{
    struct Case {
        TEikType type;
        const char* text;
        bool answer; // to the question
        bool valid;
        int said; // messages shown
    };
    const Case cases[] = {
        {TEikType::BULSTAT, " 175074752 ", false, true, 0},
        {TEikType::BULSTAT, "175074753", true, true, 1},
        {TEikType::BULSTAT, "175074753", false, false, 2}, // question, then "Моля въведете правилна стойност!"
        {TEikType::EGN, "7501010010", false, true, 0},
        {TEikType::EGN, "7501010011", true, true, 1},
        {TEikType::EGN, "7501010011", false, false, 2},
        {TEikType::LNCh, "", true, false, 0},
        {TEikType::LNCh, "  x ", true, true, 0},
        {TEikType::None, "1", true, true, 0},
    };
    for (const Case& c : cases) {
        RecordingMessages m;
        m.answer = c.answer;
        QString value = QString::fromLatin1(c.text);
        bool refocus = false;
        EXPECT_EQ(validate_EIK(value, c.type, m, refocus), c.valid) << c.text;
        EXPECT_EQ(m.said.size(), c.said) << c.text << " " << m.said.join("|").toStdString();
        EXPECT_EQ(value, QString::fromLatin1(c.text).trimmed());
        EXPECT_EQ(refocus, !c.valid && c.said == 2);
        if (c.said == 2) {
            EXPECT_EQ(m.said[1], QStringLiteral("alert: Моля въведете правилна стойност!"));
        }
    }
}

TEST(CrLongWork, ProgressStopAndASecondRunRefused)
{
    TLongWork work;
    std::vector<std::pair<int, int>> seen;
    QObject::connect(&work, &TLongWork::progress, [&](int d, int t) { seen.emplace_back(d, t); });
    {
        TLongWork::Run run(work, 3);
        ASSERT_TRUE(run);
        EXPECT_TRUE(work.running());
        TLongWork::Run second(work, 1);
        EXPECT_FALSE(second); // refused while the first runs
        EXPECT_FALSE(run.next());
        run.step();
        work.requestStop();
        EXPECT_TRUE(run.next()); // honoured once
        EXPECT_FALSE(run.next());
        work.requestStop();
    }
    EXPECT_FALSE(work.running());
    EXPECT_FALSE(work.stopRequested()); // never outlives its run
    EXPECT_EQ(seen.front(), std::make_pair(0, 3));
    EXPECT_EQ(seen.back(), std::make_pair(1, 3));
}

TEST(CrMathTools, BitsRoundingAndNumberTexts)
{
    uint8_t b = 0;
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_BYTE(7, 1, b), 0);
    EXPECT_EQ(b, 0x80);
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_BYTE(8, 1, b), -1);
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_BYTE(0, 2, b), -1);
    EXPECT_EQ(b, 0x80);
    int32_t i = 0;
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_INT_32(31, 1, i), 0);
    EXPECT_LT(i, 0);
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_INT_32(31, 0, i), 0);
    EXPECT_EQ(i, 0);
    uint32_t u = 0xFFFFFFFF;
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_UINT_32(4, 0, u), 0);
    EXPECT_EQ(u, 0xFFFFFFEFu);
    EXPECT_EQ(TMivra_MathTools::SET_BITS_2_UINT_32(32, 0, u), -1);

    EXPECT_EQ(TMivra_MathTools::RoundCorrect(2.5), 3);
    EXPECT_EQ(TMivra_MathTools::RoundCorrect(2.49), 2);
    EXPECT_EQ(TMivra_MathTools::SciRound(2.49999999), 3); // 4.9999999 tenths count as 5
    EXPECT_EQ(TMivra_MathTools::SciRound(-2.5), -3);
    EXPECT_DOUBLE_EQ(TMivra_MathTools::RoundD(1.005, 2), 1.01);

    struct Case {
        QString got;
        const char* expected;
    };
    for (const Case& c : {Case{TMivra_MathTools::GetDoubleString(1.5, 15, 2), "1.50"},
                          Case{TMivra_MathTools::GetRealStringEx("12345", 15, 2), "123.45"},
                          Case{TMivra_MathTools::GetRealStringEx("x", 15, 2), "0"},
                          Case{TMivra_MathTools::GetIntStringEx("0042"), "42"},
                          Case{TMivra_MathTools::GetIntStringEx("4.2"), "0"},
                          Case{TMivra_MathTools::DoubleToIntString(1.15, 15, 2), "115"},
                          Case{TMivra_MathTools::DoubleToIntString(1e12, 15, 2), "0"},
                          Case{TMivra_MathTools::RealToIntStringEx("2.5", 15, 3), "2500"},
                          Case{TMivra_MathTools::RealToIntStringEx("abc", 15, 3), "0"}})
        EXPECT_EQ(c.got, QString::fromLatin1(c.expected));
}

TEST(CrRoutines, ValuesOfACsvLineIntoARecord)
{
    TRecordTable t({currencyField("Price", "Цена", 2), textField("Name", "Име", 22), intField("VAT", "Дан. група", 1, 8)}, 10);
    TRecordTable::Record r = t.newRecord();
    QString line = QStringLiteral("\"1,50\";\"Хляб\";;rest;");
    SetFieldFromCsv(line, t, r, "Price");
    EXPECT_EQ(line, QStringLiteral("\"Хляб\";;rest;"));
    SetStringFieldFromCsv(line, t, r, "Name");
    SetFieldFromCsv(line, t, r, "VAT", "1");
    EXPECT_EQ(line, "rest;");
    EXPECT_DOUBLE_EQ(r[0].toDouble(), 1.5);
    EXPECT_EQ(r[1].toString(), QStringLiteral("Хляб"));
    EXPECT_EQ(r[2].toLongLong(), 1);
    QString bad = QStringLiteral("9;");
    EXPECT_THROW(SetFieldFromCsv(bad, t, r, "VAT"), TRecordError);
    QString last = QStringLiteral("x");
    SetStringFieldFromCsv(last, t, r, "Name");
    EXPECT_EQ(last, "x"); // no ";": nothing removed
}

namespace {

// The header and footer lines both cash-register tools read from a file of these bytes.
std::pair<QStringList, QStringList> clicheFileOf(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cliche.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QStringList header, footer;
    QString error;
    EXPECT_TRUE(readHeaderFooterLines(path, 10, header, footer, error)) << error.toStdString();
    return {header, footer};
}

} // namespace

// Both cash-register tools read their header and footer file through the same reader:
// CR LF, LF and a lone CR each end a line.
TEST(CrRoutines, HeaderAndFooterFileLinesEndWithCrLfLfOrCr)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        QByteArray bytes;
        for (int i = 1; i <= 12; ++i)
            bytes += "\xD0\xC5\xC4 " + QByteArray::number(i) + end; // "РЕД n" in code page 1251
        const auto [header, footer] = clicheFileOf(bytes);
        ASSERT_EQ(header.size(), 10);
        EXPECT_EQ(header[0], QStringLiteral("РЕД 1"));
        EXPECT_EQ(header[9], QStringLiteral("РЕД 10"));
        EXPECT_EQ(footer.mid(0, 3), (QStringList{"РЕД 11", "РЕД 12", ""}));
    }
}

// The file's text as the CSV import reads it: a byte-order mark, else valid UTF-8, else
// code page 1251.
TEST(CrRoutines, HeaderAndFooterFileInUtf8WithOrWithoutItsMark)
{
    const QString text = QStringLiteral("ФИРМА 1\r\nАДРЕС\r\n");
    for (const QByteArray& bytes : {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), cp1251(text)}) {
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        EXPECT_EQ(clicheFileOf(bytes).first.mid(0, 3), (QStringList{"ФИРМА 1", "АДРЕС", ""}));
    }
}

// The typed rates of a tax-rate page as each kind of register takes them: the comma-framed
// ones up to 100 with both decimals and 0.00 for a forbidden group, the X-series up to 99.99
// with the decimals typed and 100.00 for a forbidden group. The first rate refused names
// its group and nothing is given.
TEST(CrAmounts, TaxRatesOfAPageAsEachRegisterTakesThem)
{
    const cramount::TTaxRateForm commaFramed{QStringLiteral("100"), QStringLiteral("0.00"), true};
    const cramount::TTaxRateForm xSeries{QStringLiteral("99.99"), QStringLiteral("100.00"), false};
    struct Case {
        const cramount::TTaxRateForm* form;
        QString second; // group 2's rate; groups 1 and 2 are allowed, the rest forbidden
        const char* given; // groups 1 and 2 as given; none when refused
        const char* said; // a part of the refusal
    };
    const Case cases[] = {
        {&commaFramed, QStringLiteral("9,5"), "20.00 9.50", nullptr},
        {&xSeries, QStringLiteral("9,5"), "20 9.5", nullptr},
        {&commaFramed, QStringLiteral("5.500"), "20.00 5.50", nullptr},
        {&xSeries, QStringLiteral("5.500"), "20 5.50", nullptr},
        {&commaFramed, QStringLiteral("100"), "20.00 100.00", nullptr},
        {&xSeries, QStringLiteral("99.99"), "20 99.99", nullptr},
        {&xSeries, QStringLiteral("100"), nullptr, "Полето \"Ставка 2\": 100 е извън границите от 0 до 99.99."},
        {&commaFramed, QStringLiteral("100.01"), nullptr, "Полето \"Ставка 2\": 100.01 е извън границите от 0 до 100."},
        {&commaFramed, QStringLiteral("5.555"), nullptr, "Полето \"Ставка 2\" приема до 2 знака след десетичния знак."},
        {&xSeries, QStringLiteral("-1"), nullptr, "извън границите"},
        {&xSeries, QStringLiteral("1e3"), nullptr, "Полето \"Ставка 2\": \"1e3\" не е число"},
        {&commaFramed, QString(), nullptr, "Полето \"Ставка 2\": \"\" не е число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second.toStdString());
        std::array<bool, cramount::kTaxGroups> allowed{true, true};
        std::array<QString, cramount::kTaxGroups> rates;
        rates.fill(QStringLiteral("abc")); // a forbidden group's rate is not read
        rates[0] = QStringLiteral("20");
        rates[1] = c.second;
        try {
            const QStringList given = cramount::typedTaxRates(allowed, rates, *c.form);
            ASSERT_NE(c.given, nullptr);
            ASSERT_EQ(given.size(), cramount::kTaxGroups);
            EXPECT_EQ(given.mid(0, 2).join(u' '), QString::fromUtf8(c.given));
            EXPECT_EQ(given.mid(2), QStringList(cramount::kTaxGroups - 2, c.form->forbidden));
        } catch (const TToolError& e) {
            ASSERT_NE(c.said, nullptr) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.said))) << e.text().toStdString();
        }
    }
}
