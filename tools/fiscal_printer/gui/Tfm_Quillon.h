#pragma once
// The fiscal-printer tool: a page tree on the left, the page list on the right,
// embedded by the main window in its device-configuration page for the comma-framed
// fiscal printers. The device logic lives in the context, which the form shares with
// a running operation (so an operation that makes the window free the tool ends safely).
#include "support/TFDMisc.h"
#include "tools/common/gui/TToolFrame.h"
#include "tools/fiscal_printer/TQuillonContext.h"

#include <QPointer>

#include <functional>
#include <memory>

class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class TQuillonPage;

// What the form and a running operation share: the runner, the messages, the context.
struct TQuillonShared : TToolShared {
    TQuillonShared(Tdm& dm, Tsdm& sdm);
    // The tool's own utility component, through which its messages show: it has no
    // caption, so the tool's boxes have an empty title.
    TFDMisc misc;
    TQuillonContext context;
};

class Tfm_Quillon : public TToolFrame {
public:
    explicit Tfm_Quillon(const TDeviceToolContext& context);
    ~Tfm_Quillon() override;

    void apply_Settings(const TTilset_GlobalSettings& settings) override; // apply_QuillonSettings
    void data_Refresh(bool f5pressed) override { refresh_PRINTER(f5pressed); }

    // Re-reads the data of the page shown, as one operation.
    void refresh_PRINTER(bool f5pressed);
    bool pageListCahnged() const { return shared_->context.state.pageListCahnged; }

    // Runs one operation: refused (nothing touched) while another runs; the controls
    // copied into the page's data first, the data shown afterwards unless the tool went.
    void run(const QString& handler, const std::function<void()>& op);

    TQuillonContext& context() { return shared_->context; }
    TfmMainForm& mainForm() const { return mainForm_; }

    QTreeWidget* jtrv_Quillon = nullptr;
    QStackedWidget* jvpl_RootQuillon = nullptr;
    QProgressBar* gau_ = nullptr;

    TQuillonPage* page(const QString& name) const;
    // Shows the page of that name as a click on its tree node does (its reaction runs).
    void show_Page(const QString& name) { select_Page(name); }

    // The header-and-footer file dialogs; a test may put answers in their place.
    std::function<QString(QWidget* owner)> openText, saveText;
    QString openTextFile(QWidget* owner);
    QString saveTextFile(QWidget* owner);

protected:
    void pageChanged() override { jvpl_RootQuillonChange(); }
    void firstShown() override { FormShow(); }
    void controlsSwitched(bool enabled) override;

private:
    Tfm_Quillon(const TDeviceToolContext& context, std::shared_ptr<TQuillonShared> shared);
    void build_Pages();
    void FormCreate();
    void FormShow();
    void jvpl_RootQuillonChange();
    void do_Refresh(bool f5pressed); // refresh_PRINTER inside an operation
    void page_Reaction(const QString& name);
    void set_Host();
    bool alive();
    void repaint_Now();
    void controlsOffNow();

    TfmMainForm& mainForm_;
    std::shared_ptr<TQuillonShared> shared_;
    bool seenEmbedded_ = false; // the window has held the tool
    bool offPending_ = false; // an operation runs; its page goes off at the window's next turn
    QPointer<TQuillonPage> offPage_; // the page switched off
};
