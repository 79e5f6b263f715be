// Connect and recognise against the simulator, over TCP and over a pty, with the
// program's own model descriptions.
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/TAppSettings.h"
#include "support/ComPorts.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TIniFile.h"
#include "tests/shell/ShellRig.h"
#include "tests/sim/FiscalSimulator.h"

#include <QFile>

#include <chrono>

#include <unistd.h>

using namespace shelltest;

namespace {

enum class Link { tcp, pty };

void PrintTo(Link link, std::ostream* os)
{
    *os << (link == Link::tcp ? "tcp" : "pty");
}

class Connect : public ShellTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override
    {
        dm = makeProgramDm();
        ASSERT_TRUE(GetParam() == Link::tcp ? simulator.startTcp() : simulator.startPty())
            << simulator.errorString().toStdString();
        TFiscalDevice& core = dm->fCore();
        if (GetParam() == Link::tcp) {
            dm->settings().TransportProtocol = ct_TCPIP;
            dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
            dm->settings().TCP.port = simulator.port();
            core.TCPIP().set_exitByTimeValue(300);
        } else {
            dm->settings().TransportProtocol = ct_RS232;
            core.RS232().set_devicePath(simulator.ptyPath());
            core.RS232().set_setDTRToFalseInOpenComPort(false); // a pty has no modem lines
            core.RS232().set_setRTSToFalseInOpenComPort(false);
            core.RS232().set_exitByTimeValue(300);
        }
    }

    // The device: its name and packet format.
    void device(const char* name, sim::PacketFormat format)
    {
        simulator.setDeviceName(name);
        simulator.setFormat(format);
    }
    // The identifications read: each pauses once before its status command.
    int identifications() const { return int(pauses.count(Tdm::kStatusPauseMs)); }
    QString iniPath() const { return dm->appSettings().iniFileName(); }
    bool tcp() const { return GetParam() == Link::tcp; }

    // The device outlives the modules: the serial port (and its lock file) closes
    // before the pty goes, whose number another test process may be given at once.
    sim::FiscalSimulator simulator;
    std::unique_ptr<Tdm> dm;
};

} // namespace

TEST_P(Connect, KnownDeviceOfTheBoundModel)
{
    device("KC-49", sim::PacketFormat::Type1);
    dm->settings().Model = dm_KC49;
    QFile::remove(iniPath());
    pauses.clear();
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(identifications(), 1);
    EXPECT_EQ(dm->settings().Model, dm_KC49);
    EXPECT_EQ(dm->settings().GlobalIndex, 55);
    EXPECT_TRUE(dm->settings().Connected.toDevice);
    EXPECT_TRUE(dm->ConnectedToDevice());
    EXPECT_EQ(dm->fCore().ModelName(), QStringLiteral("KC-49"));
    EXPECT_EQ(dm->fCore().dd().LowLevel().errorCheckType(), ccService);
    EXPECT_EQ(TIniFile(iniPath()).ReadInteger("Tilset", "ModelIndex", 0), 55);
    // One open of the link; a TCP/IP open waits 1800 ms, the status command 20 ms before.
    EXPECT_EQ(pauses, tcp() ? QList<int>({1800, 20}) : QList<int>({20}));
    EXPECT_TRUE(alerts.isEmpty());

    pauses.clear();
    EXPECT_EQ(dm->close_Connection(), 0);
    EXPECT_FALSE(dm->settings().Connected.toDevice);
    EXPECT_EQ(pauses.size(), tcp() ? 1 : 0); // no pause after closing a serial link
    EXPECT_EQ(pauses.value(0, 1800), 1800);
}

TEST_P(Connect, TabFramedDeviceFoundThroughTheFallback)
{
    device("KB-32X", sim::PacketFormat::Type2);
    dm->settings().Model = dm_KC49;
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(dm->settings().Model, dm_KB32X);
    EXPECT_EQ(dm->settings().GlobalIndex, 66);
    EXPECT_EQ(dm->fCore().dd().LowLevel().ProtocolType(), protocol_Type2);
    EXPECT_EQ(dm->fCore().delimitersList, QStringList{"\t"});
    EXPECT_EQ(dm->connect_FailureReason(), QString()); // the failed first format is no failure
}

TEST_P(Connect, NameInSmallLettersIsRecognised)
{
    device("ka-13", sim::PacketFormat::Type1);
    dm->settings().Model = dm_KC49;
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(dm->settings().Model, dm_KA13);
    EXPECT_EQ(dm->settings().GlobalIndex, 51);
    EXPECT_EQ(identifications(), 2); // bound again and read again
}

TEST_P(Connect, UnsupportedDevicesCloseTheLink)
{
    struct Case {
        const char* name;
        TDEVICE_MODEL recognised;
    };
    for (const Case& c : {Case{"KC-43", dm_UNKNOWN}, Case{"KC-46 KL", dm_KC_46}}) {
        SCOPED_TRACE(c.name);
        device(c.name, sim::PacketFormat::Type1);
        dm->settings().Model = dm_KC49;
        EXPECT_EQ(dm->connect_And_Recognize(), -33025);
        EXPECT_EQ(dm->err_Code(), -33025);
        EXPECT_EQ(dm->settings().Model, c.recognised);
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_FALSE(dm->settings().Connected.toDevice);
    }
}

TEST_P(Connect, ModelWithoutABinderFallsBack)
{
    device("KB-32X", sim::PacketFormat::Type2);
    dm->settings().Model = dm_KL_KA21; // the core holds "KA-19 KL", comma-framed: 66 is tried
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(dm->settings().Model, dm_KB32X);
    EXPECT_EQ(identifications(), 3); // the fallback's, step 6's, and after binding the recognised model
}

TEST_P(Connect, NoModelIsTakenAs55AndBoundTwice)
{
    device("KC-49", sim::PacketFormat::Type1);
    dm->settings().Model = dm_UNKNOWN;
    pauses.clear();
    ASSERT_EQ(dm->connect_And_Recognize(), 0);
    EXPECT_EQ(dm->settings().Model, dm_KC49);
    EXPECT_EQ(identifications(), 2);
    // open, status pause; close, open, status pause
    EXPECT_EQ(pauses, tcp() ? QList<int>({1800, 20, 1800, 1800, 20}) : QList<int>({20, 20}));
}

TEST_P(Connect, NoDeviceLeavesTheLinkClosed)
{
    simulator.stop();
    // A closed pty's number is free at once for another test process's simulator:
    // the serial case looks where no terminal can ever be.
    if (!tcp())
        dm->fCore().RS232().set_devicePath(QStringLiteral("/dev/pts/tilset-gone-%1").arg(::getpid()));
    dm->settings().Model = dm_KC49;
    const int r = dm->connect_And_Recognize();
    EXPECT_NE(r, 0);
    EXPECT_EQ(dm->err_Code(), r);
    EXPECT_FALSE(dm->ConnectedToDevice());
    // the system's own words stay for the window, though the final code is the shell's
    const QString reason = dm->connect_FailureReason();
    EXPECT_TRUE(reason.contains(tcp() ? QStringLiteral("Connection refused") : QStringLiteral("tilset-gone")))
        << reason.toStdString();
}

TEST_P(Connect, ASuccessLeavesNoFailureReason)
{
    dm->settings().Model = dm_KC49;
    if (tcp())
        simulator.stop();
    else
        dm->fCore().RS232().set_devicePath(QStringLiteral("/dev/pts/tilset-gone-%1").arg(::getpid()));
    ASSERT_NE(dm->connect_And_Recognize(), 0);
    ASSERT_FALSE(dm->connect_FailureReason().isEmpty());
    device("KC-49", sim::PacketFormat::Type1);
    dm->settings().Model = dm_KC49; // the failure left the fallback's model
    if (tcp()) {
        ASSERT_TRUE(simulator.startTcp());
        dm->settings().TCP.port = simulator.port();
    } else {
        dm->fCore().RS232().set_devicePath(simulator.ptyPath());
    }
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(dm->connect_FailureReason(), QString());
}

// The window's turn answers that the connect is to end (the window has closed) at one
// of the turns that come whatever the clock: after a pause, before the second exchange.
TEST_P(Connect, ATurnThatEndsTheConnectLeavesNothingMoreSentAndTheLinkClosed)
{
    for (const int ending : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "turn " << ending);
        device("KB-32X", sim::PacketFormat::Type2); // the fallback: the most exchanges and pauses
        dm->settings().Model = dm_KC49;
        QFile::remove(iniPath());
        simulator.clearRequests();
        int turns = 0;
        std::size_t atEnd = 0;
        dm->set_ConnectTurn([&] {
            atEnd = simulator.requestCount();
            return ++turns < ending;
        });
        EXPECT_EQ(dm->connect_And_Recognize(), rc::CanceledByUser);
        dm->set_ConnectTurn({});
        EXPECT_EQ(turns, ending);
        EXPECT_EQ(simulator.requestCount(), atEnd) << "sent after the turn";
        EXPECT_EQ(dm->err_Code(), rc::CanceledByUser);
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_FALSE(dm->settings().Connected.toDevice);
        EXPECT_FALSE(QFile::exists(iniPath())); // the settings are saved by a connect that succeeded
        if (tcp()) {
            EXPECT_TRUE(simulator.waitForNoClient(std::chrono::seconds(10)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Links, Connect, ::testing::Values(Link::tcp, Link::pty),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// The settings' port number reaches a pseudo-terminal (the simulator's --pty) as it
// reaches any serial device: no path set by code, no modem-line switches changed.
TEST_F(ShellTest, APseudoTerminalChosenByItsComNumberConnects)
{
    sim::FiscalSimulator simulator; // outlives the modules, as above
    ASSERT_TRUE(simulator.startPty()) << simulator.errorString().toStdString();
    simulator.setDeviceName("KC-49");
    const int number = ComPorts::numberOfDevice(simulator.ptyPath());
    ASSERT_GT(number, 0) << simulator.ptyPath().toStdString();
    std::unique_ptr<Tdm> dm = makeProgramDm();
    ASSERT_EQ(dm->set_RS232(number, 115200), 0);
    dm->settings().Model = dm_KC49;
    dm->fCore().RS232().set_exitByTimeValue(300);
    ASSERT_EQ(dm->connect_And_Recognize(), 0) << dm->err_().LastErrorMessage().toStdString();
    EXPECT_EQ(dm->fCore().RS232().portPath(), simulator.ptyPath());
    EXPECT_EQ(dm->fCore().ModelName(), QStringLiteral("KC-49"));
    EXPECT_EQ(dm->close_Connection(), 0);
}
