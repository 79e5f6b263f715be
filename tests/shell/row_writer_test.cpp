// The readable and hexadecimal rows of one exchange and the wait-byte display,
// from a traffic monitor filled by hand.
#include "core/links/TSniffer.h"
#include "shell/TTrafficRowWriter.h"
#include "support/TErrContainer.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

constexpr TColor R = 0x11, A = 0x22, D = 0x33, H = 0x44, F = 0x55, E = 0x66;
constexpr TColor OwnType = 0x101, OwnUid = 0x102, OwnRepeat = 0x103, OwnTime = 0x104, OwnCommand = 0x105,
                 OwnText = 0x106, OwnHex = 0x107;

class RowWriter : public ::testing::Test {
protected:
    RowWriter()
    {
        THexPacket& p = monitor.hexPacket;
        p.reqwestColor = R;
        p.answerColor = A;
        p.data.color = D;
        p.header.color = H;
        p.footer.color = F;
        p.errorColor = E;
        p.header.toDeviceValue = QStringLiteral("01 2A 20 64 ");
        p.data.toDeviceValue = QStringLiteral("48 65 ");
        p.footer.toDeviceValue = QStringLiteral("05 30 31 3E 03");
        p.header.fromDevceValue = QStringLiteral("01 2B 20 64 ");
        p.data.fromDevceValue = QStringLiteral("2D 31 31 31 09 ");
        p.footer.fromDevceValue = QStringLiteral("04 80 80 05 30 31 3E 03");
        monitor.values.cText.toDeviceValue = QStringLiteral("He");
        monitor.values.cText.fromDeviceValue = QStringLiteral("-111\t");
        monitor.snifferUIDRec.cColor = OwnUid;
        column(monitor.values.cType, "Type", OwnType);
        monitor.values.cType.toDeviceValue = QStringLiteral("->");
        monitor.values.cType.fromDeviceValue = QStringLiteral("<-");
        column(monitor.values.cRepeatIndex, "Repeat", OwnRepeat);
        column(monitor.values.cDateTime, "Time", OwnTime);
        column(monitor.values.cCommand, "Cmd", OwnCommand);
        column(monitor.values.cText, "TEXT", OwnText);
        column(monitor.values.cHEX, "HEX", OwnHex);
        errors.set_Language(TErrorLanguages::English);
    }
    static void column(TSnifferValueRec& rec, const char* description, TColor own)
    {
        rec.headerDescription = QString::fromLatin1(description);
        rec.cColor = own;
    }
    // Every column on, descriptions of the text, type and command columns.
    void allColumns()
    {
        options.headerExisting = true;
        for (TSnifferValueRec* rec :
             {&monitor.values.cText, &monitor.values.cHEX, &monitor.values.cType, &monitor.values.cRepeatIndex,
              &monitor.values.cDateTime, &monitor.values.cCommand})
            rec->addToHeader = true;
        monitor.snifferUIDRec.addToHeader = true;
        monitor.values.cText.addDescriptionToHeader = true;
        monitor.values.cHEX.addDescriptionToHeader = true;
        monitor.values.cType.addDescriptionToHeader = true;
        monitor.values.cCommand.addDescriptionToHeader = true;
        options.hasBracketsInHeader = true;
        options.bracketsType = bt_QuareBrackets;
        options.hasSeparatorInHeader = true;
        options.separatorInHeader = QStringLiteral("|");
        options.logSepparator = QStringLiteral("\t");
    }
    QList<TColor> colors(const RecordingPane& pane) const
    {
        QList<TColor> c;
        for (const auto& p : pane.pieces)
            c << p.color;
        return c;
    }
    void human(TDataDirection d, TPacketFormat f = protocol_Type2)
    {
        writer.write_HumanRow(humanPane, monitor, d, stamp, f, &errors);
    }
    void hex(TDataDirection d) { writer.write_HexRow(hexPane, monitor, d, stamp); }

    KnownFoldersInTemp folders; // the error container's log folder lies in it
    TSniffer monitor;
    TLogOptions options;
    TTrafficRowWriter writer{options};
    TRowStamp stamp{true, 7, QStringLiteral("1"), QStringLiteral("12:00:00"), QStringLiteral("100")};
    TErrContainer errors;
    RecordingPane humanPane;
    RecordingPane hexPane;
};

} // namespace

TEST_F(RowWriter, WithoutHeaderTheTextAndThePacketParts)
{
    human(toDevice);
    hex(toDevice);
    EXPECT_EQ(humanPane.text(), QStringLiteral("He"));
    EXPECT_EQ(colors(humanPane), QList<TColor>({R}));
    EXPECT_EQ(hexPane.text(), QStringLiteral("01 2A 20 64 48 65 05 30 31 3E 03"));
    EXPECT_EQ(colors(hexPane), QList<TColor>({R, D, R}));

    human(fromDevice); // no header: no error text either
    EXPECT_EQ(humanPane.text(), QStringLiteral("He-111\t"));
    EXPECT_EQ(colors(humanPane), QList<TColor>({R, A}));
}

TEST_F(RowWriter, HeaderPartsBracketsAndSeparators)
{
    allColumns();
    human(toDevice);
    hex(toDevice);
    EXPECT_EQ(humanPane.text(), QStringLiteral("[TEXT]|[Type ->]|[7]|[1]|[12:00:00]|[Cmd 100]\tHe"));
    EXPECT_EQ(hexPane.text(),
              QStringLiteral("[HEX]|[Type ->]|[7]|[1]|[12:00:00]|[Cmd 100]\t01 2A 20 64 48 65 05 30 31 3E 03"));
    // Header in the request colour, the data in the data colour; the hex packet in its three colours.
    EXPECT_EQ(colors(hexPane), QList<TColor>({R, R, R, R, R, R, R, R, R, R, R, R, H, D, F}));
}

TEST_F(RowWriter, HeaderTogglesOneByOne)
{
    allColumns();
    options.hasBracketsInHeader = false;
    options.hasSeparatorInHeader = false;
    monitor.values.cType.addDescriptionToHeader = false;
    monitor.values.cRepeatIndex.addToHeader = false;
    monitor.values.cDateTime.addToHeader = false;
    monitor.values.cText.addDescriptionToHeader = false;
    options.bracketsType = bt_Qrackets;
    human(toDevice);
    EXPECT_EQ(humanPane.text(), QStringLiteral("->7Cmd 100\tHe"));

    humanPane = {};
    options.hasBracketsInHeader = true;
    human(toDevice);
    EXPECT_EQ(humanPane.text(), QStringLiteral("\"\"\"->\"\"7\"\"Cmd 100\"\tHe"));
}

TEST_F(RowWriter, OwnColoursAndTheErrorColour)
{
    allColumns();
    options.useOwnColorsForHeader = true;
    options.hasSeparatorInHeader = false;
    human(fromDevice, protocol_Type1);
    // The type column keeps the answer colour; the data in the data colour.
    EXPECT_EQ(colors(humanPane), QList<TColor>({OwnText, A, OwnUid, OwnRepeat, OwnTime, OwnCommand, A, D}));

    humanPane = {};
    stamp.success = false;
    human(fromDevice, protocol_Type1);
    EXPECT_EQ(colors(humanPane), QList<TColor>({E, E, E, E, E, E, E, D}));
}

TEST_F(RowWriter, NegativeCodeOfATabFramedAnswerGetsItsText)
{
    allColumns();
    human(fromDevice);
    const QString text = errors.get_ErrorMessageByCode(-111);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(humanPane.text(), QStringLiteral("[TEXT]|[Type <-]|[7]|[1]|[12:00:00]|[Cmd 100]\t-111\t\t") + text);
    EXPECT_EQ(humanPane.pieces.back().color, E);

    for (const char* answer : {"0\tSERVICE\t", "12\t", "abc"}) {
        SCOPED_TRACE(answer);
        humanPane = {};
        monitor.values.cText.fromDeviceValue = QString::fromLatin1(answer);
        human(fromDevice);
        EXPECT_TRUE(humanPane.text().endsWith(QString::fromLatin1(answer)));
    }
    humanPane = {};
    monitor.values.cText.fromDeviceValue = QStringLiteral("-111,x");
    human(fromDevice, protocol_Type1); // comma-framed: no text looked up
    EXPECT_TRUE(humanPane.text().endsWith(QStringLiteral("-111,x")));
}

TEST_F(RowWriter, WaitBytesSixteenALineAndABlankLineAfterEverySixth)
{
    RecordingPane pane;
    int pumps = 0;
    for (int i = 0; i < 40; ++i)
        pumps += writer.write_WaitByte(pane, monitor, 0x16);
    QStringList lines = pane.text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" 16").repeated(16));
    EXPECT_EQ(lines[1], QStringLiteral(" 16").repeated(16));
    EXPECT_EQ(lines[2], QStringLiteral(" 16").repeated(8));
    EXPECT_EQ(pumps, 0);
    for (const auto& p : pane.pieces)
        EXPECT_EQ(p.color, H);

    RecordingPane more;
    writer.reset_WaitCounters();
    for (int i = 0; i < 16 * 7 + 1; ++i)
        pumps += writer.write_WaitByte(more, monitor, 0x15);
    lines = more.text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 9); // seven full lines, the empty line after the sixth, one byte
    EXPECT_EQ(lines[5], QStringLiteral(" 15").repeated(16));
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[8], QStringLiteral(" 15"));
    EXPECT_EQ(pumps, 1);
}
