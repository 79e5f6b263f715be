#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"

#include <QTcpServer>
#include <functional>
#include <optional>

using sim::FiscalSimulator;
using sim::SimFaults;

namespace {

struct Arrange {
    FiscalSimulator& device;
    CoreRig& rig;
    void faults(const SimFaults& f) { device.setFaults(f, -1); }
};

SimFaults with(std::function<void(SimFaults&)> set)
{
    SimFaults f;
    set(f);
    return f;
}

uint16_t closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // free again once the server is gone
}

struct Row {
    const char* situation;
    std::function<void(Arrange&)> setup;
    bool result;
    std::optional<int> type1; // nullopt: the container is not reached
    std::optional<int> type2;
};

const Row rows[] = {
    {"error container missing", [](Arrange& s) { s.rig.core.set_errContainer(nullptr); }, false, std::nullopt,
     std::nullopt},
    {"utility component missing", [](Arrange& s) { s.rig.core.set_Misc(nullptr); }, false, -33016, -33016},
    {"first command 74 failed",
     [](Arrange& s) {
         s.rig.core.set_firstCommand(true);
         s.faults(with([](SimFaults& f) { f.silence = true; }));
     },
     false, -6, -6},
    {"link closed, ocoecModeOn off", [](Arrange& s) { s.rig.core.activeLink()->closeConnection(); }, false, -3, -10524},
    {"link failed to open, ocoecModeOn on",
     [](Arrange& s) {
         s.rig.core.activeLink()->closeConnection();
         s.rig.core.TCPIP().set_port(closedPort());
         s.rig.core.set_ocoecModeOn(true);
     },
     false, -1, -10524},
    {"no answer byte in time", [](Arrange& s) { s.faults(with([](SimFaults& f) { f.silence = true; })); }, false, -6,
     -6},
    // Only the stray bytes: a frame after them could arrive after the retry has
    // purged the link and be taken, rightly, as the retry's answer.
    {"28000 stray bytes",
     [](Arrange& s) {
         s.faults(with([](SimFaults& f) {
             f.strayCount = 28000;
             f.cutAfter = 0;
         }));
     },
     false, -33002, -10524},
    {"NAK on every attempt", [](Arrange& s) { s.faults(with([](SimFaults& f) { f.nak = true; })); }, false, -20,
     -10524},
    {"wrong checksum", [](Arrange& s) { s.faults(with([](SimFaults& f) { f.wrongChecksum = true; })); }, false, -11,
     -10524},
    {"wrong sequence byte", [](Arrange& s) { s.faults(with([](SimFaults& f) { f.wrongSeq = true; })); }, false, -33003,
     -10524},
    {"wrong command", [](Arrange& s) { s.faults(with([](SimFaults& f) { f.wrongCmd = true; })); }, false, -33028,
     -10524},
    {"status error bit",
     [](Arrange& s) {
         s.rig.core.dd().LowLevel().set_sBytesChecking(0, 0, ccEndUser, true);
         s.device.setStatusBytes(QByteArray::fromHex("01"));
         s.device.setAnswer(48, "-100005\t");
     },
     false, -23, -100005},
    {"status error bit, the device reports success",
     [](Arrange& s) {
         s.rig.core.dd().LowLevel().set_sBytesChecking(0, 0, ccEndUser, true);
         s.device.setStatusBytes(QByteArray::fromHex("01"));
         s.device.setAnswer(48, "0\t");
     },
     false, -23, -23},
    {"ct_Unknown", [](Arrange& s) { s.rig.core.set_CommunicationType(ct_Unknown); }, false, -1, -10524},
    {"accepted answer", [](Arrange& s) { s.device.setAnswer(48, "0\t"); }, true, 0, 0},
    {"device reports -1", [](Arrange& s) { s.device.setAnswer(48, "-1\tx"); }, true, 0, -1},
    {"field 0 is no integer", [](Arrange& s) { s.device.setAnswer(48, "P\t"); }, true, 0, -10521},
    // field 0 is read as every integer field is: blanks before it only
    {"field 0 with a trailing blank", [](Arrange& s) { s.device.setAnswer(48, "0 \t"); }, true, 0, -10521},
    {"field 0 with a leading blank", [](Arrange& s) { s.device.setAnswer(48, " -7\tx"); }, true, 0, -7},
    {"answer without fields", [](Arrange& s) { s.device.setAnswer(48, ""); }, true, 0, -10524},
    {"repeatCount 0", [](Arrange& s) { s.rig.core.set_repeatCount(0); }, false, -1, -10524},
};

} // namespace

TEST(ResultCodes, EachSituationLeavesItsCodeInBothFormats)
{
    for (const TPacketFormat format : {protocol_Type1, protocol_Type2}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ": " << row.situation);
            FiscalSimulator device;
            ASSERT_TRUE(device.startTcp());
            device.setFormat(simFormat(format));
            CoreRig rig;
            rig.setFormat(format);
            ASSERT_TRUE(rig.connect(device, Link::tcp));
            rig.core.set_firstCommand(false);
            rig.err.set_LastErrorCode(12345); // shows whether the container was reached
            Arrange setup{device, rig};
            row.setup(setup);
            QString output;
            EXPECT_EQ(rig.core.customCommand(48, QStringLiteral("A"), output), row.result);
            const std::optional<int> expected = format == protocol_Type1 ? row.type1 : row.type2;
            EXPECT_EQ(rig.code(), expected.value_or(12345));
            // The answer of a status error is kept: Type2 takes its code from it.
            if (!row.result && expected != -23 && expected != -100005) {
                EXPECT_TRUE(output.isEmpty());
            }
        }
    }
}

TEST(ResultCodes, FailedCommand74StopsTheCallBeforeTheRequest)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startTcp());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::tcp));
    rig.core.set_repeatCount(0);
    QString output;
    EXPECT_FALSE(rig.core.customCommand(48, QStringLiteral("A"), output));
    EXPECT_EQ(rig.code(), -1);
    EXPECT_TRUE(rig.core.firstCommand());
    EXPECT_EQ(device.requestCount(), 0u);
}

TEST(ResultCodes, Type2Command90WithoutTabIsSplitAtCommasAndBlanksOnce)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startTcp());
    device.setFormat(sim::PacketFormat::Type2);
    device.setAnswer(90, "KB-32X,1.00 01Jan24");
    CoreRig rig;
    rig.setFormat(protocol_Type2);
    ASSERT_TRUE(rig.connect(device, Link::tcp));
    rig.core.set_firstCommand(false);
    rig.core.delimitersList << QStringLiteral(",");
    QString output;
    EXPECT_TRUE(rig.core.customCommand(90, QString(), output));
    EXPECT_EQ(rig.core.answerFieldsList, QStringList({"KB-32X", "1.00", "01Jan24"}));
    EXPECT_EQ(rig.code(), 0); // field 0 is not taken as a code
    EXPECT_EQ(rig.core.delimitersList, QStringList{QStringLiteral("\t")});

    device.setAnswer(90, "0\tKB-32X");
    EXPECT_TRUE(rig.core.customCommand(90, QStringLiteral("#\t"), output));
    EXPECT_EQ(rig.core.answerFieldsList, QStringList({"0", "KB-32X"}));
}
