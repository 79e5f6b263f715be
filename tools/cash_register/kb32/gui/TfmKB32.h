#pragma once
// The X-series tool (`TfmKB32`) on the tools' frame: the tree `jvtvMain_KB32`, the page
// list `jvpl_Root_KB32` with its 29 pages, the status bar `sbMessages`; the model's
// layout is set when the form is first shown, the shown page is refreshed by
// data_Refresh (F5, after connecting, and with False on every page change). Every
// handler runs through the frame's one operation runner.
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Frame.h"
#include "tools/cash_register/kb32/gui/TKB32PageUi.h"
#include "tools/common/gui/TToolFrame.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QTreeWidgetItem;
class Tdm;
class TKB32ClientsPage;
class TKB32ItemsPage;
class TKB32SettingsPages;

// What the form and a running operation share: the messages, the runner and the device.
struct TKB32Shared : TToolShared {
    TKB32Shared(Tdm& dm, std::unique_ptr<TToolMessages> sink) : TToolShared(std::move(sink)), device(dm, *messages, &runner) {}
    TKB32Device device;
};

class TfmKB32 : public TToolFrame {
    Q_OBJECT
public:
    explicit TfmKB32(Tdm& dm, QWidget* parent = nullptr);
    ~TfmKB32() override;

    // TDeviceToolForm
    void apply_Settings(const TTilset_GlobalSettings& settings) override;
    void data_Refresh(bool f5pressed) override;

    int MaxProgrammableKeys() const { return FMaxProgrammableKeys; }
    TKB32AutoRefresh autoRefresh;
    bool useButtonsForReading() const { return FUseButtonsForReading; }
    void set_useButtonsForReading(bool Value);
    bool Working = false;
    bool pageListCahnged = false;
    bool ShowErr() const { return device().ShowErr; }
    void set_ShowErr(bool value) { device().ShowErr = value; }

    const QString msgAreUsure = QStringLiteral("Сигурни ли сте?");
    const QString msg_DataSavedToEcr = QStringLiteral("Данните записани успешно");

    void OpraviControlite(bool Value);
    void showInfo(const QString& Msg);
    QTreeWidgetItem* GetNodeByText(QTreeWidget* ATree, const QString& AValue, bool AVisible) const;

    // The page shown now and the way to show one by name as a click on its node does
    // (a page the tool lacks changes nothing; refused while an operation runs).
    QString currentPageName() const { return activePage(); }
    void showPage(const QString& name) { select_Page(name); }
    QWidget* page(const QString& name) const { return pageWidget(name); }
    // The reader a page runs on refresh (the page parts register theirs).
    void set_PageReader(const QString& page, std::function<void()> reader);

    // The frame's runner; a lost link that ends the operation is told in one alert of
    // the tool (its text names the link and where the work stopped), not as the
    // handler's exception.
    bool run(const QString& handler, const std::function<void()>& op);

    TKB32Device& device() const { return shared_->device; }
    Tdm& dm() { return dm_; }
    const TKB32Layout& layoutOfModel() const { return layout_; }
    TKB32ItemsPage& itemsPage() { return *itemsPage_; }
    TKB32ClientsPage& clientsPage() { return *clientsPage_; }
    TKB32SettingsPages& settingsPages() { return *settingsPages_; }

protected:
    // Not while the pages are being added (the stack's first page is no change of the user's).
    void pageChanged() override
    {
        if (shown_)
            data_Refresh(false);
    }
    void firstShown() override
    {
        shown_ = true;
        FormShow();
    }
    void controlsSwitched(bool enabled) override;

private:
    TfmKB32(Tdm& dm, std::shared_ptr<TKB32Shared> shared, QWidget* parent);
    void FormCreate();
    void FormShow();
    void apply_ModelLayout();
    // The typed controls of the page of that name.
    template <typename Ui>
    Ui& form(const char* page) const
    {
        return kb32Ui<Ui>(pageWidget(QLatin1String(page)));
    }

    Tdm& dm_;
    std::shared_ptr<TKB32Shared> shared_;
    TKB32ItemsPage* itemsPage_ = nullptr; // owned by their pages
    TKB32ClientsPage* clientsPage_ = nullptr;
    TKB32SettingsPages* settingsPages_ = nullptr;
    TKB32Layout layout_;
    int FMaxProgrammableKeys = 0;
    bool FUseButtonsForReading = false;
    bool shown_ = false;
    std::map<QString, std::function<void()>> readers_;
};
