#include "support/gui/TKRegForm.h"

#include "support/NumberRefusal.h"

#include <QDebug>
#include <QEvent>
#include <stdexcept>

namespace {

constexpr const char* kColumnPrefixes[] = {"clmn_C_", "clmn_W_", "clmn_V_", "clmn_D_"};

// A stored column count beyond this is taken for a damaged value, not a layout.
constexpr int kMaxListViewColumns = 4096;

} // namespace

TKRegForm::TKRegForm(QWidget* ownerForm) : tmpForm(ownerForm && ownerForm->isWindow() ? ownerForm : nullptr)
{
}

TKRegForm::~TKRegForm()
{
    UnhookOwnerForm();
}

void TKRegForm::Loaded()
{
    if (tmpForm)
        HookOwnerForm();
}

bool TKRegForm::SaveOwner(QWidget* Value)
{
    return Value && SaveOwner(layoutOf(*Value));
}

bool TKRegForm::LoadOwner(QWidget* ReturnValue)
{
    if (!ReturnValue)
        return false;
    TFormLayout layout = layoutOf(*ReturnValue);
    const bool loaded = LoadOwner(layout);
    applyLayout(*ReturnValue, layout); // the parts read before a missing one stay
    return loaded;
}

void TKRegForm::pointAtListView(const QString& name)
{
    set_RootKey(TRegTarget::trg_Current_User);
    set_Section(QStringLiteral("SETTINGS\\") + name);
    set_ValueName(QStringLiteral("Columns_Count"));
}

bool TKRegForm::SaveListView(const TListViewColumns* LV, int ColumnsCount)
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
            set_ValueName(QLatin1String(kColumnPrefixes[k]) + QString::number(i));
            SaveStringValue(lists[k]->at(i)); // an empty entry is skipped
        }
    }
    return true;
}

bool TKRegForm::LoadListView(TListViewColumns* LV, int& ColumnsCount)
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
            set_ValueName(QLatin1String(kColumnPrefixes[k]) + QString::number(i));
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
            throw std::runtime_error(
                ("Exception in method: \"LoadListView\"" +
                 numtext::notAnInteger(QLatin1String(kColumnPrefixes[1]) + QString::number(i), WidthList.at(i)))
                    .toStdString());
        LV->addColumn(CaptionList.at(i), width);
    }
    return true;
}

TFormLayout TKRegForm::layoutOf(const QWidget& form)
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

void TKRegForm::applyLayout(QWidget& form, const TFormLayout& layout)
{
    form.setWindowTitle(layout.caption);
    form.setGeometry(layout.left, layout.top, layout.width, layout.height);
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    form.setWindowState(states[static_cast<int>(layout.windowState)]);
}

void TKRegForm::HookOwnerForm()
{
    if (tmpForm && !fHooked) {
        tmpForm->installEventFilter(this);
        fHooked = true;
    }
}

void TKRegForm::UnhookOwnerForm()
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
bool TKRegForm::eventFilter(QObject* watched, QEvent* event)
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

void TKRegForm::OwnerFormShow()
{
    fClosing = false;
    if (!Active() || !tmpForm)
        return;
    try {
        TFormLayout layout = layoutOf(*tmpForm);
        RestoreOwnerForm(layout);
        applyLayout(*tmpForm, layout);
    } catch (const std::exception& e) {
        qWarning() << "TKReg: the form layout was not restored:" << e.what();
    }
}

void TKRegForm::OwnerFormCloseQuery()
{
    if (!Active() || !tmpForm)
        return;
    try {
        StoreOwnerForm(layoutOf(*tmpForm));
    } catch (const std::exception& e) {
        qWarning() << "TKReg: the form layout was not stored:" << e.what();
    }
}

void TKRegForm::OwnerFormDestroy()
{
    if (Active() && !Saved())
        OwnerFormCloseQuery();
}
