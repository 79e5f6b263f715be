#include "support/TComPortsUsage.h"

#include "support/ComPorts.h"
#include "support/IntegerText.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace {
constexpr int lastListedPort = 255;
}

QStringList TComPortsUsage::list_DosDevices() const
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        const int n = ComPorts::numberOfDevice(port.systemLocation());
        if (n > 0)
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
