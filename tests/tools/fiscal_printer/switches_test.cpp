// Configuration switches (command 90 "*1", command 41) and the reconnection after a
// paper change.
#include "tests/tools/fiscal_printer/FpRig.h"

#include "core/links/TRS232Connector.h"
#include "tools/fiscal_printer/TQuillonSwitches.h"

using namespace fptest;

class SwitchesTest : public FpTest {
protected:
    TQuillonSwitches& sw() { return logic<TQuillonSwitches>(); }
};

// A reading fills both the raw string and the page's lists. The speed takes characters 6 to 8,
// here "110", which is entry 3 of the list.
TEST_F(SwitchesTest, ReadingSetsTheListsFromTheSwitchString)
{
    printer->setSwitches("0110111010000000");
    EXPECT_TRUE(sw().read_Switches());
    EXPECT_EQ(requests(), QStringList{"90:*1"});
    EXPECT_EQ(context->state.fullSwitches, QStringLiteral("0110111010000000"));
    EXPECT_EQ(context->switches.switches, QStringLiteral("0110111010000000"));
    EXPECT_EQ(context->switches.flags[TQuillonSwitchesData::Display], 0);
    EXPECT_EQ(context->switches.flags[TQuillonSwitchesData::DisplayCodePage], 1);
    EXPECT_EQ(context->switches.flags[TQuillonSwitchesData::Paper], 1);
    EXPECT_EQ(context->switches.speed, 3); // "110": 9600
    EXPECT_EQ(context->switches.flags[TQuillonSwitchesData::PoluOtriaz], 1);
    EXPECT_EQ(dm->fCore().delimitersList, QStringList{","});
}

// When the reading fails, the page shows the switches known from the identification, and without
// an alert. fullSwitches stays empty, so this fallback is not taken for a real reading.
TEST_F(SwitchesTest, AFailedReadingShowsTheIdentificationsSwitchesOnThePage)
{
    printer->refuse(90, "*1");
    sw().page_Shown();
    EXPECT_TRUE(context->state.fullSwitches.isEmpty());
    EXPECT_EQ(context->switches.switches, dm->fCore().dd().i90().SoftwareSwitches());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Characters 1 to 10 come from the page and 11 to 16 from the last reading. The first character is
// read as 1 and written as 0 because the flags are cleared in between, while the six ones at the
// end survive.
TEST_F(SwitchesTest, WritingBuildsTheSixteenCharacters)
{
    printer->setSwitches("1000000000111111");
    ASSERT_TRUE(sw().read_Switches());
    context->switches.flags.fill(0);
    context->switches.speed = 3;
    // Drops the reading's request, so that the list checked below holds the write alone.
    clear();
    EXPECT_TRUE(sw().write_Switches());
    EXPECT_EQ(requests(), QStringList{"41:0000011000111111"}); // 11 to 16 as read
    EXPECT_EQ(printer->switches(), "0000011000111111");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Three reasons to stop before command 41, tried in turn: no reading yet, no speed chosen, and a
// No to the code page question. Each shows exactly one message.
TEST_F(SwitchesTest, NoSpeedNoReadingOrNoToTheCodePageSendNothing)
{
    // Without a reading positions 11 to 16 are unknown.
    context->switches.speed = 3;
    EXPECT_FALSE(sw().write_Switches());
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);

    ASSERT_TRUE(sw().read_Switches());
    // Has to follow the reading, which sets the speed itself.
    context->switches.speed = -1;
    clear();
    EXPECT_FALSE(sw().write_Switches());
    EXPECT_EQ(messages.shown, QStringList{"alert: Моля посочете скорост на комуникация!"});
    EXPECT_TRUE(requests().isEmpty());

    context->switches.speed = 7;
    context->switches.flags[TQuillonSwitchesData::CodePage] = 1;
    messages.answer = false;
    clear();
    EXPECT_FALSE(sw().write_Switches());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("question(no): Внимание! Тази версия")));
    EXPECT_TRUE(requests().isEmpty());
}

// A refusal by the printer, unlike the checks made beforehand, ends in the general failure alert.
TEST_F(SwitchesTest, AFailedWriteShowsTheStandardAlert)
{
    ASSERT_TRUE(sw().read_Switches());
    context->switches.speed = 7;
    // The refusal is tied to this exact data, so it must equal what the page will send: five
    // zeros, the three speed characters and eight zeros, 16 in all.
    printer->refuse(41, QByteArray(sw().speedBits(7).toLatin1()).prepend("00000").append("00000000"));
    clear();
    EXPECT_FALSE(sw().write_Switches());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: Изпълнението на командата не премина успешно.")));
}

// Changing the paper makes the page wait for the printer and read the switches again. Over TCP the
// link comes back without the window's connect action, which the counter proves.
TEST_F(SwitchesTest, APaperChangeOverTCPWaitsForTheActiveLinkAndNeedsNoConnectAction)
{
    printer->setSwitches("0000011100000000");
    ASSERT_TRUE(sw().read_Switches());
    context->switches.flags[TQuillonSwitchesData::Paper] = 1;
    int connectActions = 0;
    context->host.connectAction = [&connectActions] { ++connectActions; };
    clear();
    EXPECT_TRUE(sw().write_Switches());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("info: Променили сте размера на хартията")));
    EXPECT_EQ(connectActions, 0);
    // Only the third character, the paper, differs from the string that was read.
    EXPECT_EQ(requests().first(), QStringLiteral("41:0010011100000000"));
    EXPECT_EQ(requests().last(), QStringLiteral("90:*1"));
    EXPECT_TRUE(dm->settings().Connected.toDevice);
}

// The printer accepts the new switches but never answers the check after them, so the write
// reports false and hands over to the connect action once.
TEST_F(SwitchesTest, APrinterThatDoesNotComeBackIsLeftToTheConnectAction)
{
    printer->setSwitches("0000011100000000");
    ASSERT_TRUE(sw().read_Switches());
    context->switches.flags[TQuillonSwitchesData::Paper] = 1;
    // Must come after the first reading, which needs an answer to the same request.
    printer->refuse(90, "*1"); // the printer never answers the switch reading again
    int connectActions = 0;
    bool connectedWhenCalled = true;
    context->host.connectAction = [&] {
        ++connectActions;
        // The state is taken inside the callback, because it matters at the moment of the call and
        // could differ later.
        connectedWhenCalled = dm->settings().Connected.toDevice;
    };
    EXPECT_FALSE(sw().write_Switches());
    EXPECT_EQ(connectActions, 1);
    EXPECT_FALSE(connectedWhenCalled); // the window's action connects, it does not disconnect
    EXPECT_EQ(requests().count(QStringLiteral("90:*1")), 1 + 2 * TQuillonSwitches::kAttempts); // the reading, then each attempt and its repeat
}

// The same fixture over a serial link, where a new speed also concerns this end of the line.
class SerialSwitchesTest : public FpTest {
protected:
    SerialSwitchesTest() : FpTest(true) {}
    TQuillonSwitches& sw() { return logic<TQuillonSwitches>(); }
};

// After the printer takes the new speed, the link, the settings and the window must all follow
// before the message box holds up the program; otherwise the two ends would talk at different
// speeds.
TEST_F(SerialSwitchesTest, ASpeedChangeSetsLinkSettingsAndWindowBeforeTheRestartMessageAndReconnects)
{
    ASSERT_TRUE(dm->fCore().RS232().Active());
    ASSERT_TRUE(sw().read_Switches());
    context->switches.speed = 3; // 9600
    QStringList seen;
    // Records all three speeds and the number of boxes shown at the moment of the call. "boxes 0"
    // proves the order, and the single entry proves that the window is set once.
    context->host.selectWindowSpeed = [&](int speed) {
        seen << QStringLiteral("window %1, link %2, settings %3, boxes %4")
                    .arg(speed)
                    .arg(dm->fCore().RS232().baudRate())
                    .arg(dm->settings().RS232.BaudRate)
                    .arg(messages.shown.size());
    };
    int connectActions = 0;
    context->host.connectAction = [&connectActions] { ++connectActions; };
    clear();
    EXPECT_TRUE(sw().write_Switches());
    EXPECT_EQ(seen, QStringList{"window 9600, link 9600, settings 9600, boxes 0"});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("info: При промяна на скоростта")));
    EXPECT_EQ(requests().first(), QStringLiteral("41:0000011000000000"));
    EXPECT_EQ(requests().last(), QStringLiteral("90:*1")); // read again after the reconnect
    EXPECT_EQ(connectActions, 0);
    // The link must be open again after the reconnection, not just set to the new speed.
    EXPECT_TRUE(dm->fCore().RS232().Active());
}
