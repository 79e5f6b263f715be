#include "support/TKReg.h"

#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"

#include <cstring>
#include <stdexcept>

namespace {

// The registry key of the system maps onto one settings file per application:
// "Software/<AppName>" is the file, the section its group.
QString scopeFolderName(TRegTarget root)
{
    return root == TRegTarget::trg_Local_Machine ? QStringLiteral("LocalMachine") : QStringLiteral("CurrentUser");
}

// AppName becomes part of a file name: it must not lead out of the folder.
bool safeAppName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
        name != QLatin1String("..");
}

void showPlainMessage(const QString& text)
{
    TMessageBoxRequest request;
    request.text = text;
    request.platformInformation = true;
    MessageBoxes::show(request);
}

struct TLayoutPart {
    const char* suffix;
    int TFormLayout::*field;
};

constexpr TLayoutPart kLayoutParts[] = {
    {".Top", &TFormLayout::top},
    {".Left", &TFormLayout::left},
    {".Width", &TFormLayout::width},
    {".Height", &TFormLayout::height},
};

} // namespace

TKReg::TKReg() = default;

TKReg::~TKReg() = default;

bool TKReg::keyNamed() const
{
    return !FMyAppName.isEmpty() && !FMySection.isEmpty() && !FValueName.isEmpty() && safeAppName(FMyAppName);
}

std::unique_ptr<QSettings> TKReg::openKey() const
{
    std::unique_ptr<QSettings> reg;
    if (!KnownFolders::root().isEmpty()) {
        const QString file = KnownFolders::root() + QStringLiteral("/Registry/") + scopeFolderName(FRootKey) +
            QLatin1Char('/') + FMyAppName + QStringLiteral(".conf");
        reg = std::make_unique<QSettings>(file, QSettings::NativeFormat);
    } else {
        const auto scope = FRootKey == TRegTarget::trg_Local_Machine ? QSettings::SystemScope : QSettings::UserScope;
        reg = std::make_unique<QSettings>(QSettings::NativeFormat, scope, FMyAppName);
    }
    reg->beginGroup(QString(FMySection).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return reg;
}

bool TKReg::readValue(const QString& name, QVariant& value) const
{
    if (!keyNamed())
        return false;
    value = openKey()->value(name);
    return value.isValid();
}

bool TKReg::readInt(QSettings& reg, const QString& name, int& value) const
{
    const QVariant v = reg.value(name);
    bool ok = false;
    const int i = v.toString().toInt(&ok);
    if (ok)
        value = i;
    return ok;
}

bool TKReg::writeValue(const QVariant& value)
{
    if (!keyNamed())
        return false;
    const auto reg = openKey();
    reg->setValue(FValueName, value);
    reg->sync();
    return reg->status() == QSettings::NoError;
}

bool TKReg::LoadIntValue(int& ReturnValue)
{
    if (!keyNamed())
        return false;
    return readInt(*openKey(), FValueName, ReturnValue);
}

bool TKReg::LoadStrValue(QString& ReturnValue)
{
    ReturnValue.clear();
    QVariant v;
    if (!readValue(FValueName, v) || v.typeId() == QMetaType::QByteArray)
        return false;
    ReturnValue = v.toString();
    return !ReturnValue.isEmpty();
}

bool TKReg::LoadBoolValue(bool& ReturnValue)
{
    int i = 0;
    if (!LoadIntValue(i))
        return false;
    ReturnValue = i != 0;
    return true;
}

bool TKReg::LoadDoubleValue(double& ReturnValue)
{
    QVariant v;
    if (!readValue(FValueName, v) || v.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = v.toByteArray();
    if (bytes.size() != sizeof(double))
        return false;
    std::memcpy(&ReturnValue, bytes.constData(), sizeof(double));
    return true;
}

bool TKReg::SaveIntValue(int Value)
{
    return writeValue(Value);
}

bool TKReg::SaveStringValue(const QString& Value)
{
    return !Value.isEmpty() && writeValue(Value);
}

bool TKReg::SaveBooleanValue(bool Value)
{
    return writeValue(Value ? 1 : 0);
}

bool TKReg::SaveOwner(const TFormLayout& Value)
{
    try {
        bool captionSaved = true;
        if (!Value.caption.isEmpty()) {
            FValueName = Value.name + QStringLiteral(".Caption");
            captionSaved = SaveStringValue(Value.caption);
        }
        if (!captionSaved)
            showPlainMessage(Value.name + QStringLiteral("Caption is not saved properly"));
        bool allSaved = captionSaved;
        for (const TLayoutPart& part : kLayoutParts) {
            FValueName = Value.name + QLatin1String(part.suffix);
            if (!SaveIntValue(Value.*part.field)) {
                allSaved = false;
                showPlainMessage(Value.name + QLatin1String(part.suffix + 1) +
                                 QStringLiteral(" is not saved properly"));
            }
        }
        return allSaved;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Exception in \"SaveOwner\" metod : ") + e.what());
    }
}

bool TKReg::LoadOwner(TFormLayout& ReturnValue)
{
    if (!keyNamed())
        return false;
    const auto reg = openKey();
    const QString caption = reg->value(ReturnValue.name + QStringLiteral(".Caption")).toString();
    if (!caption.isEmpty())
        ReturnValue.caption = caption;
    for (const TLayoutPart& part : kLayoutParts)
        if (!readInt(*reg, ReturnValue.name + QLatin1String(part.suffix), ReturnValue.*part.field))
            return false;
    return true;
}

bool TKReg::get_FormPosition(const QString& formName, int& vTop, int& vLeft, int& vWidth, int& vHeight)
{
    if (!keyNamed())
        return false;
    const auto reg = openKey();
    int* results[] = {&vTop, &vLeft, &vWidth, &vHeight};
    for (size_t i = 0; i < std::size(kLayoutParts); ++i)
        if (!readInt(*reg, formName + QLatin1String(kLayoutParts[i].suffix), *results[i]))
            return false;
    return true;
}

void TKReg::RestoreOwnerForm(TFormLayout& layout)
{
    if (!FActive)
        return;
    FSaved = false;
    LoadOwner(layout);
    FValueName = layout.name + QStringLiteral(".WindowState");
    int state = 0;
    if (!LoadIntValue(state))
        state = 0;
    layout.windowState = state == 1 ? TWindowState::wsMinimized
        : state == 2                ? TWindowState::wsMaximized
                                    : TWindowState::wsNormal;
    FRestored = true;
}

void TKReg::StoreOwnerForm(const TFormLayout& layout)
{
    if (!FRestored && FActive)
        return;
    FValueName = layout.name + QStringLiteral(".WindowState");
    SaveIntValue(static_cast<int>(layout.windowState));
    FSaved = SaveOwner(layout);
}

QString TKReg::chopField(quint8 F, const QString& Source)
{
    qsizetype start = 0;
    for (int separators = 0; separators < F; ++separators) {
        const qsizetype at = Source.indexOf(QLatin1Char(';'), start);
        if (at < 0)
            return QString();
        start = at + 1;
    }
    const qsizetype end = Source.indexOf(QLatin1Char(';'), start);
    return Source.mid(start, end < 0 ? -1 : end - start);
}
