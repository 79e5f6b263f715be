// The settings page: the settings record into the controls and back, and the
// options that are saved at once.
#include "shell/gui/TfmMainForm.h"

#include "shell/TAppSettings.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TScriptSettingsPage.h"
#include "shell/gui/TSettingsPage.h"
#include "support/LoggedFailures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The saver of the second data module for each item-default edit.
using TItemSaver = bool (Tsdm::*)(const QString&);
struct TItemSaverRow {
    const char* editName;
    TItemSaver saver;
};
// clang-format off
const TItemSaverRow kItemSavers[] = {
    {"ed_O_Items_DefVAT",        &Tsdm::save_O_Items_DefVAT},
    {"ed_O_Items_DefStock",      &Tsdm::save_O_Items_DefStock},
    {"ed_O_Items_DefDepartment", &Tsdm::save_O_Items_DefDepartment},
    {"ed_O_Items_DefTypePrice",  &Tsdm::save_O_Items_DefTypePrice},
    {"ed_X_Items_DefVAT",        &Tsdm::save_X_Items_DefVAT},
    {"ed_X_Items_DefStock",      &Tsdm::save_X_Items_DefStock},
    {"ed_X_Items_DefDepartment", &Tsdm::save_X_Items_DefDepartment},
    {"ed_X_Items_DefTypePrice",  &Tsdm::save_X_Items_DefTypePrice},
    {"ed_X_Items_DefmUnit",      &Tsdm::save_X_Items_DefmUnit},
};
// clang-format on

// Leaving an item-default edit or pressing Enter saves it; Escape puts the stored value back.
class TItemEditKeys : public QObject {
public:
    TItemEditKeys(QObject* parent, std::function<void()> save, std::function<void()> restore)
        : QObject(parent), save_(std::move(save)), restore_(std::move(restore))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            save_();
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                save_();
            else if (key == Qt::Key_Escape)
                restore_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> save_;
    std::function<void()> restore_;
};

QString withDelimiter(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

void TfmMainForm::connect_Settings()
{
    for (const auto& rows :
         {toolSettingsRows::quillonBoxes(), toolSettingsRows::tallionBoxes(), toolSettingsRows::xTallionBoxes()})
        for (const TToolBoxRow& r : rows)
            connect(settingsPage->toolBox(r.objectName), &QCheckBox::clicked, this, &TfmMainForm::tool_BoxClicked);
    for (const TItemSaverRow& r : kItemSavers) {
        QLineEdit* edit = settingsPage->itemEdit(r.editName);
        const char* name = r.editName;
        edit->installEventFilter(new TItemEditKeys(
            edit, [this, name] { item_DefaultSave(name); }, [this, name] { item_DefaultRestore(name); }));
    }
    connect(settingsPage->btn_ExportFolder, &QPushButton::clicked, this, &TfmMainForm::btn_ExportFolderClick);
    settingsPage->jtrv_Settings->viewport()->installEventFilter(this);
}

void TfmMainForm::tool_BoxClicked()
{
    if (dm.fromSettings)
        return;
    QString error;
    vclToSettings_Tallion(error);
    dm.appSettings().save_AppSettings();
}

void TfmMainForm::item_DefaultSave(const char* editName)
{
    for (const TItemSaverRow& r : kItemSavers)
        if (qstrcmp(r.editName, editName) == 0)
            (sdm.*r.saver)(settingsPage->itemEdit(editName)->text());
}

void TfmMainForm::item_DefaultRestore(const char* editName)
{
    for (const auto& rows : {toolSettingsRows::tallionItemDefaults(), toolSettingsRows::xTallionItemDefaults()})
        for (const TItemDefaultRow& r : rows)
            if (qstrcmp(r.objectName, editName) == 0)
                settingsPage->itemEdit(editName)->setText(QString::number(dm.settings().Tallion.*r.field));
}

bool TfmMainForm::vclToSettings_Tallion(QString& error)
{
    return settingsPage->set_ToolsToSettings(dm.settings().Tallion, error);
}

void TfmMainForm::set_Settings_ToVCL()
{
    dm.fromSettings = true;
    TTilset_GlobalSettings& s = dm.settings();
    // Each step fills its own controls; one that fails leaves the others filled.
    auto guarded = [this](auto&& step) {
        try {
            step();
        } catch (...) {
            addLog(QStringLiteral("set_Settings_ToVCL: ") + currentExceptionText());
        }
    };
    guarded([&] { settingsToVCL_Transport(); });
    guarded([&] { settingsPage->set_ToolsFromSettings(s.Tallion); });
    guarded([&] { settingsToVCL_Log(); });
    guarded([&] {
        settingsPage->ed_ExportFolder->setText(s.download_Path);
        settingsPage->cbx_StartPageAfterFDConnect->setCurrentIndex(s.FDClient_StartPage);
    });
    dm.fromSettings = false;
}

void TfmMainForm::settingsToVCL_Log()
{
    TTilset_GlobalSettings& s = dm.settings();
    settingsPage->scriptPage->set_FromSettings(s.ScryptBehaviour);
    TLogSettingsPage& log = logPage();
    log.set_FromSettings(s);
    log.handle_AllColumns();
    calculateSeparatorInHeader();
    log.chbx_UseOwnColorsForHeaderHandler();
    calculateBrackets();
    saveHLOnCounter = TLogSettingsPage::rowCountOf(log.ed_SaveHLOn, 1000);
    saveHEXLogOnCounter = TLogSettingsPage::rowCountOf(log.ed_SaveHEXLogOn, 1000);
    set_enableLogging(s.ScryptLog.EnableLogging);
    fLoadLastScript = s.ScryptLog.LoadLastScript;
    sync_LogOptions();
}

bool TfmMainForm::set_VCLToSettings()
{
    TTilset_GlobalSettings& s = dm.settings();
    try {
        vclToSettings_TransportProtocol();
        QString error;
        if (!vclToSettings_Tallion(error)) {
            plainMessage(error);
            return false;
        }
        const QString exportFolder = withDelimiter(settingsPage->ed_ExportFolder->text().trimmed());
        if (QDir(exportFolder).exists())
            s.download_Path = exportFolder;
        settingsPage->scriptPage->set_ToSettings(s.ScryptBehaviour);
        const bool enableLogging = s.ScryptLog.EnableLogging; // follows the switch, not this copy
        logPage().set_ToSettings(s);
        s.ScryptLog.EnableLogging = enableLogging;
        const int start = settingsPage->cbx_StartPageAfterFDConnect->currentIndex();
        s.FDClient_StartPage = start >= 0 ? start : 1;
        return true;
    } catch (const std::exception& e) {
        plainMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

void TfmMainForm::btn_ExportFolderClick()
{
    const QString current = settingsPage->ed_ExportFolder->text().trimmed();
    const QString chosen = dialogs.chooseFolder(this, QDir(current).exists() ? current : QString());
    if (chosen.isEmpty())
        return;
    const QString folder = withDelimiter(chosen);
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        alert(QStringLiteral("Програмата не успява да създаде директория: \r\n") + folder);
        return;
    }
    settingsPage->ed_ExportFolder->setText(folder);
    set_VCLToSettings();
    dm.appSettings().save_AppSettings();
}
