#pragma once
// The X-series tool (`TfmKB32`): the tree `jvtvMain_KB32`, the page list
// `jvpl_Root_KB32` with its 29 pages, the status bar `sbMessages`; the model's layout
// is set when the form is first shown, the shown page is refreshed by data_Refresh
// (F5, after connecting, and with False on every page change).
#include "shell/gui/TDeviceToolHost.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Frame.h"
#include "tools/common/TToolMessages.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QTreeView;
class TFDMisc;
class Tdm;
class TKB32ClientsPage;
class TKB32ItemsPage;
class TKB32SettingsPages;

class TfmKB32 : public QWidget, public TDeviceToolForm {
    Q_OBJECT
public:
    TfmKB32(Tdm& dm, QWidget* parent = nullptr);
    ~TfmKB32() override;

    // TDeviceToolForm
    QWidget* form() override { return this; }
    void apply_Settings(const TTilset_GlobalSettings& settings) override;
    void data_Refresh(bool f5pressed) override;

    int MaxProgrammableKeys() const { return FMaxProgrammableKeys; }
    TKB32AutoRefresh autoRefresh;
    bool useButtonsForReading() const { return FUseButtonsForReading; }
    void set_useButtonsForReading(bool Value);
    bool Working = false;
    bool pageListCahnged = false;
    bool ShowErr() const { return device_.ShowErr; }
    void set_ShowErr(bool value) { device_.ShowErr = value; }

    const QString msgAreUsure = QStringLiteral("Сигурни ли сте?");
    const QString msg_DataSavedToEcr = QStringLiteral("Данните записани успешно");

    void OpraviControlite(bool Value);
    bool StatusUpdate() { return device_.StatusUpdate(); }
    void showInfo(const QString& Msg);
    QTreeWidgetItem* GetNodeByText(QTreeWidget* ATree, const QString& AValue, bool AVisible) const;

    // The page shown now and the way to show one by name (a page the tool lacks changes nothing).
    QString currentPageName() const;
    void showPage(const QString& name);
    QWidget* page(const QString& name) const;
    // The reader a page runs on refresh (the page parts register theirs).
    void set_PageReader(const QString& page, std::function<void()> reader);

    TKB32Device& device() { return device_; }
    TToolMessages& messages() { return *messages_; }
    Tdm& dm() { return dm_; }
    const TKB32Layout& layoutOfModel() const { return layout_; }
    QTreeWidget* tree() const { return jvtvMain_KB32; }
    TLongWork& work() { return work_; }
    TKB32ItemsPage& itemsPage() { return *itemsPage_; }
    TKB32ClientsPage& clientsPage() { return *clientsPage_; }
    TKB32SettingsPages& settingsPages() { return *settingsPages_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void build_Tree();
    void apply_ModelLayout();
    void jvpl_Root_KB32Change();
    void jvtvMain_KB32Click(QTreeWidgetItem* node);
    void set_Enabled(const QString& control, bool value);

    Tdm& dm_;
    std::unique_ptr<TToolMessages> messages_;
    TKB32Device device_;
    TLongWork work_;
    TKB32ItemsPage* itemsPage_ = nullptr; // owned by their pages
    TKB32ClientsPage* clientsPage_ = nullptr;
    TKB32SettingsPages* settingsPages_ = nullptr;
    TKB32Layout layout_;
    int FMaxProgrammableKeys = 0;
    bool FUseButtonsForReading = false;
    bool shown_ = false;
    std::map<QString, std::function<void()>> readers_;

    QTreeWidget* jvtvMain_KB32 = nullptr;
    QStackedWidget* jvpl_Root_KB32 = nullptr;
    QWidget* sbMessages = nullptr;
    QLabel* statusPanel1 = nullptr;
};
