#include "support/ComPorts.h"

namespace {

struct DeviceFamily {
    const char* name; // device name below /dev/ without its number
    int firstCom; // COM number of device 0
    int count; // devices 0 .. count-1
    bool modemLines = true;
};

// In the order of the numbers, as support/ComPorts.h and the README list them.
// clang-format off
constexpr DeviceFamily deviceFamilies[] = {
    {"ttyS",     1, 32},
    {"ttyUSB",  33, 32},
    {"ttyACM",  65, 32},
    {"ttyAMA",  97, 16},
    {"rfcomm", 113, 16},
    {"pts/",   129, 64, false}, // a pseudo-terminal has no modem lines
    {"ttyO",   193,  8},
    {"ttymxc", 201,  8},
    {"ttyTHS", 209,  8},
    {"ttySAC", 217,  8},
    {"ttyMI",  225,  8},
    {"ttyGS",  233,  4},
    {"ircomm", 237,  4},
    {"tnt",    241,  8},
    {"ttyMSM", 249,  4},
    {"ttyPS",  253,  3},
};
// clang-format on

const DeviceFamily* familyOf(int comNumber)
{
    for (const DeviceFamily& f : deviceFamilies) {
        if (comNumber >= f.firstCom && comNumber < f.firstCom + f.count)
            return &f;
    }
    return nullptr;
}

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
    const DeviceFamily* f = familyOf(comNumber);
    if (!f)
        return {};
    return QLatin1String(deviceFolder) + QLatin1String(f->name) + QString::number(comNumber - f->firstCom);
}

bool hasModemLines(int comNumber)
{
    const DeviceFamily* f = familyOf(comNumber);
    return !f || f->modemLines;
}

QString pseudoTerminalFolder()
{
    return QStringLiteral("/dev/pts");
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
