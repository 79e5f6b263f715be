#pragma once
// The fiscal-printer tool: a page tree on the left, the page list on the right,
// embedded by the main window in its device-configuration page for the comma-framed
// fiscal printers. The device logic lives in the context (shared with a running
// operation, so an operation that makes the window free the tool ends safely).
#include "shell/gui/TDeviceToolHost.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/gui/TQuillonControls.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQuillonPage;

class Tfm_Quillon : public QWidget, public TDeviceToolForm {
public:
    explicit Tfm_Quillon(const TDeviceToolContext& context);
    ~Tfm_Quillon() override;

    // TDeviceToolForm
    QWidget* form() override { return this; }
    void apply_Settings(const TTilset_GlobalSettings& settings) override; // apply_QuillonSettings
    void data_Refresh(bool f5pressed) override { refresh_PRINTER(f5pressed); }

    // Re-reads the data of the page shown, as one operation.
    void refresh_PRINTER(bool f5pressed);
    bool pageListCahnged() const { return shared_->context.state.pageListCahnged; }

    // Runs one operation: the controls copied into the values, refused while another
    // runs, the values shown afterwards unless the tool was freed meanwhile.
    void run(const std::function<void()>& op);

    TQuillonContext& context() { return shared_->context; }
    TQuillonControls& controls() { return controls_; }
    TfmMainForm& mainForm() const { return mainForm_; }

    QTreeWidget* jtrv_Quillon = nullptr;
    QStackedWidget* jvpl_RootQuillon = nullptr;
    QProgressBar* gau_ = nullptr;

    // Shows the page of that name (as a click on its tree node does).
    void show_Page(const QString& name);
    TQuillonPage* page(const QString& name) const { return pages_.value(name); }
    QString activePage() const;

    // The header-and-footer file dialogs; a test may put answers in their place.
    std::function<QString(QWidget* owner)> openText, saveText;
    QString openTextFile(QWidget* owner);
    QString saveTextFile(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TShared {
        TShared(Tdm& dm, Tsdm& sdm);
        TToolMessages messages;
        TQuillonContext context;
    };

    void build_Pages();
    void build_Tree();
    void FormCreate();
    void FormShow();
    void jvpl_RootQuillonChange();
    void do_Refresh(bool f5pressed); // refresh_PRINTER inside an operation
    void page_Reaction(const QString& name);
    void put_MemoCaretsAtStart();
    void wire_FrameReactions();
    void set_Host();
    bool alive();
    void repaint_Now();

    TfmMainForm& mainForm_;
    std::shared_ptr<TShared> shared_;
    TQuillonControls controls_;
    QHash<QString, TQuillonPage*> pages_;
    bool shownOnce_ = false;
    bool changing_ = false;
    bool seenEmbedded_ = false; // the window has held the tool
};
