#include "support/ComPorts.h"
#include "support/TFDMisc.h"
#include "tests/support/FakeComPorts.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

TEST(ComPorts, NumbersFromTexts)
{
    struct Case {
        const char* text;
        int number;
    } const cases[] = {
        {"COM 3", 3}, {"COM3", 3}, {"3", 3},     {" COM 12", 12}, {"", -1},
        {"   ", -1},  {"COM", -1}, {"COMX", -1}, {"abc", -1},     {"COM 3x", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TComPortsUsage::calculate_FromText(c.text), c.number) << c.text;
}

TEST(ComPorts, DevicePathsAndNumbersMapBothWays)
{
    struct Case {
        int number;
        const char* path;
    } const cases[] = {
        {1, "/dev/ttyS0"},       {32, "/dev/ttyS31"},     {33, "/dev/ttyUSB0"},  {64, "/dev/ttyUSB31"},
        {65, "/dev/ttyACM0"},    {96, "/dev/ttyACM31"},   {97, "/dev/ttyAMA0"},  {112, "/dev/ttyAMA15"},
        {113, "/dev/rfcomm0"},   {128, "/dev/rfcomm15"},  {129, "/dev/pts/0"},   {192, "/dev/pts/63"},
        {193, "/dev/ttyO0"},     {201, "/dev/ttymxc0"},   {209, "/dev/ttyTHS0"}, {217, "/dev/ttySAC0"},
        {225, "/dev/ttyMI0"},    {233, "/dev/ttyGS0"},    {237, "/dev/ircomm0"}, {241, "/dev/tnt0"},
        {249, "/dev/ttyMSM0"},   {253, "/dev/ttyPS0"},    {255, "/dev/ttyPS2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComPorts::devicePath(c.number), c.path);
        EXPECT_EQ(ComPorts::numberOfDevice(c.path), c.number);
    }
    EXPECT_EQ(ComPorts::numberOfDevice("ttyACM2"), 67);
    EXPECT_EQ(ComPorts::numberOfDevice("pts/3"), 132);
    for (int outside : {0, -1, 256})
        EXPECT_EQ(ComPorts::devicePath(outside), "") << outside;
    for (const char* other : {"/dev/ttyS32", "/dev/ttyUSB01", "/dev/pts/64", "/dev/pts/03", "/dev/pts/ptmx", "/dev/ptmx",
                              "/dev/ttyS", "/dev/ttyS-1", "ttyUSBx", "/dev/ttyXR0", "/dev/tty0", "/dev/ttySAC8"})
        EXPECT_EQ(ComPorts::numberOfDevice(other), -1) << other;
    EXPECT_EQ(ComPorts::deviceName(12), "COM12");
    EXPECT_EQ(ComPorts::portItem(12), "COM 12");
}

// Every number the port lists can show names one device, and that device its number.
TEST(ComPorts, EveryNumberOpensItsOwnDevice)
{
    QStringList paths;
    for (int n = ComPorts::firstComNumber; n <= ComPorts::lastComNumber; ++n) {
        const QString path = ComPorts::devicePath(n);
        ASSERT_FALSE(path.isEmpty()) << n;
        EXPECT_EQ(ComPorts::numberOfDevice(path), n) << path.toStdString();
        EXPECT_FALSE(paths.contains(path)) << path.toStdString();
        paths << path;
    }
    // Only the pseudo-terminals have no modem lines to set.
    EXPECT_TRUE(ComPorts::hasModemLines(1));
    EXPECT_TRUE(ComPorts::hasModemLines(113));
    EXPECT_FALSE(ComPorts::hasModemLines(129));
    EXPECT_FALSE(ComPorts::hasModemLines(192));
    EXPECT_TRUE(ComPorts::hasModemLines(193));
}

// The system's port list has no pseudo-terminals; the program's lists them all the same.
TEST(ComPorts, APseudoTerminalIsListedByItsNumber)
{
    int master = -1, slave = -1;
    char name[64] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const int n = ComPorts::numberOfDevice(QString::fromLatin1(name));
    ASSERT_GT(n, 0) << name;
    EXPECT_TRUE(TComPortsUsage().get_ComPortsList().contains(ComPorts::portItem(n))) << name;
    ::close(slave);
    ::close(master);
}

TEST(ComPorts, ListsDeviceNamesInNumberOrder)
{
    QStringList items;
    EXPECT_EQ(TComPortsUsage::list_ComPorts_ByDosDevices({"COM10", "LPT1", "COM3", "com5", "COM256"}, items), 3);
    EXPECT_EQ(items, (QStringList{"COM 3", "COM 5", "COM 10"}));

    EXPECT_TRUE(FakeComPorts({"COM1"}).fill_List(items));
    EXPECT_EQ(items, QStringList{"COM 1"});
    EXPECT_FALSE(FakeComPorts({}).fill_List(items));
    EXPECT_TRUE(items.isEmpty());
}

// The ports found are those the serial-port library finds, and the pseudo-terminals
// the user may open, as far as the port numbers reach: a tty behind a device, and of the legacy UART nodes only those
// a UART answers at.
TEST(ComPorts, FindsThePortsTheSerialPortLibraryFinds)
{
    QStringList expected;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        if (const int n = ComPorts::numberOfDevice(port.systemLocation()); n > 0)
            expected.append(ComPorts::deviceName(n));
    // and the pseudo-terminals the user may open, which the library leaves out
    const QDir terminals(ComPorts::pseudoTerminalFolder());
    for (const QString& name : terminals.entryList(QDir::System | QDir::NoDotAndDotDot))
        if (const int n = ComPorts::numberOfDevice(terminals.filePath(name));
            n > 0 && ::access(QFile::encodeName(terminals.filePath(name)).constData(), R_OK | W_OK) == 0)
            expected.append(ComPorts::deviceName(n));
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(TComPortsUsage().list_DosDevices(), expected);
}
