#include "support/TComPortsUsage.h"

#include "support/ComPorts.h"
#include "support/IntegerText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int lastListedPort = 255;

// The node of a legacy UART exists whether a UART answers there or not; only
// a real one reports a port type.
bool uartAnswers(const QString& devicePath)
{
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct info{};
    const bool answers = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return answers;
}

// A serial port is a tty with a device behind it (virtual and pseudo terminals
// have none); one of the 8250 driver must also answer as a UART. This is the
// test the serial-port library makes, asked only of the devices the port
// numbers name instead of every tty the device manager knows, which costs
// thousands of file reads at start-up.
bool serialPortPresent(const QString& devicePath)
{
    const QString device =
        QStringLiteral("/sys/class/tty/") + QFileInfo(devicePath).fileName() + QStringLiteral("/device");
    const QString name = QFileInfo(devicePath).fileName();
    // Bluetooth ports, virtual null modems and gadget ports have no device behind them.
    for (const char* virtualKind : {"rfcomm", "tnt", "ttyGS"})
        if (name.startsWith(QLatin1String(virtualKind)))
            return QFileInfo::exists(devicePath);
    if (!QFileInfo::exists(device))
        return false;
    const QString driver = QFileInfo(QFileInfo(device + QStringLiteral("/driver")).symLinkTarget()).fileName();
    return driver != QLatin1String("serial8250") || uartAnswers(devicePath);
}

// The system's list leaves out the pseudo-terminals; those the user may open count.
bool terminalUsable(const QString& devicePath)
{
    return ::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) == 0;
}

} // namespace

QStringList TComPortsUsage::list_DosDevices() const
{
    const QString terminals = ComPorts::pseudoTerminalFolder();
    QStringList names;
    for (int n = ComPorts::firstComNumber; n <= ComPorts::lastComNumber; ++n) {
        const QString path = ComPorts::devicePath(n);
        if (path.isEmpty())
            continue;
        const bool terminal = QFileInfo(path).path() == terminals;
        if (terminal ? terminalUsable(path) : serialPortPresent(path))
            names.append(ComPorts::deviceName(n));
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

int TComPortsUsage::list_ComPorts_ByDosDevices(const QStringList& deviceNames, QStringList& targetList)
{
    targetList.clear();
    for (int n = 1; n <= lastListedPort; ++n) {
        if (deviceNames.contains(ComPorts::deviceName(n), Qt::CaseInsensitive))
            targetList.append(ComPorts::portItem(n));
    }
    return static_cast<int>(targetList.size());
}

QStringList TComPortsUsage::get_ComPortsList() const
{
    QStringList items;
    list_ComPorts_ByDosDevices(list_DosDevices(), items);
    return items;
}

bool TComPortsUsage::fill_List(QStringList& targetItems) const
{
    targetItems = get_ComPortsList();
    return !targetItems.isEmpty();
}

int TComPortsUsage::calculate_FromText(const QString& sourceText)
{
    if (sourceText.trimmed().isEmpty())
        return -1;
    QStringView part(sourceText);
    for (const QLatin1String marker : {QLatin1String("COM "), QLatin1String("COM")}) {
        const qsizetype at = sourceText.indexOf(marker);
        if (at >= 0) {
            part = part.mid(at + marker.size());
            break;
        }
    }
    return numtext::toInt32(part).value_or(-1);
}
