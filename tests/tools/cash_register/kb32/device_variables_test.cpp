// Device variables and raw commands of the X-series tool against the simulated device.
#include "tests/tools/cash_register/kb32/KB32Rig.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/common/TToolRunner.h"

#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

namespace kb32test {
namespace {

// Drives TKB32Device against a simulated device and compares three things after a call: the
// request data the simulator recorded, the values held on its side, and the messages and error
// state left in the tool. SetUp connects, seeds one plain variable and one array, then builds the
// device object on that connection. Most tests go through readVariable and writeVariable, while
// some call exchange and check directly to see how a raw answer is judged. The two tests about
// closing put a TToolRunner behind the device or session and look at what still goes out.
class DeviceVariables : public KB32Test {
protected:
    void SetUp() override
    {
        // Connecting comes before the seeding and before *dm is handed to the device; side and dm
        // belong to the base fixture.
        connectTo();
        side->setVariable("CurrNameLocal", cp1251(QStringLiteral("лв")));
        // Three elements make indices 0 to 2 good and 3 the first bad one. The last is empty on
        // purpose: it exists, but its value has no text.
        side->setArray("Dept_name", {cp1251(QStringLiteral("Хляб")), cp1251(QStringLiteral("Мляко")), ""});
        device = std::make_unique<TKB32Device>(*dm, messages);
    }
    // googletest makes a new fixture for each test, so a ShowErr set in one test does not reach
    // the next.
    std::unique_ptr<TKB32Device> device;
};

TEST_F(DeviceVariables, ReadsSingleVariablesAndArrayElementsInTheirForms)
{
    QString value;
    ASSERT_TRUE(device->readVariable(QStringLiteral("CurrNameLocal"), TKB32Device::kNoIndex, value));
    EXPECT_EQ(value, QStringLiteral("лв"));
    ASSERT_TRUE(device->readVariable(QStringLiteral("Dept_name"), 1, value));
    EXPECT_EQ(value, QStringLiteral("Мляко"));
    // An answer of "0" TAB alone: an empty value.
    ASSERT_TRUE(device->readVariable(QStringLiteral("Dept_name"), 2, value));
    // QString() compares equal to any empty string, so a null and an empty result both pass.
    EXPECT_EQ(value, QString());
    // A read sends name, index and value, each closed by TAB, with the value left empty. kNoIndex
    // empties the index too, which is why the plain name is followed by three TABs in a row.
    const QList<QByteArray> expected{"CurrNameLocal\t\t\t", "Dept_name\t1\t\t", "Dept_name\t2\t\t"};
    EXPECT_EQ(sent(255), expected);
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(DeviceVariables, WritesReadBackAndTheValueTravelsInTheDeviceCodePage)
{
    ASSERT_TRUE(device->writeVariable(QStringLiteral("Dept_name"), 0, QStringLiteral("Сирене „Б“")));
    ASSERT_TRUE(device->writeVariable(QStringLiteral("CurrNameLocal"), TKB32Device::kNoIndex, QStringLiteral("EUR")));
    // One byte for each character, the quotation marks included (84 and 93), so a value sent as
    // UTF-8 would not match.
    EXPECT_EQ(sent(255).at(0), QByteArray("Dept_name\t0\t\xD1\xE8\xF0\xE5\xED\xE5 \x84\xC1\x93\t"));
    EXPECT_EQ(sent(255).at(1), QByteArray("CurrNameLocal\t\tEUR\t"));
    // Looks at the device's side directly, so a write that only seemed to work is not hidden by
    // the tool's own reading.
    EXPECT_EQ(side->variable("CurrNameLocal"), QByteArray("EUR"));
    QString value;
    ASSERT_TRUE(device->readVariable(QStringLiteral("Dept_name"), 0, value));
    EXPECT_EQ(value, QStringLiteral("Сирене „Б“"));
}

TEST_F(DeviceVariables, UnknownNameAndBadIndexFailWithTheDeviceCodeReported)
{
    struct Case {
        const char* name;
        int index;
        int code;
    };
    // Dept_name has elements 0 to 2, so index 3 is one past the end.
    for (const Case c : {Case{"NoSuchVariable", 0, sim::SimVariablesSide::kUnknownName},
                         Case{"Dept_name", 3, sim::SimVariablesSide::kBadIndex}}) {
        SCOPED_TRACE(c.name);
        for (const bool showErr : {false, true}) {
            messages.clear();
            device->ShowErr = showErr;
            // Preset so that a failed read which still assigned its output, even an empty string,
            // would show.
            QString value = QStringLiteral("kept");
            EXPECT_FALSE(device->readVariable(QString::fromLatin1(c.name), c.index, value));
            EXPECT_EQ(value, QStringLiteral("kept"));
            EXPECT_EQ(dm->err_().LastErrorCode(), c.code);
            const QString text = dm->err_().LastErrorMessage();
            EXPECT_FALSE(text.isEmpty());
            // Alert with ShowErr, else the status bar (after it was cleared).
            EXPECT_EQ(messages.alerts, showErr ? QStringList{text} : QStringList{});
            EXPECT_EQ(messages.lastStatus(), showErr ? QString() : text);
        }
    }
}

// An answer without the value's field (the code alone, an empty answer, a NUL) is no
// value: the read fails with the variable named, and the value is kept.
TEST_F(DeviceVariables, AnAnswerWithoutTheValueFieldIsNoValue)
{
    // The lone NUL needs its length given: built from the literal alone the array would end at the
    // NUL and repeat the empty case.
    for (const QByteArray& answer : {QByteArray("0"), QByteArray(""), QByteArray("\0", 1)}) {
        SCOPED_TRACE(answer.toHex().toStdString());
        // The answer is captured by copy because the handler stays installed after this statement.
        // Only command 255 gets it.
        simulator.setHandler([answer](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
            if (cmd == 255)
                return answer;
            return std::nullopt;
        });
        messages.clear();
        device->ShowErr = true;
        QString value = QStringLiteral("kept");
        EXPECT_FALSE(device->readVariable(QStringLiteral("CurrNameLocal"), TKB32Device::kNoIndex, value));
        EXPECT_EQ(value, QStringLiteral("kept"));
        ASSERT_EQ(messages.alerts.size(), 1);
        // The word means "successfully". The first answer carries result 0, yet the alert about it
        // must not read as a success.
        EXPECT_FALSE(messages.alerts[0].contains(QStringLiteral("успешно")));
    }
}

TEST_F(DeviceVariables, TheScanCodesFailSilently)
{
    // Both codes count as failures for check, so a caller's loop can stop on them, but the user is
    // told nothing even with ShowErr on.
    for (const int code : {TKB32Device::kNoItem, TKB32Device::kNoClient}) {
        messages.clear();
        simulator.setAnswer(254, QByteArray::number(code) + "\t");
        device->ShowErr = true;
        const TToolReply reply = device->exchange(254, QString());
        EXPECT_EQ(reply.code, code);
        EXPECT_FALSE(device->check(reply));
        EXPECT_TRUE(messages.alerts.isEmpty());
        EXPECT_EQ(messages.status, QStringList{QString()}); // only cleared
    }
}

TEST_F(DeviceVariables, AnAnswerWhoseResultIsNoNumberFailsWithItsCode)
{
    simulator.setAnswer(254, "OK\tvalue\t");
    const TToolReply reply = device->exchange(254, QString());
    EXPECT_FALSE(device->check(reply));
    // "OK" in the result field must become an error code; a plain number conversion would give 0,
    // which is the success result.
    EXPECT_EQ(reply.code, -10521);
    // A garbled answer is alerted whatever ShowErr says, the core's text with it.
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.at(0).contains(dm->err_().get_ErrorMessageByCode(-10521)));
}

TEST_F(DeviceVariables, AValueThatWouldShiftTheFieldsIsRefusedUnsent)
{
    // TAB closes a field, so "a\tb" would travel as Dept_name, 0, a, b, with b in a field of its
    // own. The line break and the control character are refused in the same way.
    for (const QString& bad : {QStringLiteral("a\tb"), QStringLiteral("line\nbreak"), QStringLiteral("x\x01")}) {
        messages.clear();
        EXPECT_FALSE(device->writeVariable(QStringLiteral("Dept_name"), 0, bad));
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("\"Dept_name\""))) << messages.alerts.first().toStdString();
    }
    // Called without a command, so a request of any kind would show here.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(side->variable("Dept_name"), cp1251(QStringLiteral("Хляб")));
}

TEST_F(DeviceVariables, TheCoreSharedListsStayAsTheyWereAndTheToolSplitsAtTabItself)
{
    // A copy taken before the calls; the failing read below is included because an error path must
    // leave the shared list alone as well.
    const QStringList delimiters = dm->fCore().delimitersList;
    QString value;
    ASSERT_TRUE(device->readVariable(QStringLiteral("Dept_name"), 1, value));
    ASSERT_TRUE(device->writeVariable(QStringLiteral("Dept_name"), 0, QStringLiteral("Сирене")));
    EXPECT_FALSE(device->readVariable(QStringLiteral("NoSuchVariable"), 0, value));
    EXPECT_EQ(dm->fCore().delimitersList, delimiters);
    // Equality alone would also hold if the line break had been in the list from the start.
    EXPECT_FALSE(dm->fCore().delimitersList.contains(QStringLiteral("\n")));
    // An answer with a line break inside a field keeps it there: only TAB separates.
    simulator.setAnswer(254, "0\tone\ntwo\tthree\t");
    const TToolReply reply = device->exchange(254, QString());
    ASSERT_TRUE(device->check(reply));
    // Field 0 is the result code, so the values start at 1.
    EXPECT_EQ(reply.field(1), QStringLiteral("one\ntwo"));
    EXPECT_EQ(reply.field(2), QStringLiteral("three"));
}

TEST_F(DeviceVariables, ALostLinkEndsTheOperationNamingWhereItStopped)
{
    // Stopped only after SetUp has connected, so the link is lost under a device object already in
    // use.
    simulator.stop();
    QString value = QStringLiteral("kept");
    // A try block instead of EXPECT_THROW, because the text of the exception is examined too.
    try {
        (void)device->readVariable(QStringLiteral("Dept_name"), 4, value);
        FAIL() << "no link lost";
    } catch (const TKB32LinkLost& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Dept_name"))) << e.text().toStdString();
        // The phrase speaks of a missing output parameter; a lost link must not be reported as a
        // faulty answer.
        EXPECT_FALSE(e.text().contains(QStringLiteral("липсва изходящ параметър"))) << e.text().toStdString();
    }
    EXPECT_EQ(value, QStringLiteral("kept"));
}

// Once the tool closes with the program the device gets nothing more: a read and a raw
// command fail as after a lost link, so the running work unwinds.
TEST_F(DeviceVariables, NothingIsSentOnceTheToolClosesWithTheProgram)
{
    TToolRunner runner(messages);
    const TKB32Device closable(*dm, messages, &runner);
    QString value;
    // This read before the close shows that the device works with a runner, and it is the one
    // request expected at the end.
    ASSERT_TRUE(closable.readVariable(QStringLiteral("CurrNameLocal"), TKB32Device::kNoIndex, value));
    runner.close();
    EXPECT_THROW((void)closable.readVariable(QStringLiteral("Dept_name"), 0, value), TKB32LinkLost);
    // The two calls report the same state differently: readVariable throws, while command returns
    // a reply that linkLost recognises.
    EXPECT_TRUE(TKB32Device::linkLost(closable.command(kb32cmd::client, {QStringLiteral("N")})));
    EXPECT_EQ(sent(), QList<QByteArray>{"CurrNameLocal\t\t\t"});
    EXPECT_TRUE(messages.alerts.isEmpty());
}

// An exchange the closed tool does not send fails as after a lost link, with the link's
// error; the rest of a unit under way on the device still goes, and nothing after it.
TEST_F(DeviceVariables, AnExchangeNotSentAfterTheCloseFailsAsALostLinkButForTheUnitUnderWay)
{
    TToolRunner runner(messages);
    const TToolSession session(*dm, &runner);
    const auto variable = [&session](const char* name) {
        return session.exchange(kb32cmd::variable, QLatin1String(name) + QStringLiteral("\t\t"), QLatin1Char('\t'));
    };
    {
        // The unit lasts as long as this block. The close falls inside it, so the second exchange
        // still goes out; the third comes after the unit's end and does not.
        const TToolSession::TUnit unit(session);
        ASSERT_TRUE(variable("CurrNameLocal").exchanged);
        runner.close();
        EXPECT_TRUE(variable("CurrNameForeign").exchanged); // the unit's rest
    }
    const TToolReply after = variable("ExchangeRate");
    EXPECT_FALSE(after.exchanged);
    EXPECT_TRUE(after.linkFailed());
    // The reply is filled in as a real link failure would be, code and text, so callers need no
    // separate case for a closed tool.
    EXPECT_EQ(after.code, rc::ConnectionNotActive);
    EXPECT_EQ(after.message, dm->err_().get_ErrorMessageByCode(rc::ConnectionNotActive));
    EXPECT_FALSE(after.message.isEmpty());
    EXPECT_EQ(sent(), (QList<QByteArray>{"CurrNameLocal\t\t", "CurrNameForeign\t\t"}));
}

TEST(DelimitedField, CountsFromZeroAndIsEmptyPastTheEnd)
{
    // Splits into "0", "one", an empty field and "three". Field 2 is empty because two TABs meet,
    // field 9 because it does not exist, and the result does not tell the two apart.
    const QString answer = QStringLiteral("0\tone\t\tthree\t");
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 0, answer), QStringLiteral("0"));
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 1, answer), QStringLiteral("one"));
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 2, answer), QString());
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 3, answer), QStringLiteral("three"));
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 9, answer), QString());
    EXPECT_EQ(TKB32Device::get_DelimitedField(QLatin1Char('\t'), 0, QStringLiteral("whole")), QStringLiteral("whole"));
}

} // namespace
} // namespace kb32test
