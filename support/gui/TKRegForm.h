#pragma once
// The registry component of a form: TKReg's values and stored layouts, plus what
// touches the real form (its layout, restored when it is shown and stored when it
// closes) and the columns of its list views.
#include "support/TKReg.h"
#include "support/gui/TListViewColumns.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class TKRegForm : public TKReg {
    Q_OBJECT
public:
    // Keep the component as a member of its form (not as a child object), so
    // that the form is whole when the component stores it on destruction.
    explicit TKRegForm(QWidget* ownerForm = nullptr);
    ~TKRegForm() override;

    // Hooks the owner form's show and close, as after loading it from a form.
    void Loaded();

    using TKReg::LoadOwner;
    using TKReg::SaveOwner;
    bool SaveOwner(QWidget* Value);
    bool LoadOwner(QWidget* ReturnValue);

    // The caller fills the four lists; column i is entry i of each.
    bool SaveListView(const TListViewColumns* LV, int ColumnsCount);
    bool LoadListView(TListViewColumns* LV, int& ColumnsCount);

    static TFormLayout layoutOf(const QWidget& form);
    static void applyLayout(QWidget& form, const TFormLayout& layout);

    QStringList CaptionList;
    QStringList WidthList;
    QStringList VisibleList;
    QStringList DataList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointAtListView(const QString& name);
    void HookOwnerForm();
    void UnhookOwnerForm();
    void OwnerFormShow();
    void OwnerFormCloseQuery();
    void OwnerFormDestroy();

    QPointer<QWidget> tmpForm;
    bool fHooked = false;
    bool fClosing = false;
};
