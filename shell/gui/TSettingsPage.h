#pragma once
// The settings page: the tree jtrv_Settings that selects a page of
// jvpl_AppSettings (PC information, general, script engine, log engine and the
// device tools' options), and the copying of those pages to and from the
// settings record.
#include "shell/TTilset_GlobalSettings.h"
#include "shell/gui/TToolSettingsRows.h"

#include <QWidget>
#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TLogSettingsPage;
class TScriptSettingsPage;

class TSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit TSettingsPage(QWidget* parent = nullptr);

    // Selects the page of that name ("jvpg_UserInfo", "jvpg_LogEngine", ...) and its tree node.
    void show_Page(const QString& pageName);
    QString currentPageName() const;

    // The device tools' boxes and edits (steps 2 to 4 of the copy into the controls).
    void set_ToolsFromSettings(const TTallionSett& t);
    // The reverse; false with `error` when an item-default edit holds no integer
    // (the fields before it are written, the rest not).
    bool set_ToolsToSettings(TTallionSett& t, QString& error) const;

    QCheckBox* toolBox(const char* objectName) const;
    QLineEdit* itemEdit(const char* objectName) const;

    QTreeWidget* jtrv_Settings;
    QStackedWidget* jvpl_AppSettings;
    QPlainTextEdit* mem_PCInfo;
    QComboBox* cbx_StartPageAfterFDConnect;
    QLineEdit* ed_ExportFolder;
    QPushButton* btn_ExportFolder;
    TScriptSettingsPage* scriptPage;
    TLogSettingsPage* logPage;

private:
    QWidget* page(const char* name);
    QWidget* userInfoPage();
    QWidget* generalPage();
    QWidget* toolBoxesPage(const char* name, std::initializer_list<std::span<const TToolBoxRow>> groups);
    QWidget* itemDefaultsPage(const char* name, std::span<const TItemDefaultRow> rows);
    void buildTree();
};
