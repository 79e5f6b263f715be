/*
 * Sends single commands through the core to a simulated device, over a real TCP or pty link, and
 * checks both what reached the device and what the caller is left with. A test brings up simulator
 * and core in the same packet format, arranges an answer or a fault, and calls customCommand. It
 * then compares the requests the simulator recorded with the core's code, output text and answer
 * fields. A fault is set for a number of requests, so outside the two tests about command 74
 * itself that introductory command is switched off first: it would use up the fault and add to the
 * request count.
 */
#include "tests/core/ArrivedBytes.h"
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"
#include "core/model/TI90.h"
#include "support/ResultCodes.h"

#include <QCoreApplication>

#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>

#include <atomic>
#include <chrono>

using sim::FiscalSimulator;
using sim::SimFaults;

namespace {

// A core connected over `link` to `device` running in `format`.
void connectIn(FiscalSimulator& device, CoreRig& core, TPacketFormat format, Link link)
{
    // Each end builds and reads frames by its own format setting, so the two must agree before the
    // first request goes out. A failed ASSERT returns from this function alone; a test that has to
    // stop with it wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(startSimulator(device, link)) << device.errorString().toStdString();
    device.setFormat(simFormat(format));
    core.setFormat(format);
    ASSERT_TRUE(core.connect(device, link));
}

// The parameter is the kind of link, which reaches the rig through start(), so one test body holds
// for both kinds. Tests that need a new device for each case build their own pair with connectIn
// and leave these members idle.
class Exchange : public testing::TestWithParam<Link> {
protected:
    // A core connected to a running simulator in `format`.
    void start(TPacketFormat format) { connectIn(simulator, rig, format, GetParam()); }
    bool send(uint16_t cmd, const QString& input = QString())
    {
        // The output string is new for each call. If a failing command writes nothing, lastOutput
        // therefore ends up empty and does not go on showing the answer of an earlier one.
        QString output;
        const bool ok = rig.core.customCommand(cmd, input, output);
        lastOutput = output;
        return ok;
    }
    // Returned by value: a list a test has taken does not grow with later exchanges, so it must be
    // fetched again after each send.
    std::vector<sim::SimRequest> requests() const { return simulator.requests(); }

    // Declared before the rig and so destroyed after it: the core still has its peer while it is
    // being torn down.
    FiscalSimulator simulator;
    CoreRig rig;
    QString lastOutput;
};

QByteArray cp1251(const QString& text)
{
    // encode() gives back a lazy result that refers to the temporary encoder. The conversion to
    // QByteArray has to happen within this return expression; kept in an auto variable, the result
    // would outlive its encoder.
    return QStringEncoder("windows-1251").encode(text);
}

} // namespace

TEST_P(Exchange, FirstCommandSends74AndThenTheRequestByteForByte)
{
    struct Case {
        TPacketFormat format;
        QByteArray first;
        QByteArray second;
    };
    // In format 1 the second frame reads: 01 opens it, 25 is 0x20 plus five bytes (length,
    // sequence, command, one data byte, 05), 21 is the sequence, 5a is command 90 and 31 the text
    // "1". The sum 25+21+5a+31+05 is 0xD6, written as four bytes of 0x30 plus a hex digit: 30 30
    // 3d 36. Format 2 writes length and command in that way too: 30 30 32 3b is 0x2B, that is 0x20
    // plus eleven bytes.
    const Case cases[] = {
        {protocol_Type1, "0124204a053030393303", "0125215a310530303d3603"},
        {protocol_Type2, "013030323a203030343a0530313b3f03", "013030323b213030353a310530313f3303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.format));
        FiscalSimulator device;
        CoreRig core;
        ASSERT_NO_FATAL_FAILURE(connectIn(device, core, c.format, GetParam()));
        QString output;
        EXPECT_TRUE(core.core.customCommand(90, QStringLiteral("1"), output));
        // The flag falls once command 74 has been answered. The request behind it is an exchange
        // of its own, which is why its sequence byte is 21 after the 20 of command 74.
        EXPECT_FALSE(core.core.firstCommand());
        const auto sent = device.requests();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].raw.toHex(), c.first);
        EXPECT_EQ(sent[1].raw.toHex(), c.second);
        EXPECT_TRUE(core.core.customCommand(90, QStringLiteral("1"), output));
        EXPECT_EQ(device.requests().size(), 3u); // only the request the second time
    }
}

TEST_P(Exchange, WhenCommand74FailsTheRequestIsNotSentAndTheNextCallTriesAgain)
{
    start(protocol_Type1);
    SimFaults silent;
    silent.silence = true;
    simulator.setFaults(silent, 2); // both attempts of the first command 74
    EXPECT_FALSE(send(48, QStringLiteral("A")));
    EXPECT_EQ(rig.code(), -6);
    // Both recorded requests are 74, so command 48 was held back. The flag stays set, and that is
    // what makes the next call begin with 74 again.
    EXPECT_TRUE(rig.core.firstCommand());
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[1].cmd, 74);

    EXPECT_TRUE(send(48, QStringLiteral("A")));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2].cmd, 74);
    EXPECT_EQ(sent[3].cmd, 48);
    EXPECT_EQ(sent[3].data, QByteArray("A"));
}

TEST_P(Exchange, BusyBytesKeepTheCallerWaiting)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    std::vector<uint8_t> waits;
    rig.core.OnWait = [&waits](TFiscalDevice*, uint8_t b) { waits.push_back(b); };
    SimFaults busy;
    busy.synCount = 12;
    busy.synIntervalMs = 60; // 720 ms in all, beyond the 400 ms per-byte time
    simulator.setFaults(busy, 1);
    // Every busy byte has to start the wait anew: a gap of 60 ms stays within the per-byte time
    // although the sum does not. With one deadline for the whole answer the core would give up and
    // resend, which would show as a second request.
    EXPECT_TRUE(send(74));
    EXPECT_EQ(rig.code(), 0);
    EXPECT_EQ(waits, std::vector<uint8_t>(12, 0x16));
    EXPECT_EQ(requests().size(), 1u);
}

TEST_P(Exchange, StrayBytesBeforeTheAnswerAreSkippedUpToTheLimit)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    // One attempt only. The fault is spent on the first request, so a resend would get a clean
    // answer and hide the limit.
    rig.core.set_repeatCount(1);
    SimFaults stray;
    stray.strayCount = 27999;
    simulator.setFaults(stray, 1);
    EXPECT_TRUE(send(74));
    // One byte more crosses the limit: after 27999 stray bytes the answer is still found, after
    // 28000 the call ends with -33002.
    stray.strayCount = 28000;
    simulator.setFaults(stray, 1);
    EXPECT_FALSE(send(74));
    EXPECT_EQ(rig.code(), -33002);
}

TEST_P(Exchange, SilenceTimesOutKeepsTheOldFieldsAndPurges)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    simulator.setAnswer(90, "KC-49,1.00");
    // A good answer first, to have fields that could get lost. After the failure below they are
    // still those of this older answer, so a caller must look at the result before it reads
    // answerFieldsList.
    ASSERT_TRUE(send(90));
    ASSERT_EQ(rig.core.answerFieldsList, QStringList({"KC-49", "1.00"}));
    SimFaults silent;
    silent.silence = true;
    simulator.setFaults(silent, 2);
    EXPECT_FALSE(send(90));
    EXPECT_EQ(rig.code(), -6);
    EXPECT_TRUE(lastOutput.isEmpty());
    EXPECT_EQ(rig.core.answerFieldsList, QStringList({"KC-49", "1.00"}));
    // One answered request and the two silent attempts.
    EXPECT_EQ(requests().size(), 3u);
    EXPECT_TRUE(send(90)); // nothing of the lost answers is left on the link
}

TEST_P(Exchange, StatusErrorBitResendsTheSameFrame)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TLowLevel& low = rig.core.dd().LowLevel();
    // Marks bit 5 of status byte 1, both counted from zero, as an error at the end-user level. The
    // status 00 20 00 00 00 00 sets just that bit, as 0x20 is 1 << 5.
    low.set_sBytesChecking(1, 5, ccEndUser, true);
    simulator.setStatusBytes(QByteArray::fromHex("002000000000"));
    EXPECT_FALSE(send(48, QStringLiteral("B")));
    // The answer frame itself is sound. It is the marked bit that fails both attempts and leaves
    // -23 as the code.
    EXPECT_EQ(rig.code(), -23);
    EXPECT_TRUE(rig.core.errorInStatuses());
    EXPECT_TRUE(low.get_sBytesState(1, 5));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].raw, sent[1].raw); // same frame, same sequence byte
    EXPECT_EQ(sent[0].seq, 0x20);

    // Not an error at another checking level.
    low.set_errorCheckType(ccService);
    EXPECT_TRUE(send(48, QStringLiteral("B")));
    EXPECT_FALSE(rig.core.errorInStatuses());
}

TEST_P(Exchange, SecondFormatChecksTheStatusOfABrokenFrame)
{
    start(protocol_Type2);
    rig.core.set_firstCommand(false);
    // A single attempt, so the flags read below come from the broken frame and not from a sound
    // answer to a resend.
    rig.core.set_repeatCount(1);
    TLowLevel& low = rig.core.dd().LowLevel();
    low.set_sBytesChecking(1, 5, ccEndUser, true);
    // Eight status bytes in this format, six in the first. Byte 1 is 0x20 again, which is bit 5.
    simulator.setStatusBytes(QByteArray::fromHex("0020000000000000"));
    SimFaults broken;
    broken.wrongChecksum = true;
    simulator.setFaults(broken, 1);
    EXPECT_FALSE(send(48, QStringLiteral("B")));
    EXPECT_TRUE(rig.core.errorInStatuses()); // the device reported the error bit
    EXPECT_TRUE(low.get_sBytesState(1, 5));

    // Without an error bit the broken frame is all that failed.
    simulator.setStatusBytes(QByteArray(8, '\0'));
    simulator.setFaults(broken, 1);
    EXPECT_FALSE(send(48, QStringLiteral("B")));
    EXPECT_FALSE(rig.core.errorInStatuses());
}

TEST_P(Exchange, AnExceptionWhileEvaluatingTheStatusFailsTheAttempt)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    // Throws whenever it is called. The exception is caught inside the attempt and counts as a
    // failed try, so the frame goes out a second time before the call ends with -1. Nothing may
    // escape from customCommand.
    rig.core.OnStatusChange = [](TFiscalDevice*) { throw std::runtime_error("display gone"); };
    EXPECT_FALSE(send(74));
    EXPECT_EQ(rig.code(), -1);
    EXPECT_EQ(requests().size(), 2u);
}

TEST_P(Exchange, InputLongerThanTheFrameCanCarryIsRefusedBeforeSending)
{
    struct Case {
        TPacketFormat format;
        int length;
        bool sent;
    };
    // The limit is what the length field can hold. Format 1 has one byte for it: 0x20 + 4 + 219 is
    // 255 and fits, 220 makes 256. Format 2 has four hex digits: 0x20 + 10 + 65494 is 65536, one
    // more than 0xFFFF.
    const Case cases[] = {
        {protocol_Type1, 219, true},
        {protocol_Type1, 220, false},
        {protocol_Type2, 65494, false},
    };
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    simulator.setAnswer(48, "previous");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        simulator.setFormat(simFormat(c.format));
        rig.setFormat(c.format);
        ASSERT_TRUE(send(48)); // leaves an answer text behind
        // Drops the preparing request, so that the count below is that of the tested command. The
        // "kept" entry then shows whether a refusal touches the fields of the last answer.
        simulator.clearRequests();
        rig.core.answerFieldsList = QStringList{QStringLiteral("kept")};
        EXPECT_EQ(send(48, QString(c.length, QLatin1Char('A'))), c.sent);
        EXPECT_EQ(requests().size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(rig.code(), -10502);
            EXPECT_EQ(rig.core.answerFieldsList, QStringList{QStringLiteral("kept")});
            // The earlier answer is not handed out as this command's output.
            EXPECT_TRUE(lastOutput.isEmpty());
            EXPECT_TRUE(rig.core.text_Output().isEmpty());
        }
    }
}

TEST_P(Exchange, AnExceptionFromATrafficEventFailsTheExchangeWithACode)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    // With the monitor off an exchange raises no traffic event, and the handlers below would never
    // run.
    rig.core.activeLink()->Sniffer().set_Active(true);
    const TCommunicationEvent thrower = [](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                                           const QString&, const QString&, const QString&,
                                           const QString&) { throw std::runtime_error("log pane gone"); };
    std::atomic<bool> answered{false}; // the device has written its whole answer
    simulator.setObserver([&](const sim::SimRequest&, const QByteArray&) { answered = true; });
    // One event throws while the other stays empty, so the -1 belongs to the event under test. An
    // exception from OnSendCommand does not hold the request back: in both rounds the wait below
    // needs the device to have answered.
    for (TCommunicationEvent* event : {&rig.core.OnSendCommand, &rig.core.OnReceiveAnswer}) {
        rig.core.OnSendCommand = nullptr;
        rig.core.OnReceiveAnswer = nullptr;
        *event = thrower;
        answered = false;
        EXPECT_FALSE(send(74));
        EXPECT_EQ(rig.code(), -1);
        // The device still answers the aborted exchange: let that answer arrive and
        // drop it, so the next exchange does not meet it.
        ASSERT_TRUE(arrived::waitUntil(
            [&] { return answered && arrived::onTheWayFromSimulator(simulator, GetParam()) == 0; }));
        rig.core.activeLink()->clearIOBuffers();
        *event = nullptr;
        EXPECT_TRUE(send(74)); // the core keeps working
    }
    // The observer refers to the local `answered`, while the simulator is a member of the fixture
    // and outlives this body.
    simulator.setObserver({});
}

TEST_P(Exchange, SwitchingFromType2ToType1KeepsTheSequenceInRange)
{
    start(protocol_Type2);
    rig.core.set_firstCommand(false);
    for (int i = 0; i < 100; ++i) // the counter passes 0x7F
        ASSERT_TRUE(send(74));
    // Counted up from 0x20, the hundred requests reach 0x83. A counter simply carried over would
    // give 0x84, beyond 0x7F, so the switch has to bring it back: the next frame carries 0x20.
    simulator.setFormat(sim::PacketFormat::Type1);
    rig.setFormat(protocol_Type1);
    EXPECT_TRUE(send(74));
    EXPECT_EQ(rig.code(), 0);
    EXPECT_EQ(requests().back().seq, 0x20);
}

TEST_P(Exchange, TextTravelsInTheDescriptionsCodePage)
{
    // Whether Qt can convert these code pages depends on its build. Without them the test stops
    // here and not at a puzzling difference between texts.
    ASSERT_TRUE(QStringEncoder("windows-1251").isValid());
    ASSERT_TRUE(QStringDecoder("windows-1250").isValid());
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    const QString text = QStringLiteral("Тест,Ъ");
    // The device echoes the bytes it gets, so one text checks encoding and decoding. Its comma
    // splits the answer into two fields, while lastOutput and text_Output() keep it whole.
    simulator.setHandler([](uint16_t, const QByteArray& data) { return std::optional<QByteArray>(data); });
    EXPECT_TRUE(send(48, text));
    EXPECT_EQ(requests().back().data, cp1251(text));
    EXPECT_EQ(lastOutput, text);
    EXPECT_EQ(rig.core.text_Output(), text);
    EXPECT_EQ(rig.core.answerFieldsList, QStringList({QStringLiteral("Тест"), QStringLiteral("Ъ")}));
}

TEST_P(Exchange, EventsCarryTheRowsOfEachAttempt)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TSniffer& sniffer = rig.core.activeLink()->Sniffer();
    sniffer.initSniffer();
    sniffer.set_Active(true);
    sniffer.set_calc_Header_ToDevice(true);
    sniffer.set_calc_FullRows(true);
    struct Row {
        bool success;
        qint64 id;
        QString repeat, header, data, footer, text, stamp, command;
    };
    std::vector<Row> sent, received;
    // Makes a handler that appends to the given vector. The handler holds a reference to the
    // caller's vector, not to a copy, so `sent` and `received` must live as long as exchanges can
    // run.
    const auto recorder = [](std::vector<Row>& rows) {
        return [&rows](TFiscalDevice*, bool success, qint64 id, const QString& repeat, const QString& header,
                       const QString& data, const QString& footer, const QString& text, const QString& stamp,
                       const QString& command) {
            rows.push_back({success, id, repeat, header, data, footer, text, stamp, command});
        };
    };
    rig.core.OnSendCommand = recorder(sent);
    rig.core.OnReceiveAnswer = recorder(received);
    simulator.setAnswer(90, "KC-49");
    SimFaults busy;
    busy.synCount = 2;
    simulator.setFaults(busy, 1);
    ASSERT_TRUE(send(90, QStringLiteral("1")));
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(received.size(), 1u);
    const Row& request = sent[0];
    EXPECT_TRUE(request.success);
    // Exchange numbers start at 0, attempt numbers at 1.
    EXPECT_EQ(request.id, 0);
    EXPECT_EQ(request.repeat, QStringLiteral("1"));
    EXPECT_EQ(request.command, QStringLiteral("90"));
    // Header, data and footer are three cuts of one frame: up to the command byte, the text, and
    // everything from 05 on. Every byte is two digits and a space, the last one too. The sum
    // 25+20+5A+31+05 is 0xD5, hence 30 30 3D 35.
    EXPECT_EQ(request.header, QStringLiteral("01 25 20 5A "));
    EXPECT_EQ(request.data, QStringLiteral("31 "));
    EXPECT_EQ(request.footer, QStringLiteral("05 30 30 3D 35 03 "));
    EXPECT_EQ(request.text, QStringLiteral("1"));
    EXPECT_TRUE(QDateTime::fromString(request.stamp, QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz")).isValid())
        << request.stamp.toStdString();
    const Row& answer = received[0];
    EXPECT_TRUE(answer.success);
    // Length 0x30 is 0x20 plus 16 bytes: length, sequence, command, five of data, 04, six of
    // status and 05. The two busy bytes are left out here but stay in the full hex row checked
    // below.
    EXPECT_EQ(answer.header, QStringLiteral("01 30 20 5A ")); // no SYN in the header part
    EXPECT_EQ(answer.data, QStringLiteral("4B 43 2D 34 39 "));
    EXPECT_TRUE(answer.footer.startsWith(QStringLiteral("04 80 80 80 80 80 80 05 ")));
    EXPECT_EQ(answer.text, QStringLiteral("KC-49"));
    EXPECT_TRUE(sniffer.values.cHEX.fromDeviceValue.startsWith(QStringLiteral("16 16 01 30 ")));
    EXPECT_EQ(sniffer.values.cHEX.toDeviceValue, QStringLiteral("01 25 20 5A 31 05 30 30 3D 35 03 "));

    // The header of the sixth exchange's request.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(send(74));
    // The sixth exchange has number 5 and sequence byte 0x25, and 24+25+4A+05 is 0x98, hence 39 38
    // at the end. The time comes from the event, so header and event must share one stamp.
    const QString expected = QStringLiteral("[5][Repeat count = 1][Command = 74][Date time = %1][Type = Request][hex ]")
                                 .arg(sent.back().stamp);
    EXPECT_EQ(sniffer.toDevice_HumanHexHeader(), expected);
    EXPECT_EQ(sniffer.full.hex_ToDeviceRow, expected + QStringLiteral("01 24 25 4A 05 30 30 39 38 03 "));
    EXPECT_TRUE(sniffer.toDevice_HumanTextHeader().endsWith(QStringLiteral("[text]")));
}

// While no one looks at the traffic, an exchange leaves the monitor off: no traffic
// event, no hex text of its bytes, and the monitor is on again afterwards. The
// exchanges still count, so the next watched one carries the number it would have.
// A monitor that writes its file is always watched.
TEST_P(Exchange, AnExchangeNoOneWatchesLeavesTheMonitorOff)
{
    struct Case {
        const char* name;
        bool watched, toFile;
        bool fired;
    };
    const Case cases[] = {
        {"watched", true, false, true},
        {"not watched", false, false, false},
        {"not watched, written to a file", false, true, true},
    };
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TSniffer& sniffer = rig.core.activeLink()->Sniffer();
    sniffer.initSniffer();
    // The last case writes a log file, which belongs in the rig's own folder.
    sniffer.set_logFolder(rig.root.path());
    sniffer.set_Active(true);
    sniffer.set_calc_FullRows(true);
    std::vector<qint64> sentIds, receivedIds;
    rig.core.OnSendCommand = [&](TFiscalDevice*, bool, qint64 id, const QString&, const QString&, const QString&,
                                 const QString&, const QString&, const QString&, const QString&) { sentIds.push_back(id); };
    rig.core.OnReceiveAnswer = [&](TFiscalDevice*, bool, qint64 id, const QString&, const QString&, const QString&,
                                   const QString&, const QString&, const QString&, const QString&) { receivedIds.push_back(id); };
    bool watched = true;
    rig.core.TrafficWatched = [&] { return watched; };
    qint64 number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watched = c.watched;
        sniffer.set_saveToFile_isOn(c.toFile);
        sentIds.clear();
        receivedIds.clear();
        // Emptied before each send: text found here afterwards can only be from this exchange.
        sniffer.values.cHEX.toDeviceValue.clear();
        ASSERT_TRUE(send(74));
        EXPECT_TRUE(sniffer.Active());
        EXPECT_EQ(sentIds.size(), c.fired ? 1u : 0u);
        EXPECT_EQ(receivedIds.size(), c.fired ? 1u : 0u);
        EXPECT_EQ(sniffer.values.cHEX.toDeviceValue.isEmpty(), !c.fired);
        if (c.fired) {
            EXPECT_EQ(sentIds[0], number);
        }
        // Counts the unwatched exchange as well. The first case sees number 0, the second uses up
        // 1 without an event, and the third must report 2.
        ++number;
    }
    sniffer.set_saveToFile_isOn(false);
}

// The stamps read the local clock, also in the next second (the date and time of a
// second are worked out once for all its stamps).
TEST_P(Exchange, StampsFollowTheLocalClockIntoTheNextSecond)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TSniffer& sniffer = rig.core.activeLink()->Sniffer();
    sniffer.initSniffer();
    sniffer.set_Active(true);
    QString stamp;
    rig.core.OnSendCommand = [&stamp](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                                      const QString&, const QString&, const QString& dateTime,
                                      const QString&) { stamp = dateTime; };
    for (int i = 0; i < 2; ++i) {
        // A sleep of a full second puts the second pass into another second, whatever the
        // milliseconds of the first. A date and time kept from the first pass would lie before
        // `before` and fail.
        if (i > 0)
            QThread::msleep(1000);
        // The stamp is made somewhere between the two clock readings around the send; the
        // comparison allows 1 ms more at each end.
        const QDateTime before = QDateTime::currentDateTime();
        ASSERT_TRUE(send(74));
        const QDateTime after = QDateTime::currentDateTime();
        const QDateTime stamped = QDateTime::fromString(stamp, QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz"));
        ASSERT_TRUE(stamped.isValid()) << stamp.toStdString();
        EXPECT_GE(stamped, before.addMSecs(-1)) << stamp.toStdString();
        EXPECT_LE(stamped, after.addMSecs(1)) << stamp.toStdString();
    }
}

TEST_P(Exchange, FailedAttemptsFireWithTheirNumbers)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TSniffer& sniffer = rig.core.activeLink()->Sniffer();
    sniffer.initSniffer();
    sniffer.set_Active(true);
    std::vector<std::pair<bool, QString>> answers;
    rig.core.OnReceiveAnswer = [&answers](TFiscalDevice*, bool ok, qint64, const QString& repeat, const QString&,
                                          const QString&, const QString&, const QString&, const QString&,
                                          const QString&) { answers.emplace_back(ok, repeat); };
    SimFaults bad;
    bad.wrongChecksum = true;
    // Spoils the first answer alone. The resend succeeds and the call returns true, yet the event
    // has fired for both attempts.
    simulator.setFaults(bad, 1);
    EXPECT_TRUE(send(74));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(false, QStringLiteral("1")));
    EXPECT_EQ(answers[1], std::make_pair(true, QStringLiteral("2")));
    EXPECT_EQ(sniffer.values.cHEX.cColor, sniffer.myColors.values_cHEXColor); // success restores colours
}

TEST_P(Exchange, SecretsAreMaskedInTheTrafficButSentAsTheyAre)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TSniffer& sniffer = rig.core.activeLink()->Sniffer();
    sniffer.initSniffer();
    sniffer.set_Active(true);
    QString shownText, shownHex;
    rig.core.OnSendCommand = [&](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString& data,
                                 const QString&, const QString& text, const QString&, const QString&) {
        shownText = text;
        shownHex = data;
    };
    // One asterisk stands for each character, so 4711 shows as four bytes 2A in the hex row,
    // between commas (2C) that stay readable. The device must still receive the real digits.
    rig.core.mask_InTraffic({QStringLiteral("4711")});
    EXPECT_TRUE(send(101, QStringLiteral("1,4711,2")));
    EXPECT_EQ(requests().back().data, QByteArray("1,4711,2"));
    EXPECT_EQ(shownText, QStringLiteral("1,****,2"));
    EXPECT_EQ(shownHex, QStringLiteral("31 2C 2A 2A 2A 2A 2C 32 "));
    EXPECT_FALSE(sniffer.values.cHEX.toDeviceValue.contains(QStringLiteral("34 37 31 31")));
    // Only for that one call.
    EXPECT_TRUE(send(101, QStringLiteral("4711")));
    EXPECT_EQ(shownText, QStringLiteral("4711"));
}

TEST_P(Exchange, OpenCloseOnEachCommandAroundTheExchange)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    TConnector& link = *rig.core.activeLink();
    link.closeConnection();
    EXPECT_FALSE(send(74));
    EXPECT_EQ(rig.code(), -3);

    rig.core.set_ocoecModeOn(true);
    // Now the core opens the link for the command and closes it again afterwards, so Active() is
    // false although the exchange succeeded.
    EXPECT_TRUE(send(74));
    EXPECT_EQ(rig.code(), 0);
    EXPECT_FALSE(link.Active());
}

TEST_P(Exchange, IdentificationWhileOpeningDoesNotDisturbTheRequest)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    rig.core.activeLink()->closeConnection();
    rig.core.set_ocoecModeOn(true);
    // Opening the link for command 48 now runs the identification first, while that command is
    // already under way. The input and output of those reads must not replace the "X" and "done"
    // of the command itself.
    rig.core.dd().i90().set_getAfterConnect(true);
    simulator.setAnswer(48, "done");
    EXPECT_TRUE(send(48, QStringLiteral("X")));
    EXPECT_EQ(lastOutput, QStringLiteral("done"));
    const auto sent = requests();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front().cmd, 90);
    EXPECT_EQ(sent.back().cmd, 48);
    EXPECT_EQ(sent.back().data, QByteArray("X"));
    EXPECT_TRUE(rig.core.ocoecModeOn());
}

// A click handled while the core pumps the event queue during a slow answer: the
// exchanges it would start are refused by name and send nothing; the answer awaited
// still comes, and its code and fields are the first call's.
TEST_P(Exchange, AClickDuringASlowAnswerStartsNoSecondExchange)
{
    start(protocol_Type1);
    rig.core.set_firstCommand(false);
    simulator.setAnswer(90, "KC-49");
    SimFaults slow;
    slow.synCount = 3;
    slow.synIntervalMs = 50;
    simulator.setFaults(slow, 1);
    QObject button;
    struct Click {
        bool command = true, raw = true;
        int commandCode = 0, rawCode = 0;
        size_t requestsAfter = 0;
    };
    std::vector<Click> clicks;
    rig.core.OnWait = [&](TFiscalDevice*, uint8_t) {
        // Queued, so that the click is run by processEvents() below, while the outer customCommand
        // is still on the stack, just as a real click would be.
        QMetaObject::invokeMethod(
            &button,
            [&] {
                Click c;
                QString output;
                c.command = rig.core.customCommand(48, QStringLiteral("A"), output);
                // Read at once, because the raw call below and later the outer command set the
                // code again.
                c.commandCode = rig.code();
                c.raw = rig.core.ba_KG95_JPN_04(QStringLiteral("01 24 20 4A 05 30 30 39 33 03"));
                c.rawCode = rig.code();
                c.requestsAfter = simulator.requestCount();
                clicks.push_back(c);
            },
            Qt::QueuedConnection);
        QCoreApplication::processEvents(); // as the window's wait handler does
    };
    EXPECT_TRUE(send(90, QStringLiteral("1")));
    // Three busy bytes, so three waits and one click handled in each.
    ASSERT_EQ(clicks.size(), 3u);
    for (const Click& c : clicks) {
        EXPECT_FALSE(c.command);
        EXPECT_EQ(c.commandCode, rc::ExchangeRunning);
        EXPECT_FALSE(c.raw);
        EXPECT_EQ(c.rawCode, rc::ExchangeRunning);
        EXPECT_EQ(c.requestsAfter, 1u);
    }
    // The refusals had set the code to ExchangeRunning; the outer exchange leaves its own result
    // and message when it ends.
    EXPECT_EQ(rig.code(), 0);
    EXPECT_EQ(lastOutput, QStringLiteral("KC-49"));
    EXPECT_EQ(rig.core.answerFieldsList, QStringList{QStringLiteral("KC-49")});
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(rig.err.LastErrorMessage(), QStringLiteral("No error"));

    // Once the answer is in, the same click exchanges as usual.
    rig.core.OnWait = nullptr;
    simulator.setAnswer(48, "done");
    EXPECT_TRUE(send(48, QStringLiteral("A")));
    EXPECT_EQ(lastOutput, QStringLiteral("done"));
}

// A device that sends one frame more a while after its answer: a copy of the answer,
// or a frame with the next request's sequence byte and command. What came after an
// answer is dropped before the next request goes out: the next command gets its own
// answer to its one request.
TEST_P(Exchange, AFrameThatComesAfterTheAnswerIsNotTakenForTheNext)
{
    struct Case {
        TPacketFormat format;
        bool copy; // a copy of the answer, or a frame for the next request
        QByteArray answer, stale;
    };
    const Case cases[] = {
        {protocol_Type1, true, "OK", "STALE"},
        {protocol_Type1, false, "OK", "STALE"},
        {protocol_Type2, true, "0\tOK\t", "0\tSTALE\t"},
        {protocol_Type2, false, "0\tOK\t", "0\tSTALE\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.format == protocol_Type2 ? "format 2" : "format 1") << (c.copy ? ", a copy" : ", the next frame"));
        FiscalSimulator device;
        CoreRig core;
        ASSERT_NO_FATAL_FAILURE(connectIn(device, core, c.format, GetParam()));
        core.core.set_firstCommand(false);
        device.setAnswer(48, c.answer);
        SimFaults late;
        late.lateAfterMs = 100;
        if (!c.copy)
            late.lateData = c.stale;
        device.setFaults(late, 1);
        std::atomic<bool> lateSent{false};
        device.setObserver([&](const sim::SimRequest&, const QByteArray&) {
            lateSent = true; // told once the late frame is out
        });
        QString first;
        ASSERT_TRUE(core.core.customCommand(48, QStringLiteral("A"), first));
        // The late frame has reached the link before the next request goes out.
        ASSERT_TRUE(arrived::waitUntil(
            [&] { return lateSent && arrived::onTheWayFromSimulator(device, GetParam()) == 0; }));

        // By now the late frame lies unread on the link, ahead of whatever the device will answer
        // to "B".
        QString second;
        EXPECT_TRUE(core.core.customCommand(48, QStringLiteral("B"), second));
        EXPECT_EQ(core.code(), 0);
        // For a late frame of its own text, taking it would show here as STALE. A copy has the
        // same text as the right answer, so there the checks on the requests have to tell.
        EXPECT_EQ(second, first);
        const auto sent = device.requests();
        EXPECT_EQ(sent.size(), 2u); // the second request once
        EXPECT_EQ(sent.back().cmd, 48);
        EXPECT_EQ(sent.back().data, QByteArray("B"));
        // `lateSent` was declared after the device and is destroyed before it, so the observer
        // must let go of it first.
        device.setObserver({});
    }
}

// Runs each test once for every link kind. The link's name becomes part of the test name, where
// GoogleTest wants a unique name of plain characters.
INSTANTIATE_TEST_SUITE_P(Links, Exchange, testing::Values(Link::tcp, Link::pty),
                         [](const testing::TestParamInfo<Link>& info) { return std::string(linkName(info.param)); });
