#include "support/ComPorts.h"

namespace {

struct DeviceFamily {
    const char* name; // device name without its number
    int firstCom; // COM number of device 0
    int count; // devices 0 .. count-1
};

constexpr DeviceFamily deviceFamilies[] = {
    {"ttyS", 1, 32},
    {"ttyUSB", 33, 32},
    {"ttyACM", 65, 32},
};

constexpr const char* deviceFolder = "/dev/";

// The decimal number that makes up all of `digits`; -1 for anything else.
int plainNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 3)
        return -1;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

namespace ComPorts {

QString devicePath(int comNumber)
{
    for (const DeviceFamily& f : deviceFamilies) {
        if (comNumber >= f.firstCom && comNumber < f.firstCom + f.count)
            return QLatin1String(deviceFolder) + QLatin1String(f.name) + QString::number(comNumber - f.firstCom);
    }
    return {};
}

int numberOfDevice(const QString& devicePathOrName)
{
    QStringView name(devicePathOrName);
    const QLatin1String folder(deviceFolder);
    if (name.startsWith(folder))
        name = name.mid(folder.size());
    for (const DeviceFamily& f : deviceFamilies) {
        const QLatin1String family(f.name);
        if (!name.startsWith(family))
            continue;
        const QStringView digits = name.mid(family.size());
        const int n = plainNumber(digits);
        // "ttyS01" is no device name of the kernel
        if (n >= 0 && n < f.count && digits.size() == QString::number(n).size())
            return f.firstCom + n;
    }
    return -1;
}

QString deviceName(int comNumber)
{
    return QStringLiteral("COM") + QString::number(comNumber);
}

QString portItem(int comNumber)
{
    return QStringLiteral("COM ") + QString::number(comNumber);
}

} // namespace ComPorts
