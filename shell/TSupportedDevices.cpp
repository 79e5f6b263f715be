#include "shell/TSupportedDevices.h"

#include "support/IntegerText.h"

#include <span>

namespace {

const QString kKC46 = QStringLiteral("KC-46");
const QString kKC46ListName = QStringLiteral("KC-46 KL");

// Firmware revision prefixes: the model each names and the update windows by the
// two digits that follow the prefix.
struct RevisionWindow {
    int nLow, nHigh; // range of the two digits; nHigh 0 = no upper bound
    int xxStart, xxEnd, ibvStart, ibvEnd;
};
enum class WindowRule { Always, Digits, Ranges };
struct RevisionPrefix {
    const char* prefix;
    TDEVICE_MODEL model;
    WindowRule rule;
    std::span<const RevisionWindow> windows;
};

constexpr RevisionWindow w2657[] = {{0, 0, 1, 100, 1, 12}};
constexpr RevisionWindow w2655[] = {{0, 0, 1, 100, 1, 12}};
constexpr RevisionWindow w2636[] = {{1, 50, 1, 50, 21, 30}, {51, 90, 51, 90, 71, 78}, {91, 0, 91, 200, 91, 200}};
constexpr RevisionWindow w2635[] = {{0, 0, 1, 100, 1, 4}};
constexpr RevisionWindow w2646[] = {{1, 50, 1, 50, 21, 29}, {51, 0, 51, 200, 51, 200}};
constexpr RevisionWindow w2645[] = {{0, 0, 1, 100, 1, 4}};
constexpr RevisionWindow w2616[] = {{1, 30, 20, 30, 21, 39}, {31, 0, 31, 100, 21, 39}};
constexpr RevisionWindow w2656[] = {{0, 0, 1, 50, 21, 34}};
constexpr RevisionWindow w2675[] = {{0, 0, 1, 100, 1, 4}};
constexpr RevisionWindow w2615[] = {{0, 0, 1, 100, 1, 8}};
constexpr RevisionWindow w2614[] = {{0, 0, 1, 100, 1, 8}};
constexpr RevisionWindow w2674[] = {{0, 0, 1, 100, 1, 8}};
constexpr RevisionWindow w2624[] = {{1, 50, 20, 30, 1, 50}, {51, 0, 51, 100, 53, 100}};
constexpr RevisionWindow w2644[] = {{1, 50, 1, 50, 4, 50}, {51, 0, 51, 200, 54, 200}};
constexpr RevisionWindow w2634[] = {{1, 20, 1, 20, 3, 50}, {21, 50, 21, 50, 23, 50}, {51, 0, 51, 200, 53, 200}};
constexpr RevisionWindow w2654[] = {{0, 0, 1, 100, 3, 100}};
constexpr RevisionWindow w2618[] = {{0, 0, 1, 100, 11, 15}};
constexpr RevisionWindow w2664[] = {{0, 0, 60, 100, 5, 100}};

const RevisionPrefix kRevisionPrefixes[] = {
    {"2657", dm_KL_KA21, WindowRule::Always, w2657},  {"2655", dm_TKL_KA21, WindowRule::Always, w2655},
    {"2636", dm_KL_KA13, WindowRule::Ranges, w2636},  {"2635", dm_TKL_KA13, WindowRule::Always, w2635},
    {"2646", dm_KL_KA14, WindowRule::Ranges, w2646},  {"2645", dm_TKL_KA14, WindowRule::Always, w2645},
    {"2616", dm_KL_KA11, WindowRule::Ranges, w2616},  {"2656", dm_KL_KA12, WindowRule::Always, w2656},
    {"2675", dm_TKL_KA12, WindowRule::Always, w2675}, {"2615", dm_TKL_KB31, WindowRule::Always, w2615},
    {"2614", dm_KB31, WindowRule::Always, w2614},     {"2674", dm_KA12, WindowRule::Always, w2674},
    {"2624", dm_KA11, WindowRule::Ranges, w2624},     {"2644", dm_KA14, WindowRule::Ranges, w2644},
    {"2634", dm_KA13, WindowRule::Ranges, w2634},     {"2654", dm_KA21, WindowRule::Digits, w2654},
    {"2618", dm_KL_KA11B, WindowRule::Digits, w2618}, {"2664", dm_KA11B, WindowRule::Digits, w2664},
};

void recordWindow(TSupportedDevicesRec& rec, const QString& revision, const RevisionWindow& w)
{
    TRsUpdate& u = rec.Device.RsUpdate;
    u.Supported = true;
    u.has_Restrictions = true;
    u.Revision.Prefix = {revision.left(4), 4};
    u.Revision.Sufix = {revision.mid(4, 2), 2};
    u.Revision.Variant = {w.xxStart, w.xxEnd, w.ibvStart, w.ibvEnd};
}

} // namespace

void TSupportedDevices::init_SupportedDevices()
{
    rows_ = {};
    for (const TSupportedDeviceRow& r : kSupportedDeviceRows) {
        TSupportedDevicesRec& rec = rows_[r.row];
        const QString model = QString::fromUtf8(r.model);
        rec.Device.i90.deviceName = model;
        rec.Device.iD90.NNNNNN = model;
        rec.Device.iD90.CCC = QStringLiteral("26");
        rec.Device.ListName = r.listName ? QString::fromUtf8(r.listName) : model;
        rec.Device.lType = r.type;
        rec.Device.MODEL = r.code;
        rec.Device.ServiceName = QString::fromUtf8(r.serviceName);
        rec.Device.RsUpdate.Supported = r.row >= 51;
        rec.Device.RsUpdate.has_Restrictions = false;
        rec.NAP = {QString::fromUtf8(r.napNumber), QString::fromUtf8(r.napDate), QString::fromUtf8(r.napName)};
    }
}

const TSupportedDevicesRec* TSupportedDevices::row(int globalIndex) const
{
    if (globalIndex < FirstRow || globalIndex > LastRow)
        return nullptr;
    return &rows_[globalIndex];
}

int TSupportedDevices::GetDeviceIndex_ByModel(TDEVICE_MODEL Model) const
{
    for (int i = FirstRow; i <= LastRow; ++i)
        if (rows_[i].Device.MODEL == Model)
            return i;
    return -1;
}

int TSupportedDevices::get_CurrentModelIndex(TDEVICE_MODEL model, bool useDefault) const
{
    const int index = GetDeviceIndex_ByModel(model);
    return (index == -1 && useDefault) ? DefaultRow : index;
}

int TSupportedDevices::rowOfListName(const QString& name) const
{
    for (int i = FirstRow; i <= LastRow; ++i)
        if (rows_[i].Device.ListName == name)
            return i;
    return 0;
}

int TSupportedDevices::GetDeviceIndex_ByName(const QString& DeviceName) const
{
    if (DeviceName.isEmpty())
        return -1;
    if (const int i = rowOfListName(DeviceName))
        return i;
    for (int i = FirstRow; i <= LastRow; ++i)
        if (rows_[i].Device.iD90.NNNNNN == DeviceName)
            return i;
    for (int i = FirstRow; i <= LastRow; ++i)
        if (rows_[i].Device.ServiceName == DeviceName)
            return i;
    if (DeviceName.contains(kKC46))
        if (const int i = rowOfListName(kKC46ListName))
            return i;
    return -1;
}

int TSupportedDevices::rowOfListOrServiceName(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    // A row whose MODEL is 0 counts as not found, so the next rule is tried.
    const int byList = rowOfListName(name);
    if (byList && rows_[byList].Device.MODEL != dm_UNKNOWN)
        return byList;
    for (int i = FirstRow; i <= LastRow; ++i)
        if (rows_[i].Device.ServiceName == name && rows_[i].Device.MODEL != dm_UNKNOWN)
            return i;
    if (name.contains(kKC46))
        return rowOfListName(kKC46ListName);
    return 0;
}

TDEVICE_MODEL TSupportedDevices::GetDeviceModel_ByName(const QString& DeviceName) const
{
    const int i = rowOfListOrServiceName(DeviceName);
    return i ? rows_[i].Device.MODEL : dm_UNKNOWN;
}

// The last step tests the given name for "KC-46" (testing the bound core's model
// name instead would classify an unrelated device by whatever model happens to be bound).
TDEVICE_TYPE TSupportedDevices::GetDeviceType_ByName(const QString& DeviceName) const
{
    const int i = rowOfListOrServiceName(DeviceName);
    return i ? rows_[i].Device.lType : dt_UNKNOWN;
}

QString TSupportedDevices::GetListName_ByGlobalIndex(int GlobalIndex) const
{
    const TSupportedDevicesRec* rec = row(GlobalIndex);
    return rec ? rec->Device.ListName : QString();
}

int TSupportedDevices::GetDeviceIndex_ByFirmware(const QString& Revision, const QString& DTP, const QString& CCC,
                                                 const QString& NNNNNN, const QString&, const QString&, const QString&,
                                                 const QString&, const QString&, const QString&)
{
    int result = -1;
    const RevisionPrefix* found = nullptr;
    if (DTP == QLatin1String("1") && CCC == QLatin1String("26") && Revision.size() >= 4) {
        const QString prefix = Revision.left(4);
        for (const RevisionPrefix& p : kRevisionPrefixes)
            if (prefix.compare(QLatin1String(p.prefix), Qt::CaseInsensitive) == 0) {
                found = &p;
                break;
            }
    }
    if (found)
        result = GetDeviceIndex_ByModel(found->model);
    if (found && result != -1) {
        TSupportedDevicesRec& rec = rows_[result];
        const std::optional<int> digits = numtext::toInt32(QStringView(Revision).mid(4, 2));
        const bool digitsOk = digits.has_value();
        const int n = digits.value_or(0);
        switch (found->rule) {
        case WindowRule::Always:
            recordWindow(rec, Revision, found->windows[0]);
            break;
        case WindowRule::Digits:
            if (digitsOk)
                recordWindow(rec, Revision, found->windows[0]);
            break;
        case WindowRule::Ranges:
            if (digitsOk)
                for (const RevisionWindow& w : found->windows)
                    if (n >= w.nLow && (w.nHigh == 0 || n <= w.nHigh)) {
                        recordWindow(rec, Revision, w);
                        break;
                    }
            break;
        }
    }
    return result == -1 ? GetDeviceIndex_ByName(NNNNNN) : result;
}
