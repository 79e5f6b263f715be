// The PC information text: one line per key, each value the Linux counterpart of
// what the key names, empty where Linux has none (the README lists them).
#include "shell/Tdm.h"

#include "support/KnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVersionNumber>

#include <map>

namespace {

using TValueFn = QString (*)();

// Stands for a key whose value is left empty. valueOf also hands it out for an unknown key, so a
// caller can call what it gets without a null check.
QString none()
{
    return QString();
}

// A number key with no Linux counterpart: readers parse these keys as numbers.
QString zero()
{
    return QStringLiteral("0");
}

// Qt gives an empty string when it cannot determine the location, and the folder it names need not
// exist; wrap the call in existing() where that matters.
QString location(QStandardPaths::StandardLocation where)
{
    return QStandardPaths::writableLocation(where);
}

// For paths that are fixed rather than asked of Qt: a folder absent on this machine yields an
// empty value instead of a path that leads nowhere.
QString existing(const QString& folder)
{
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The first IPv4 address of the first interface that is up and is no loopback, in the order Qt
// lists them. With several network cards the rest are ignored; a machine with IPv6 alone gives an
// empty value.
QString localIPAddress()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp) || i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return e.ip().toString();
    }
    return QString();
}

// USER comes first and LOGNAME stands in when it is unset or empty; with neither set the value is
// empty.
QString userName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

// fromString reads the leading numbers and stops at the first other text: "6.8.0-45-generic" gives
// 6, 8 and 0 for the indexes 0, 1 and 2. segmentAt returns 0 for a segment that is not there, so
// the version keys keep a number.
int kernelPart(int index)
{
    const QVersionNumber v = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return v.segmentAt(index);
}

// /proc/meminfo in bytes, by field name.
std::map<QString, qint64> memInfo()
{
    std::map<QString, qint64> values;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    // Read in one go, because files under /proc report a size of 0 and a loop on atEnd() would
    // stop before the first line.
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        // "MemTotal:   16384 kB" becomes the parts "MemTotal:", "16384" and "kB", and is stored as
        // MemTotal = 16384 * 1024 = 16777216. The empty piece after the last newline has a single
        // part and is passed over.
        if (parts.size() >= 2 && parts[0].endsWith(':'))
            values[QString::fromLatin1(parts[0].chopped(1))] = parts[1].toLongLong() * 1024;
    }
    return values;
}

// Adds the fields in `plus` and takes off `minus`. One missing field makes the whole value empty,
// so a partial sum is never shown as a total. With SwapTotal at 2048 kB and SwapFree at 512 kB the
// used swap is 1536 * 1024 = "1572864". Each call reads /proc/meminfo anew, so two keys of one
// text may show slightly different moments.
QString memory(std::initializer_list<const char*> plus, const char* minus = nullptr)
{
    const std::map<QString, qint64> m = memInfo();
    qint64 sum = 0;
    for (const char* name : plus) {
        const auto it = m.find(QLatin1String(name));
        if (it == m.end())
            return QString();
        sum += it->second;
    }
    if (minus) {
        const auto it = m.find(QLatin1String(minus));
        if (it == m.end())
            return QString();
        sum -= it->second;
    }
    return QString::number(sum);
}

// One line of the text: the key as printed and the function that works out its value when asked.
// The value is a plain function pointer, so a lambda in the table may not capture anything. The
// table's order is the order init_SystemInfoKeys gives the lines.
struct TInfoKey {
    const char* key;
    TValueFn value;
};

// clang-format off
const TInfoKey kInfoKeys[] = {
    {"Identification.IPAddress", localIPAddress},
    {"Folders.AppData", [] { return KnownFolders::userAppData(); }},
    {"Folders.Common.AppData", [] { return KnownFolders::commonAppData(); }},
    {"Folders.Common.Desktop.Directory", none},
    {"Folders.Common.Favorites", none},
    {"Folders.Common.Files", none},
    {"Folders.Common.Programs", [] { return existing(QStringLiteral("/usr/share/applications")); }},
    {"Folders.Common.Startmenu", none},
    {"Folders.Common.Startup", [] { return existing(QStringLiteral("/etc/xdg/autostart")); }},
    {"Folders.Cookies", none},
    {"Folders.Current", [] { return QDir::currentPath(); }},
    {"Folders.Desktop", [] { return location(QStandardPaths::DesktopLocation); }},
    {"Folders.Desktop.Directory", [] { return location(QStandardPaths::DesktopLocation); }},
    {"Folders.Favorites", none},
    {"Folders.Fonts", [] { return location(QStandardPaths::FontsLocation); }},
    {"Folders.History", none},
    {"Folders.InternetCache", [] { return location(QStandardPaths::GenericCacheLocation); }},
    {"Folders.Nethood", none},
    {"Folders.Personal", [] { return location(QStandardPaths::DocumentsLocation); }},
    {"Folders.Printhood", none},
    {"Folders.Profile", [] { return location(QStandardPaths::HomeLocation); }},
    {"Folders.ProgramFiles", [] { return existing(QStringLiteral("/usr/bin")); }},
    {"Folders.Recent", none},
    {"Folders.SendTo", none},
    {"Folders.StartMenu", [] { return location(QStandardPaths::ApplicationsLocation); }},
    {"Folders.Startup", [] { return location(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart"); }},
    {"Folders.System", none},
    {"Folders.Temp", [] { return location(QStandardPaths::TempLocation); }},
    {"Folders.Templates", [] { return existing(location(QStandardPaths::HomeLocation) + QStringLiteral("/Templates")); }},
    {"Folders.Windows", none},
    {"Identification.DomainName", [] { return QHostInfo::localDomainName(); }},
    {"Identification.LocalComputerName", [] { return QSysInfo::machineHostName(); }},
    {"Identification.LocalUserName", userName},
    {"Identification.LocalWorkgroup", none},
    {"OS.OSVersion", [] { return QStringLiteral("Unknown"); }},
    {"OS.Product.ID", none},
    {"OS.Product.Name", [] { return QSysInfo::prettyProductName(); }},
    {"OS.Product.Type", [] { return QStringLiteral("Unknown"); }},
    {"OS.ServicePackVersion", zero},
    {"OS.Version.Build", [] { return QString::number(kernelPart(2)); }},
    {"OS.Version.CSDString", none},
    {"OS.Version.Major", [] { return QString::number(kernelPart(0)); }},
    {"OS.Version.Minor", [] { return QString::number(kernelPart(1)); }},
    {"System.WorkArea.Bottom", none},
    {"System.WorkArea.Left", none},
    {"System.WorkArea.Right", none},
    {"System.WorkArea.Top", none},
    {"Memory.Free.PageFileMemory", [] { return memory({"MemAvailable", "SwapFree"}); }},
    {"Memory.Free.PhysicalMemory", [] { return memory({"MemAvailable"}); }},
    {"Memory.Free.VirtualMemory", zero},
    {"Memory.Swap.FileSize", [] { return memory({"SwapTotal"}); }},
    {"Memory.Swap.FileUsage", [] { return memory({"SwapTotal"}, "SwapFree"); }},
    {"Memory.Total.PageFileMemory", [] { return memory({"MemTotal", "SwapTotal"}); }},
    {"Memory.Total.PhysicalMemory", [] { return memory({"MemTotal"}); }},
    {"Memory.Total.VirtualMemory", zero},
};
// clang-format on
static_assert(std::size(kInfoKeys) == 55);

// A linear search with an exact, case-sensitive comparison. The result is never null.
TValueFn valueOf(const QString& key)
{
    for (const TInfoKey& k : kInfoKeys)
        if (key == QLatin1String(k.key))
            return k.value;
    return none;
}

} // namespace

// Must run before get_PCInfo, which walks systemInfo and not the table. Clearing first keeps a
// second call from doubling the lines.
void Tdm::init_SystemInfoKeys()
{
    systemInfo.clear();
    for (const TInfoKey& k : kInfoKeys)
        systemInfo << QString::fromLatin1(k.key);
}

// The work area in the Windows manner: right and bottom one past the last pixel;
// empty until the main window gives it.
QString Tdm::value_Of(const QString& key) const
{
    // The order here is tied to `values` below: the index found in this list picks the number
    // there, so change both together.
    static const QStringList kArea = {QStringLiteral("System.WorkArea.Bottom"), QStringLiteral("System.WorkArea.Left"),
                                      QStringLiteral("System.WorkArea.Right"), QStringLiteral("System.WorkArea.Top")};
    const int side = kArea.indexOf(key);
    // Other keys take their value from the table. The four work area entries there serve to list
    // the keys; their values are worked out here because they need the object's workArea_.
    if (side < 0)
        return valueOf(key)();
    if (workArea_.isNull())
        return QString();
    const QRect& r = workArea_;
    // A work area at x 0, y 27, 1920 wide and 1053 high gives bottom 1080, left 0, right 1920 and
    // top 27. QRect::bottom() and right() would give 1079 and 1919, hence the sums.
    const int values[] = {r.y() + r.height(), r.x(), r.x() + r.width(), r.y()};
    return QString::number(values[side]);
}

// Lists the keys of systemInfo in their order. The two flags drop whole lines, key included, while
// a key without a value still gets its line.
QString Tdm::get_PCInfo(bool including_Memory, bool including_LocalIP) const
{
    static const QString kIP = QStringLiteral("Identification.IPAddress");
    QString text;
    for (const QString& key : systemInfo) {
        const bool isMemory = key.startsWith(QLatin1String("Memory."));
        if ((key == kIP && !including_LocalIP) || (isMemory && !including_Memory))
            continue;
        // The key and its colon are padded to column 40 so that the values line up:
        // "OS.Product.ID: " has 15 characters and gets 25 blanks. A longer key would not be cut,
        // it would just push its value to the right.
        text += (key + QStringLiteral(": ")).leftJustified(40) + value_Of(key) + QStringLiteral("\r\n");
    }
    return text;
}
