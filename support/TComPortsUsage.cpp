#include "support/TComPortsUsage.h"

#include "support/ComPorts.h"
#include "support/IntegerText.h"

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>
#include <algorithm>
#include <unistd.h>

namespace {
constexpr int lastListedPort = 255;
}

QStringList TComPortsUsage::list_DosDevices() const
{
    QStringList paths;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        paths.append(port.systemLocation());
    // The system's list leaves out the pseudo-terminals; those the user may open count.
    const QDir terminals(ComPorts::pseudoTerminalFolder());
    for (const QString& name : terminals.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = terminals.filePath(name);
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0)
            paths.append(path);
    }
    QStringList names;
    for (const QString& path : paths) {
        const int n = ComPorts::numberOfDevice(path);
        if (n > 0 && !names.contains(ComPorts::deviceName(n)))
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
