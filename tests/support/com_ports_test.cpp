#include "support/ComPorts.h"
#include "support/TFDMisc.h"
#include "tests/support/FakeComPorts.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <gtest/gtest.h>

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
        {1, "/dev/ttyS0"},     {32, "/dev/ttyS31"},  {33, "/dev/ttyUSB0"},
        {64, "/dev/ttyUSB31"}, {65, "/dev/ttyACM0"}, {96, "/dev/ttyACM31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComPorts::devicePath(c.number), c.path);
        EXPECT_EQ(ComPorts::numberOfDevice(c.path), c.number);
    }
    EXPECT_EQ(ComPorts::numberOfDevice("ttyACM2"), 67);
    for (int outside : {0, -1, 97, 255})
        EXPECT_EQ(ComPorts::devicePath(outside), "") << outside;
    for (const char* other : {"/dev/ttyS32", "/dev/ttyUSB01", "/dev/pts/3", "/dev/ttyS", "/dev/ttyS-1", "ttyUSBx"})
        EXPECT_EQ(ComPorts::numberOfDevice(other), -1) << other;
    EXPECT_EQ(ComPorts::deviceName(12), "COM12");
    EXPECT_EQ(ComPorts::portItem(12), "COM 12");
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

// The ports found are those the serial-port library finds, as far as the port
// numbers reach: a tty behind a device, and of the legacy UART nodes only those
// a UART answers at.
TEST(ComPorts, FindsThePortsTheSerialPortLibraryFinds)
{
    QStringList expected;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        if (const int n = ComPorts::numberOfDevice(port.systemLocation()); n > 0)
            expected.append(ComPorts::deviceName(n));
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(TComPortsUsage().list_DosDevices(), expected);
}
