#include "tests/core/ArrivedBytes.h"
#include "tests/core/CoreRig.h"

#include "core/model/TI90.h"
#include "core/wire/TRequestFrame.h"
#include "support/ComPorts.h"
#include "tests/common/PermissionSkips.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using sim::FiscalSimulator;

namespace {

// A port path no device has. Opening one takes a lock file named after it, so each
// test process gets its own: another process opening the same name at that moment
// would make this one fail on the lock instead of on the missing file.
QString missingPortPath()
{
    return QStringLiteral("/dev/tilset-no-such-port-%1").arg(::getpid());
}

} // namespace

TEST(SerialLink, OpeningAMissingPortFails)
{
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    link.set_devicePath(missingPortPath());
    EXPECT_THROW(link.openConnection(), EConnectorError);
    EXPECT_EQ(rig.code(), -3);
    EXPECT_FALSE(link.Active());

    rig.err.set_RaiseMode(false); // the port file could not be created: -1, the rest skipped
    EXPECT_EQ(link.openConnection(), -1);
}

TEST(SerialLink, AFailedOpeningKeepsTheSystemsWords)
{
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    const QString path = missingPortPath();
    link.set_devicePath(path);
    const QString words = QString::fromLocal8Bit(std::strerror(ENOENT)) + QStringLiteral(": ") + path;
    try {
        link.openConnection();
        FAIL() << "no exception";
    } catch (const EConnectorError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("-3: ") + words);
    }
    EXPECT_EQ(rig.err.LastErrorMessage(), QStringLiteral("-3: ") + words);

    rig.err.set_RaiseMode(false);
    EXPECT_EQ(link.openConnection(), -1);
    EXPECT_EQ(rig.err.LastErrorMessage(), QStringLiteral("-1: ") + words);
}

TEST(SerialLink, APortTheUserMayNotOpenSaysSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << permissionSkip() << "root opens any file";
    CoreRig rig;
    TestFolders folder;
    const QString path = folder.path() + QStringLiteral("/ttyLocked");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    rig.err.set_RaiseMode(false);
    TRS232Connector& link = rig.core.RS232();
    link.set_devicePath(path);
    EXPECT_NE(link.openConnection(), 0);
    EXPECT_EQ(rig.err.LastErrorMessage(),
              QStringLiteral("-1: ") + QString::fromLocal8Bit(std::strerror(EACCES)) + QStringLiteral(": ") + path);
}

TEST(SerialLink, PortNumbersMapToDevicePaths)
{
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    EXPECT_EQ(link.port(), 1);
    EXPECT_EQ(link.portPath(), QStringLiteral("/dev/ttyS0"));
    link.set_port(33);
    EXPECT_EQ(link.portPath(), QStringLiteral("/dev/ttyUSB0"));
    link.set_devicePath(QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(link.portPath(), QStringLiteral("/dev/pts/7"));
}

TEST(SerialLink, OpenCloseAndPurgeOnAPseudoTerminal)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::pty));
    TRS232Connector& link = rig.core.RS232();
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(link.openConnection(), 0); // already open: nothing touched
    EXPECT_EQ(link.clearIOBuffers(), 0);
    EXPECT_EQ(link.closeConnection(), 0);
    EXPECT_FALSE(link.Active());
    rig.err.set_LastErrorCode(-9);
    EXPECT_EQ(link.closeConnection(), -1);
    EXPECT_EQ(rig.code(), 0);

    // Closing needs no utility component.
    ASSERT_TRUE(rig.connect(device, Link::pty));
    rig.core.set_Misc(nullptr);
    EXPECT_EQ(link.closeConnection(), 0);
    EXPECT_FALSE(link.Active());
}

TEST(SerialLink, ModemLinesAPtyCannotSetFailTheOpening)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    link.set_devicePath(device.ptyPath());
    EXPECT_THROW(link.openConnection(), EConnectorError); // DTR low asked of a pty
    EXPECT_EQ(rig.code(), -3);
}

// The window and the settings reach a pseudo-terminal by its "COM n" number; the
// modem lines it lacks are not asked of it then.
TEST(SerialLink, APseudoTerminalOpensByItsComNumber)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    device.setDeviceName("KC-49");
    const int number = ComPorts::numberOfDevice(device.ptyPath());
    ASSERT_GT(number, 0) << device.ptyPath().toStdString();
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    link.set_port(number);
    link.set_exitByTimeValue(400);
    EXPECT_TRUE(link.setDTRToFalseInOpenComPort());
    EXPECT_TRUE(link.setRTSToFalseInOpenComPort());
    ASSERT_EQ(link.openConnection(), 0) << rig.err.LastErrorMessage().toStdString();
    EXPECT_EQ(link.portPath(), device.ptyPath());
    QString output;
    EXPECT_TRUE(rig.core.customCommand(90, QString(), output)) << rig.err.LastErrorMessage().toStdString();
    EXPECT_TRUE(output.startsWith(QStringLiteral("KC-49"))) << output.toStdString();
    EXPECT_EQ(link.closeConnection(), 0);
}

TEST(SerialLink, ReadsOnAClosedPortRaiseWithTheirCode)
{
    CoreRig rig;
    TRS232Connector& link = rig.core.RS232();
    uint8_t b = 0;
    uint32_t count = 7;
    EXPECT_THROW(link.readByte(b, count), EConnectorError);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(rig.code(), -10);
    rig.err.set_RaiseMode(false);
    EXPECT_EQ(link.clearIOBuffers(), -3);
    // The port-state steps answer the closed port's code too.
    EXPECT_EQ(link.set_DTRState(false), -3);
    EXPECT_EQ(link.set_RTSState(false), -3);
    EXPECT_EQ(link.set_TimeoutValues(1, 2, 3, 4, 5), -3);
    EXPECT_EQ(rig.code(), -3);
}

TEST(SerialLink, InsideAnExchangeAFailedCallEndsByItsResult)
{
    CoreRig rig; // RaiseMode on
    TRS232Connector& link = rig.core.RS232();
    link.set_devicePath(QStringLiteral("/dev/tilset-no-such-port"));
    uint8_t b = 0;
    uint32_t count = 0;
    {
        TConnector::TQuietCalls quiet(&link);
        EXPECT_NE(link.openConnection(), 0);
        EXPECT_EQ(rig.code(), -3);
        EXPECT_FALSE(link.readByte(b, count));
        EXPECT_EQ(rig.code(), -10);
        EXPECT_EQ(link.clearIOBuffers(), -3);
    }
    EXPECT_THROW(link.readByte(b, count), EConnectorError); // outside, the call raises again
}

TEST(SerialLink, FailedIdentificationAfterOpeningLeavesThePortOpen)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    sim::SimFaults silent;
    silent.silence = true;
    device.setFaults(silent);
    CoreRig rig;
    rig.core.RS232().set_exitByTimeValue(100);
    rig.core.set_firstCommand(false);
    rig.core.set_repeatCount(1);
    rig.core.dd().i90().set_getAfterConnect(true);
    EXPECT_FALSE(rig.connect(device, Link::pty));
    EXPECT_EQ(rig.code(), -3);
    EXPECT_TRUE(rig.core.RS232().Active());
}

TEST(TcpLink, ConnectingToAClosedPortFails)
{
    uint16_t port = 0;
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        port = server.serverPort();
    }
    CoreRig rig;
    TTCPIPConnector& link = rig.core.TCPIP();
    EXPECT_EQ(link.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(link.port(), 59000);
    link.set_port(port);
    EXPECT_THROW(link.openConnection(), EConnectorError);
    EXPECT_EQ(rig.code(), -23001);
    rig.err.set_RaiseMode(false);
    EXPECT_EQ(link.openConnection(), -23001);
    EXPECT_FALSE(link.Active());
    // The system's words and where it tried.
    EXPECT_EQ(rig.err.LastErrorMessage(), QStringLiteral("-23001: Connection refused: 127.0.0.1:%1").arg(port));
}

namespace {

// A host that is no device core: a link needs nothing else of one.
struct BareHost final : TLinkHost {
    KnownFoldersInTemp root;
    mutable TErrContainer err;
    int identifications = 0;
    int check_LinkServices() override { return 0; }
    TErrContainer* linkErrors() const override { return &err; }
    int identify_AfterOpening(int) override
    {
        ++identifications;
        return 0;
    }
};

} // namespace

TEST(LinkHost, ALinkServesAHostThatIsNoCore)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startTcp());
    BareHost host;
    TTCPIPConnector link(host);
    link.set_port(device.port());
    ASSERT_EQ(link.openConnection(), 0);
    EXPECT_EQ(host.identifications, 1);

    TRequestFrame frame;
    frame.build(protocol_Type1, 74, 0x20, nullptr, 0);
    ASSERT_EQ(link.writeBuffer(frame.data(), frame.size()), frame.size());
    QByteArray answer;
    uint8_t b = 0;
    uint32_t count = 0;
    while (answer.size() < 64 && link.readByte(b, count) && count == 1) {
        answer.append(char(b));
        if (b == 0x03)
            break;
    }
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_EQ(answer.front(), '\x01');
    EXPECT_EQ(answer.back(), '\x03');
    EXPECT_EQ(host.err.LastErrorCode(), 0);
    EXPECT_EQ(link.closeConnection(), 0);
}

TEST(TcpLink, AddressAndPortDoNotChangeWhileConnected)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startTcp());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::tcp));
    TTCPIPConnector& link = rig.core.TCPIP();
    link.set_Address(QStringLiteral("10.0.0.1"));
    link.set_port(1);
    EXPECT_EQ(link.Address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(link.port(), device.port());
    EXPECT_EQ(link.closeConnection(), 0);
    link.set_port(1);
    EXPECT_EQ(link.port(), 1);
    EXPECT_EQ(link.closeConnection(), -1);
}

TEST(TcpLink, PurgeDiscardsWhatTheClientHolds)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    CoreRig rig;
    TTCPIPConnector& link = rig.core.TCPIP();
    link.set_port(server.serverPort());
    ASSERT_EQ(link.openConnection(), 0);
    ASSERT_TRUE(server.waitForNewConnection(1000));
    QTcpSocket* peer = server.nextPendingConnection();
    peer->write("stale");
    ASSERT_TRUE(peer->waitForBytesWritten(1000));
    ASSERT_TRUE(link.check_Readable()); // the client takes the bytes in
    peer->write("late"); // these stay in the socket for now
    ASSERT_TRUE(peer->waitForBytesWritten(1000));
    ASSERT_TRUE(arrived::waitUntil([&] { return arrived::atClientOf(server.serverPort()) >= 4; }));
    EXPECT_EQ(link.clearIOBuffers(), 0);
    EXPECT_EQ(arrived::atClientOf(server.serverPort()), 0);
    uint8_t buffer[1];
    EXPECT_THROW(link.readBuffer(buffer, 1), EConnectorError); // not a byte left to read
    EXPECT_EQ(rig.code(), -10);
    // The next request gets its own answer, not a byte of what came before it.
    const uint8_t request[] = {'a', 's', 'k'};
    link.writeBuffer(request, sizeof request);
    ASSERT_TRUE(peer->waitForReadyRead(1000));
    EXPECT_EQ(peer->readAll(), QByteArray("ask"));
    peer->write("reply");
    ASSERT_TRUE(peer->waitForBytesWritten(1000));
    QByteArray answer;
    uint8_t b = 0;
    uint32_t count = 0;
    while (answer.size() < 5 && link.readByte(b, count))
        answer += char(b);
    EXPECT_EQ(answer, QByteArray("reply"));
}

// An answer that comes after its wait ran out is dropped before the next request
// goes out, also when it came to the socket only after the time-out's purge.
TEST(TcpLink, AnAnswerThatComesTooLateIsNotTakenForTheNext)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    CoreRig rig;
    rig.err.set_RaiseMode(false);
    TTCPIPConnector& link = rig.core.TCPIP();
    link.set_port(server.serverPort());
    link.set_exitByTimeValue(100);
    ASSERT_EQ(link.openConnection(), 0);
    ASSERT_TRUE(server.waitForNewConnection(1000));
    QTcpSocket* peer = server.nextPendingConnection();
    const auto send = [&](const char* bytes) {
        const int before = arrived::atClientOf(server.serverPort());
        peer->write(bytes);
        ASSERT_TRUE(peer->waitForBytesWritten(1000));
        const int expected = before + int(qstrlen(bytes));
        ASSERT_TRUE(arrived::waitUntil([&] { return arrived::atClientOf(server.serverPort()) >= expected; }));
    };
    const auto read = [&](int n) {
        QByteArray got;
        uint8_t b = 0;
        uint32_t count = 0;
        while (got.size() < n && link.readByte(b, count))
            got += char(b);
        return got;
    };
    const uint8_t request[] = {'?'};

    // one exchange answered in full: the stream is in step
    EXPECT_EQ(link.clearIOBuffers(), 0);
    link.writeBuffer(request, 1);
    send("first");
    EXPECT_EQ(read(5), QByteArray("first"));
    EXPECT_EQ(link.clearIOBuffers(), 0);

    // no answer within the wait; it comes after the purge of the time-out
    EXPECT_EQ(link.clearIOBuffers(), 0);
    link.writeBuffer(request, 1);
    EXPECT_EQ(read(1), QByteArray());
    EXPECT_EQ(link.clearIOBuffers(), 0);
    send("late");

    EXPECT_EQ(link.clearIOBuffers(), 0);
    link.writeBuffer(request, 1);
    send("next");
    EXPECT_EQ(read(4), QByteArray("next"));
}

TEST(TcpLink, WritingWhileNotConnectedRaisesItsOwnText)
{
    CoreRig rig;
    const uint8_t byte = 0x01;
    try {
        rig.core.TCPIP().writeBuffer(&byte, 1);
        FAIL() << "no exception";
    } catch (const EConnectorError& e) {
        EXPECT_STREQ(e.what(), "TTCPIPConnector.writeBuffer: not connected");
    }
    EXPECT_EQ(rig.code(), -10);
}

TEST(CoreComponent, WritersKeepOwnershipSound)
{
    CoreRig rig;
    TTCPIPConnector settings(rig.core);
    settings.set_Address(QStringLiteral("192.168.0.9"));
    settings.set_port(4999);
    rig.core.set_TCPIP(settings);
    EXPECT_EQ(rig.core.TCPIP().Address(), QStringLiteral("192.168.0.9"));
    EXPECT_EQ(rig.core.TCPIP().port(), 4999);
    EXPECT_NE(&rig.core.TCPIP(), &settings);

    auto description = std::make_unique<TDeviceDependent>(rig.core);
    TDeviceDependent* given = description.get();
    EXPECT_TRUE(rig.core.set_dd(std::move(description)));
    EXPECT_EQ(&rig.core.dd(), given);
    EXPECT_FALSE(rig.core.set_dd(nullptr));
    EXPECT_EQ(&rig.core.dd(), given);

    rig.core.set_CommunicationType(ct_Bluetooth);
    EXPECT_EQ(rig.core.CommunicationType(), ct_Unknown);
    EXPECT_EQ(rig.core.activeLink(), nullptr);
}

TEST(CoreComponent, ObserversAreToldBeforeTheCoreGoes)
{
    struct Watcher : TFreeNotification {
        TFiscalDevice* core = nullptr;
        bool sawWholeCore = false;
        void coreFreeing(TFiscalDevice& c) override
        {
            sawWholeCore = &c == core && c.dd().LowLevel().statusBytes().ByteCountInUse() == 6;
            core = nullptr;
        }
    };
    Watcher stays, leaves;
    {
        TFiscalDevice core;
        stays.core = leaves.core = &core;
        core.FreeNotification(&stays);
        core.FreeNotification(&leaves);
        core.FreeNotification(&stays); // once is enough
        core.RemoveFreeNotification(&leaves);
    }
    EXPECT_TRUE(stays.sawWholeCore);
    EXPECT_EQ(stays.core, nullptr);
    EXPECT_NE(leaves.core, nullptr);
}

TEST(CoreComponent, ForgetsAUtilityComponentThatIsDestroyed)
{
    CoreRig rig;
    {
        TFDMisc other;
        rig.core.set_Misc(&other);
        EXPECT_EQ(rig.core.Misc(), &other);
    }
    EXPECT_EQ(rig.core.Misc(), nullptr);
    QString output;
    EXPECT_FALSE(rig.core.customCommand(74, QString(), output));
    EXPECT_EQ(rig.code(), -33016);
}
