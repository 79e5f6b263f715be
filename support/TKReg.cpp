#include "support/TKReg.h"

#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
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

constexpr const char* kColumnPrefixes[] = {"clmn_C_", "clmn_W_", "clmn_V_", "clmn_D_"};

// A stored column count beyond this is taken for a damaged value, not a layout.
constexpr int kMaxListViewColumns = 4096;

} // namespace

TKReg::TKReg(QWidget* ownerForm) : tmpForm(ownerForm && ownerForm->isWindow() ? ownerForm : nullptr)
{
}

TKReg::~TKReg()
{
    UnhookOwnerForm();
}

void TKReg::Loaded()
{
    if (tmpForm)
        HookOwnerForm();
}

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

bool TKReg::SaveOwner(QWidget* Value)
{
    return Value && SaveOwner(layoutOf(*Value));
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

bool TKReg::LoadOwner(QWidget* ReturnValue)
{
    if (!ReturnValue)
        return false;
    TFormLayout layout = layoutOf(*ReturnValue);
    const bool loaded = LoadOwner(layout);
    applyLayout(*ReturnValue, layout); // the parts read before a missing one stay
    return loaded;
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

void TKReg::pointAtListView(const QString& name)
{
    FRootKey = TRegTarget::trg_Current_User;
    FMySection = QStringLiteral("SETTINGS\\") + name;
    FValueName = QStringLiteral("Columns_Count");
}

bool TKReg::SaveListView(const TListViewColumns* LV, int ColumnsCount)
{
    if (!LV)
        return false;
    pointAtListView(LV->name());
    if (!SaveIntValue(ColumnsCount))
        return false;
    const QStringList* lists[] = {&CaptionList, &WidthList, &VisibleList, &DataList};
    for (int i = 0; i < ColumnsCount; ++i) {
        for (size_t k = 0; k < std::size(lists); ++k) {
            if (i >= lists[k]->size())
                throw std::runtime_error("Exception in method: \"SaveListView\"List index out of bounds (" +
                                         std::to_string(i) + ")");
            FValueName = QLatin1String(kColumnPrefixes[k]) + QString::number(i);
            SaveStringValue(lists[k]->at(i)); // an empty entry is skipped
        }
    }
    return true;
}

bool TKReg::LoadListView(TListViewColumns* LV, int& ColumnsCount)
{
    if (!LV)
        return false;
    pointAtListView(LV->name());
    struct UpdateScope {
        TListViewColumns& lv;
        explicit UpdateScope(TListViewColumns& v) : lv(v) { lv.beginUpdate(); }
        ~UpdateScope() { lv.endUpdate(); }
    } update(*LV);
    int count = 0;
    if (!LoadIntValue(count) || count < 0 || count > kMaxListViewColumns)
        return false;
    ColumnsCount = count;
    LV->clearColumns();
    QStringList* lists[] = {&CaptionList, &WidthList, &VisibleList, &DataList};
    for (QStringList* list : lists)
        list->clear();
    for (int i = 0; i < ColumnsCount; ++i) {
        for (size_t k = 0; k < std::size(lists); ++k) {
            FValueName = QLatin1String(kColumnPrefixes[k]) + QString::number(i);
            QString value;
            LoadStrValue(value);
            lists[k]->append(value);
        }
    }
    for (int i = 0; i < ColumnsCount; ++i) {
        if (VisibleList.at(i) != QLatin1String("1"))
            continue;
        bool ok = false;
        const int width = WidthList.at(i).toInt(&ok);
        if (!ok)
            throw std::runtime_error("Exception in method: \"LoadListView\"'" + WidthList.at(i).toStdString() +
                                     "' is not a valid integer value");
        LV->addColumn(CaptionList.at(i), width);
    }
    return true;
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

TFormLayout TKReg::layoutOf(const QWidget& form)
{
    const bool normal = !(form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect bounds = normal ? form.geometry() : form.normalGeometry();
    TFormLayout layout{form.objectName(), form.windowTitle(), bounds.y(), bounds.x(), bounds.width(), bounds.height()};
    if (form.windowState() & Qt::WindowMinimized)
        layout.windowState = TWindowState::wsMinimized;
    else if (form.windowState() & Qt::WindowMaximized)
        layout.windowState = TWindowState::wsMaximized;
    return layout;
}

void TKReg::applyLayout(QWidget& form, const TFormLayout& layout)
{
    form.setWindowTitle(layout.caption);
    form.setGeometry(layout.left, layout.top, layout.width, layout.height);
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    form.setWindowState(states[static_cast<int>(layout.windowState)]);
}

void TKReg::HookOwnerForm()
{
    if (tmpForm && !fHooked) {
        tmpForm->installEventFilter(this);
        fHooked = true;
    }
}

void TKReg::UnhookOwnerForm()
{
    if (!fHooked)
        return;
    OwnerFormDestroy();
    if (tmpForm)
        tmpForm->removeEventFilter(this);
    fHooked = false;
}

// A close that the form accepts hides it: the layout is stored then, once the
// form's own close handling has had its say.
bool TKReg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tmpForm) {
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) // not when the window system merely restores it
                OwnerFormShow();
            break;
        case QEvent::Close:
            fClosing = true;
            break;
        case QEvent::Hide:
            if (fClosing)
                OwnerFormCloseQuery();
            fClosing = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TKReg::OwnerFormShow()
{
    fClosing = false;
    if (!FActive || !tmpForm)
        return;
    try {
        TFormLayout layout = layoutOf(*tmpForm);
        RestoreOwnerForm(layout);
        applyLayout(*tmpForm, layout);
    } catch (const std::exception& e) {
        qWarning() << "TKReg: the form layout was not restored:" << e.what();
    }
}

void TKReg::OwnerFormCloseQuery()
{
    if (!FActive || !tmpForm)
        return;
    try {
        StoreOwnerForm(layoutOf(*tmpForm));
    } catch (const std::exception& e) {
        qWarning() << "TKReg: the form layout was not stored:" << e.what();
    }
}

void TKReg::OwnerFormDestroy()
{
    if (FActive && !FSaved)
        OwnerFormCloseQuery();
}
