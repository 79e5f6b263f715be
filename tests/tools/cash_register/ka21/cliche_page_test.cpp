// The header, footer and clock page against the simulated register.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Cliche.h"

#include <QFile>
#include <QTemporaryDir>

using namespace ka21test;

namespace {

class ClichePage : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
    TKA21_ClicheValues v;
};

} // namespace

TEST_F(ClichePage, ReadCarriesTheCurrentRowsTextAndFillsBothGrids)
{
    v.header[0] = QStringLiteral("стар");
    TKA21_Cliche(*x).readCliche(v);
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 20);
    EXPECT_EQ(sent[0], QStringLiteral("„6;1;стар;"));
    EXPECT_EQ(sent[1], QStringLiteral("„6;2;ФИРМА ЕООД ред 1;"));
    EXPECT_EQ(sent[4], QStringLiteral("„6;5;;"));
    EXPECT_EQ(sent[10], QStringLiteral("„7;1;;"));
    EXPECT_EQ(sent[11], QStringLiteral("„7;2;БЛАГОДАРИМ ВИ!;"));
    EXPECT_EQ(sentBytes(255)[0].left(1), QByteArray("\x84"));
    EXPECT_EQ(v.header[2], QStringLiteral("ФИРМА ЕООД ред 3"));
    EXPECT_EQ(v.footer[0], QStringLiteral("БЛАГОДАРИМ ВИ!"));
    EXPECT_EQ(v.footer[1], QString());
    // The clock of a newer model by its named command (62, no data): 05-03-21 14:07:09.
    EXPECT_EQ(sentBytes(62), QByteArrayList({QByteArray()}));
    EXPECT_EQ(v.date, QDate(2021, 3, 5));
    EXPECT_EQ(v.time, QTime(14, 7, 9));
}

TEST_F(ClichePage, AFailedHeaderRowEndsTheHeaderLoopAndTheFooterIsStillRead)
{
    data->tables().forceAnswer(sim::SimTableSide::kRead, 6, 3, "E3");
    v.header[5] = QStringLiteral("остава");
    TKA21_Cliche(*x).readCliche(v);
    EXPECT_EQ(sentText(255).size(), 3 + 10);
    EXPECT_EQ(v.header[5], QStringLiteral("остава"));
    EXPECT_EQ(messages.status, QString()); // the clock's check clears it after the footer
}

TEST_F(ClichePage, WriteSendsTwentyRowsAndABlankForAnEmptyLine)
{
    v.header[0] = QStringLiteral("ХЕДЪР");
    v.footer[9] = QStringLiteral("КРАЙ");
    v.header[2] = QString(50, u'Ж'); // a line longer than the print width is cut to 42
    ASSERT_TRUE(TKA21_Cliche(*x).btnSetClicheClick(v));
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 20);
    EXPECT_EQ(sent[0], QStringLiteral("†6;1;ХЕДЪР;"));
    EXPECT_EQ(sent[1], QStringLiteral("†6;2; ;"));
    EXPECT_EQ(sent[2], QStringLiteral("†6;3;") + QString(42, u'Ж') + QLatin1Char(';'));
    EXPECT_EQ(sent[19], QStringLiteral("†7;10;КРАЙ;"));
    EXPECT_EQ(sentBytes(255)[0].left(1), QByteArray("\x86"));
    EXPECT_EQ(rowText(6, 1), QStringLiteral("ХЕДЪР;"));
    EXPECT_EQ(messages.said.last(), QStringLiteral("info: Данните за записани успешно."));
    // The daily sums were asked first, with Option 0.
    EXPECT_EQ(sentBytes(110), QByteArrayList({"0"}));
}

TEST_F(ClichePage, AnErrorOnFooterRowFourEndsTheWriteWithItsText)
{
    data->tables().forceAnswer(sim::SimTableSide::kWrite, 7, 4, "E3");
    EXPECT_FALSE(TKA21_Cliche(*x).btnSetClicheClick(v));
    EXPECT_EQ(sentText(255).size(), 14);
    EXPECT_EQ(messages.status, QStringLiteral("Грешен код на поле за данни в таблица 255"));
    EXPECT_FALSE(messages.said.contains(QStringLiteral("info: Данните за записани успешно.")));
}

// The sums are decimal texts: any of them above zero keeps the header as it is.
TEST_F(ClichePage, AccumulatedSumsAreReadAsDecimalNumbers)
{
    struct Case {
        QByteArrayList sums;
        bool written;
    };
    const Case cases[] = {
        {{"0.00", "0.00", "15.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, false},
        {{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.01"}, false},
        {{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, true},
        {{"-5.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, true},
    };
    for (const Case& c : cases) {
        data->setDailySums(c.sums);
        simulator.clearRequests();
        messages.said.clear();
        EXPECT_EQ(TKA21_Cliche(*x).btnSetClicheClick(v), c.written) << c.sums.join(',').toStdString();
        EXPECT_EQ(sentBytes(255).size(), c.written ? 20 : 0);
        if (!c.written) {
            EXPECT_EQ(messages.said, QStringList({QStringLiteral("info: Има натрупани суми за текущия отчет.\r\n"
                                                                 "Направете Z отчет за да промените хедъра.")}));
        }
    }
}

TEST_F(ClichePage, ASemicolonInALineIsRefusedAndNothingIsSent)
{
    struct Case {
        bool footer;
        int line; // from 0
        const char16_t* text;
        const char16_t* alert;
    };
    const Case cases[] = {
        {false, 3, u"A;B", u"alert: Полето \"Хедър, ред 4\" не може да съдържа знака \";\""},
        // the last line of the footer: the header's lines are not sent either
        {true, 9, u"A;B", u"alert: Полето \"Футър, ред 10\" не може да съдържа знака \";\""},
        {true, 9, u"☺", u"alert: Полето \"Футър, ред 10\" съдържа знак, който устройството не може да изпише: \"☺\""},
    };
    for (const Case& c : cases) {
        TKA21_ClicheValues values = v;
        (c.footer ? values.footer : values.header)[c.line] = QString::fromUtf16(c.text);
        simulator.clearRequests();
        messages.said.clear();
        EXPECT_FALSE(TKA21_Cliche(*x).btnSetClicheClick(values));
        EXPECT_TRUE(sentText(255).isEmpty()); // every line is checked before the first one goes
        ASSERT_FALSE(messages.said.isEmpty());
        EXPECT_EQ(messages.said.last(), QString::fromUtf16(c.alert));
    }
}

TEST_F(ClichePage, SetClockSendsTwoDigitFields)
{
    v.date = QDate(2024, 1, 9);
    v.time = QTime(8, 5, 3);
    ASSERT_TRUE(TKA21_Cliche(*x).btnSetDateECRClick(v));
    EXPECT_EQ(sentBytes(61), QByteArrayList({"09-01-24 08:05:03"}));
    EXPECT_EQ(data->lastDateTimeSet(), QByteArray("09-01-24 08:05:03"));
}

// A date the device cannot write with a two-digit year is refused before anything is sent.
TEST_F(ClichePage, AClockDateOutside2000To2099IsRefused)
{
    for (const QDate& d : {QDate(1999, 12, 31), QDate(2100, 1, 1)}) {
        v.date = d;
        simulator.clearRequests();
        messages.said.clear();
        EXPECT_FALSE(TKA21_Cliche(*x).btnSetDateECRClick(v));
        EXPECT_TRUE(sentBytes(61).isEmpty());
        EXPECT_EQ(messages.said, QStringList{QStringLiteral("alert: Датата %1 е извън обхвата от 01.01.2000 до 31.12.2099, "
                                                            "който устройството приема.")
                                                 .arg(d.toString(QStringLiteral("dd.MM.yyyy")))});
    }
}

TEST(ClicheAlignment, LeftCentreRight)
{
    EXPECT_EQ(TKA21_Cliche::memoTxt_Center(QStringLiteral("ABC")), QString(19, u' ') + "ABC" + QString(19, u' '));
    EXPECT_EQ(TKA21_Cliche::memoTxt_Left(QStringLiteral("  ABC\t")), QStringLiteral("ABC") + QString(39, u' '));
    EXPECT_EQ(TKA21_Cliche::memoTxt_Right(QStringLiteral("ABC ")), QString(39, u' ') + "ABC");
    const QString longText(45, u'x');
    EXPECT_EQ(TKA21_Cliche::memoTxt_Center(QStringLiteral(" ") + longText + " "), longText);
}

TEST(ClicheFile, ExportAndImportRoundTripInCodePage1251)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cliche.txt"));
    TKA21_ClicheValues out;
    out.header[0] = QStringLiteral("ФИРМА");
    out.footer[9] = QStringLiteral("КРАЙ");
    QString error;
    ASSERT_TRUE(TKA21_Cliche::exportLines(file, out, error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xD4\xC8\xD0\xCC\xC0\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 20);
    TKA21_ClicheValues in;
    in.header[5] = QStringLiteral("изчезва");
    ASSERT_TRUE(TKA21_Cliche::importLines(file, in, error));
    EXPECT_EQ(in.header, out.header);
    EXPECT_EQ(in.footer, out.footer);
}

TEST(ClicheFile, ImportFillsHeaderThenFooterAndIgnoresTheRest)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 25; ++i)
        f.write("L" + QByteArray::number(i) + "\r\n");
    f.close();
    TKA21_ClicheValues in;
    QString error;
    ASSERT_TRUE(TKA21_Cliche::importLines(file, in, error));
    EXPECT_EQ(in.header.first(), QStringLiteral("L1"));
    EXPECT_EQ(in.footer.last(), QStringLiteral("L20"));
}

namespace {

class ClichePageOld : public PagesTest {
protected:
    void SetUp() override { connectOld(); }
};

} // namespace

TEST_F(ClichePageOld, ClockByCommand62AndNoSumsCheck)
{
    TKA21_ClicheValues v;
    TKA21_Cliche page(*x);
    ASSERT_TRUE(page.read_DeviceDateTime(v)) << dm->err_Code() << messages.said.join(QStringLiteral("|")).toStdString() << dm->fCore().ModelName().toStdString();
    EXPECT_EQ(sentBytes(62), QByteArrayList({QByteArray()}));
    EXPECT_EQ(v.date, QDate(2021, 3, 5));
    EXPECT_EQ(v.time, QTime(14, 7, 9));
    EXPECT_TRUE(page.sumsAllowWrite());
    EXPECT_TRUE(sentBytes(110).isEmpty());
    // No "Set_DateTime" in the older description: nothing is sent, nothing shown.
    EXPECT_FALSE(page.btnSetDateECRClick(v));
    EXPECT_TRUE(sentBytes(61).isEmpty());
    EXPECT_TRUE(messages.said.isEmpty());
}
