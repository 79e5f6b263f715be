// Header and footer lines (command 43 "I0".."I7" and "0".."7" + text), the date and
// time (62 and 61) and the header-and-footer text file.
#include "tests/tools/fiscal_printer/FpRig.h"

#include "tools/fiscal_printer/TQuillonDateTime.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/TQuillonHeaderFooterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace fptest;

TEST_F(FpTest, ReadingAsksForTheSixHeaderAndTheTwoFooterLines)
{
    printer->setLine(0, sim::SimFiscalPrinterSide::device(QStringLiteral("ФИРМА ЕООД")));
    printer->setLine(3, QByteArray(1, '\0'));
    printer->setLine(6, "BLAGODARIM");
    auto& hf = logic<TQuillonHeaderFooter>();
    EXPECT_TRUE(hf.read_Header());
    EXPECT_TRUE(hf.read_Footer());
    EXPECT_EQ(requests(), (QStringList{"43:I0", "43:I1", "43:I2", "43:I3", "43:I4", "43:I5", "43:I6", "43:I7"}));
    EXPECT_EQ(clishe().header, QStringLiteral("ФИРМА ЕООД\n\n\n\n\n")); // a NUL line reads empty
    EXPECT_EQ(clishe().footer, QStringLiteral("BLAGODARIM\n"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FpTest, AFailedLineReadKeepsItsPlaceAndTheReadingSaysItFailed)
{
    for (int n = 0; n < 6; ++n)
        printer->setLine(n, "LINE" + QByteArray::number(n));
    printer->refuse(43, "I2");
    auto& hf = logic<TQuillonHeaderFooter>();
    EXPECT_FALSE(hf.read_Header());
    EXPECT_EQ(clishe().header, QStringLiteral("LINE0\nLINE1\n\nLINE3\nLINE4\nLINE5"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: ")));

    // The line not read is no text to write: nothing is sent while it stays empty.
    printer->clearRefusals();
    clear();
    EXPECT_FALSE(hf.write_HeaderFooter());
    EXPECT_TRUE(requests().isEmpty()) << requests().join(u'|').toStdString();
    EXPECT_EQ(messages.shown,
              QStringList{QStringLiteral("alert: Ред 3 от \"HEADER\" не е прочетен от принтера: нищо не е записано.")});

    // Typed in, it is written, and every line goes to its own device line: 3 stays 3.
    clishe().header = QStringLiteral("LINE0\nLINE1\nNEW2\nLINE3\nLINE4\nLINE5");
    clear();
    EXPECT_TRUE(hf.write_HeaderFooter());
    EXPECT_EQ(printer->lines()[3], "LINE3");
    EXPECT_EQ(printer->lines()[2], "NEW2");
}

TEST_F(FpTest, WritingSendsTheFooterCutAndTheHeaderWhole)
{
    const QString sixty(60, u'Ж');
    clishe().header = sixty + QStringLiteral("\nH1\nH2\nH3\nH4\nH5");
    clishe().footer = sixty + QStringLiteral("\nF7");
    EXPECT_TRUE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_EQ(requests(), (QStringList{"43:6" + sixty.left(48), "43:7F7", "43:0" + sixty, "43:1H1", "43:2H2", "43:3H3",
                                       "43:4H4", "43:5H5"}));
    EXPECT_EQ(messages.shown, (QStringList{"question(yes): Сигурни ли сте?", "info: Операцията е успешна."}));
    EXPECT_EQ(sim::SimFiscalPrinterSide::text(printer->lines()[0]), sixty);
}

TEST_F(FpTest, EmptyAndShortMemosAreWrittenPaddedToTheDeviceLines)
{
    // Both empty: every line is sent without text.
    EXPECT_TRUE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_EQ(requests(), (QStringList{"43:6", "43:7", "43:0", "43:1", "43:2", "43:3", "43:4", "43:5"}));
    EXPECT_EQ(clishe().header, QStringLiteral("\n\n\n\n\n"));
    EXPECT_EQ(clishe().footer, QStringLiteral("\n"));

    // Three header lines and one footer line: the rest is written empty, not refused half-way.
    printer->setLine(4, "OLD");
    clear();
    clishe().header = QStringLiteral("A\nB\nC");
    clishe().footer = QStringLiteral("F");
    EXPECT_TRUE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_EQ(requests(), (QStringList{"43:6F", "43:7", "43:0A", "43:1B", "43:2C", "43:3", "43:4", "43:5"}));
    EXPECT_EQ(printer->lines()[4], "");
    EXPECT_EQ(messages.shown.last(), QStringLiteral("info: Операцията е успешна."));
}

TEST_F(FpTest, NoToTheQuestionSendsNothing)
{
    messages.answer = false;
    clishe().header = QStringLiteral("X");
    EXPECT_FALSE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(FpTest, AFailedFooterLeavesTheHeaderAloneAndAFailedHeaderLineSaysSo)
{
    printer->refuse(43, "7");
    EXPECT_FALSE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_EQ(requests().last(), QStringLiteral("43:7"));
    EXPECT_EQ(requests().count(QStringLiteral("43:0")), 0);
    EXPECT_EQ(messages.shown.last(), QStringLiteral("alert: \"FOOTER\" не е записан както трябва!"));

    printer->clearRefusals();
    printer->refuse(43, "2");
    clear();
    EXPECT_FALSE(logic<TQuillonHeaderFooter>().write_HeaderFooter());
    EXPECT_EQ(requests().count(QStringLiteral("43:3")), 0);
    ASSERT_EQ(messages.shown.size(), 3); // question, the device's error, the header alert
    EXPECT_EQ(messages.shown[2], QStringLiteral("alert: \"HEADER\" не е записан както трябва!"));
}

TEST_F(FpTest, TheFileHoldsEightLinesWithBlanksAndLoadsBack)
{
    // A header of two lines, the second blanks only; a footer of two lines.
    EXPECT_EQ(TQuillonHeaderFooter::fileLines(QStringLiteral("FIRST\n   "), QStringLiteral("F6\nF7")),
              (QStringList{"FIRST", " ", " ", " ", " ", " ", "F6", "F7"}));
    EXPECT_EQ(TQuillonHeaderFooter::fileLines(QString(), QString()), QStringList(8, QStringLiteral(" ")));
    EXPECT_EQ(TQuillonHeaderFooter::fileLines(QStringLiteral("A"), QStringLiteral("ONE")),
              (QStringList{"A", " ", " ", " ", " ", " ", "ONE", " "}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klishe.txt"));
    clishe().header = QStringLiteral("ФИРМА\nАДРЕС");
    clishe().footer = QStringLiteral("БЛАГОДАРИМ");
    auto& hf = logic<TQuillonHeaderFooter>();
    ASSERT_TRUE(hf.save_ToFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, sim::SimFiscalPrinterSide::device(
                         QStringLiteral("ФИРМА\r\nАДРЕС\r\n \r\n \r\n \r\n \r\nБЛАГОДАРИМ\r\n \r\n")));
    f.close();
    ASSERT_TRUE(hf.load_FromFile(path));
    EXPECT_EQ(clishe().header, QStringLiteral("ФИРМА\nАДРЕС\n \n \n \n "));
    EXPECT_EQ(clishe().footer, QStringLiteral("БЛАГОДАРИМ\n "));
    EXPECT_TRUE(requests().isEmpty());

    // A file of three lines (UTF-8 with its mark): the missing lines become single blanks.
    QFile three(dir.filePath(QStringLiteral("three.txt")));
    ASSERT_TRUE(three.open(QIODevice::WriteOnly));
    three.write("\xEF\xBB\xBF" + QStringLiteral("Ред1\r\nРед2\r\nРед3\r\n").toUtf8());
    three.close();
    ASSERT_TRUE(hf.load_FromFile(three.fileName()));
    EXPECT_EQ(clishe().header, QStringLiteral("Ред1\nРед2\nРед3\n \n \n "));
    EXPECT_EQ(clishe().footer, QStringLiteral(" \n "));

    // An unreadable file: an alert, the memos keep what they had.
    EXPECT_FALSE(hf.load_FromFile(dir.filePath(QStringLiteral("missing.txt"))));
    EXPECT_EQ(clishe().footer, QStringLiteral(" \n "));
    EXPECT_TRUE(messages.shown.last().startsWith(QStringLiteral("alert: ")));
}

// CR LF, LF and a lone CR each end a line of the file, with or without a byte-order mark.
TEST_F(FpTest, TheFileLinesEndWithCrLfLfOrCr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klishe.txt"));
    auto& hf = logic<TQuillonHeaderFooter>();
    for (const char* end : {"\r\n", "\n", "\r"}) {
        for (bool utf8 : {false, true}) {
            SCOPED_TRACE(QByteArray(end).toHex().toStdString() + (utf8 ? " UTF-8" : " 1251"));
            const QString text = QStringList{"ФИРМА", "АДРЕС", "3", "4", "5", "6", "БЛАГОДАРИМ", "8"}.join(
                                     QString::fromLatin1(end)) +
                                 QString::fromLatin1(end);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(utf8 ? "\xEF\xBB\xBF" + text.toUtf8() : sim::SimFiscalPrinterSide::device(text));
            f.close();
            clishe().header.clear();
            ASSERT_TRUE(hf.load_FromFile(path));
            EXPECT_EQ(clishe().header, QStringLiteral("ФИРМА\nАДРЕС\n3\n4\n5\n6"));
            EXPECT_EQ(clishe().footer, QStringLiteral("БЛАГОДАРИМ\n8"));
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A line of accents alone, which code page 1251 drops, is saved as a blank line like an
// empty one, so that it loads back as the blank it was saved as; a footer of one line of
// blanks alone is saved as it is.
TEST(QuillonHeaderFooterFile, ALineTheCodePageDropsIsSavedBlankAFooterLineOfBlanksAsItIs)
{
    const QByteArray bytes = TQuillonHeaderFooterFile::fileBytes(QStringLiteral("\u0301\u0308\nA\u0301"), QString());
    EXPECT_EQ(bytes, QByteArray(" \r\nA\r\n \r\n \r\n \r\n \r\n \r\n \r\n"));
    QString header, footer;
    ASSERT_TRUE(TQuillonHeaderFooterFile::memoTexts(bytes, header, footer));
    EXPECT_EQ(TQuillonHeaderFooterFile::fileBytes(header, footer), bytes);

    EXPECT_EQ(TQuillonHeaderFooterFile::fileBytes(QString(), QStringLiteral("   ")),
              QByteArray(" \r\n \r\n \r\n \r\n \r\n \r\n   \r\n \r\n"));
}

// Whether a line is saved as the blank is decided on what code page 1251 keeps of it: a
// no-break space beside a mark the code page drops shows nothing there, so the line is the
// blank, and loading the file and saving it again writes the same file.
TEST(QuillonHeaderFooterFile, ALineWhoseCodePageFormShowsNothingIsSavedBlank)
{
    struct Case {
        const char16_t* header; // its first line
        const char16_t* footer;
        QByteArray first, seventh; // the file's lines 1 and 7
    };
    const Case cases[] = {
        {u"\u00A0\uFE00", u"", " ", " "},
        {u"\uFE00\u00A0\u0301 ", u"", " ", " "},
        {u"\u00AD\u0301", u"", " ", " "}, // a soft hyphen shows nothing either
        {u"\u00A0", u"", " ", " "},
        {u"\u00A0A\uFE00", u"", "\xA0" "A", " "},
        {u"A\u0301", u"", "A", " "},
        {u"", u"\u00A0\uFE00", " ", " "}, // a footer of one line
        {u"", u"\u00A0\uFE00\nB", " ", " "},
    };
    for (const Case& c : cases) {
        const QString header = QString::fromUtf16(c.header), footer = QString::fromUtf16(c.footer);
        SCOPED_TRACE(header.toUtf8().toHex(' ').toStdString() + " / " + footer.toUtf8().toHex(' ').toStdString());
        const QByteArray bytes = TQuillonHeaderFooterFile::fileBytes(header, footer);
        const QList<QByteArray> lines = bytes.split('\n');
        ASSERT_EQ(lines.size(), 9);
        EXPECT_EQ(lines[0], c.first + "\r");
        EXPECT_EQ(lines[6], c.seventh + "\r");
        QString loadedHeader, loadedFooter;
        ASSERT_TRUE(TQuillonHeaderFooterFile::memoTexts(bytes, loadedHeader, loadedFooter));
        EXPECT_EQ(TQuillonHeaderFooterFile::fileBytes(loadedHeader, loadedFooter), bytes);
    }
}

// A NUL would end a line on its way to the device and blank the lines after it: a file
// holding one is refused by name, and the memos keep what they had.
TEST_F(FpTest, AFileHoldingANulIsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.txt"));
    clishe().header = QStringLiteral("СТАРО");
    clishe().footer = QStringLiteral("КРАЙ");
    for (const QByteArray& bytes : {QByteArray("L1\r\nL2\r\nL3\r\nL\0" "4\r\nL5\r\nL6\r\nL7\r\nL8\r\n", 33),
                                    QByteArray("\xEF\xBB\xBFL1\r\n\0\r\n", 10)}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        messages.shown.clear();
        EXPECT_FALSE(logic<TQuillonHeaderFooter>().load_FromFile(path));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: ")));
        EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("\"") + QDir::toNativeSeparators(path) + u'"'))
            << messages.shown[0].toStdString();
        EXPECT_EQ(clishe().header, QStringLiteral("СТАРО"));
        EXPECT_EQ(clishe().footer, QStringLiteral("КРАЙ"));
    }
    EXPECT_TRUE(requests().isEmpty());
}

// ---- Date and time -------------------------------------------------------------

TEST_F(FpTest, TheClockIsWrittenAsDeviceTextAndReadsBack)
{
    auto& dt = logic<TQuillonDateTime>();
    dt.set_Pickers(QDateTime(QDate(2026, 12, 20), QTime(14, 5, 9)));
    EXPECT_EQ(dt.get_DateTimeText(), QStringLiteral("20-12-26 14:05:09"));
    EXPECT_TRUE(dt.write_DateTime());
    EXPECT_EQ(requests(), QStringList{"61:20-12-26 14:05:09"});
    EXPECT_EQ(messages.shown, QStringList{"info: Операцията е успешна."});

    printer->setClock(QDateTime(QDate(2027, 1, 5), QTime(8, 30, 0)));
    clear();
    EXPECT_TRUE(dt.read_DateTime());
    EXPECT_EQ(requests(), QStringList{"62:"});
    EXPECT_EQ(dt.pickers().date(), QDate(2027, 1, 5));
    EXPECT_NEAR(dt.pickers().time().secsTo(QTime(8, 30, 0)), 0, 2);
}

TEST_F(FpTest, TheClockReadLeavesTheCoresDelimitersAsTheyWere)
{
    QStringList& delimiters = dm->fCore().delimitersList;
    delimiters = QStringList{QStringLiteral(","), QStringLiteral("-")};
    auto& dt = logic<TQuillonDateTime>();
    EXPECT_TRUE(dt.read_DateTime());
    EXPECT_EQ(delimiters, (QStringList{",", "-"}));

    // A failed read: the error alert, the PC's time in the pickers, the list untouched.
    printer->refuse(62, "");
    EXPECT_FALSE(dt.read_DateTime());
    EXPECT_EQ(delimiters, (QStringList{",", "-"}));
    EXPECT_LE(std::abs(dt.pickers().secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(FpTest, AnAnswerThatIsNoDateLeavesThePCTimeSilently)
{
    QByteArray answer;
    sim.setHandler([&answer](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        return cmd == 62 ? std::optional<QByteArray>(answer) : std::nullopt;
    });
    auto& dt = logic<TQuillonDateTime>();
    for (const char* text : {"99-99-99 99:99:99", "31-02-27 10:00:00", "05-01-2027 08:30:00", "5-1-27 8:30", "05-01-27 24:00:00",
                             "005-01-27 08:30:00", "05-01-27 08:3x:00", "05-01-27 08:-3:00", ""}) {
        SCOPED_TRACE(text);
        answer = text;
        EXPECT_FALSE(dt.read_DateTime());
        EXPECT_LE(std::abs(dt.pickers().secsTo(QDateTime::currentDateTime())), 2);
        EXPECT_TRUE(messages.shown.isEmpty());
    }
    // One or two digits in each place, the year of two.
    for (const char* text : {"5-1-27 8:30:7", "05-01-27 08:30:07"}) {
        answer = text;
        EXPECT_TRUE(dt.read_DateTime()) << text;
        EXPECT_EQ(dt.pickers(), QDateTime(QDate(2027, 1, 5), QTime(8, 30, 7))) << text;
    }
}

TEST_F(FpTest, APickerThatHoldsNoDateSendsNothing)
{
    // The pickers were never filled: no date text can be made.
    auto& dt = logic<TQuillonDateTime>();
    EXPECT_FALSE(dt.write_DateTime());
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: ")));
}

TEST_F(FpTest, PCTimeSendsNothing)
{
    auto& dt = logic<TQuillonDateTime>();
    dt.bbtn_PC_TIME_BULClick();
    EXPECT_LE(std::abs(dt.pickers().secsTo(QDateTime::currentDateTime())), 1);
    EXPECT_TRUE(requests().isEmpty());
}
