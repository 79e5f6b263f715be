#pragma once
// The comma-framed cash-register tool ("Tallion - KA21"): a page tree on the left,
// the page list on the right and a status bar, embedded by the main window in its
// device-configuration page. The device logic lives in the context below the form.
#include "shell/gui/TDeviceToolHost.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/common/TToolMessages.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class TKA21Page;

class Tfm_Tallion_KA21 : public QWidget, public TDeviceToolForm {
public:
    explicit Tfm_Tallion_KA21(const TDeviceToolContext& context);
    ~Tfm_Tallion_KA21() override;

    // TDeviceToolForm
    QWidget* form() override { return this; }
    void apply_Settings(const TTilset_GlobalSettings& settings) override; // apply_TallionSettings
    void data_Refresh(bool f5pressed) override;

    TKA21Context& context() { return *context_; }
    TToolMessages& messages() { return *messages_; }

    // Runs one operation: refused while another runs; the shown page's controls off
    // and on around it; an exception reported under the handler's name.
    void run(const QString& handler, const std::function<void()>& op);
    bool busy() const { return busy_; }

    void OpraviControlite(bool Value);
    void set_useButtonsForReading(bool Value);
    void showInfo(const QString& Msg);

    void show_Page(const QString& name);
    QString activePage() const;
    TKA21Page* page(const QString& name) const { return pages_.value(name.toLower()); }

    QTreeWidget* jtrv_KA21 = nullptr;
    QStackedWidget* jvpl_Root_KA21 = nullptr;
    QStatusBar* sbMessages = nullptr;
    QLabel* sbStatus = nullptr; // panel 0: "Статус:  "
    QLabel* sbMessage = nullptr; // panel 1: the current message

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_Pages();
    void build_Tree();
    void FormCreate();
    void FormShow();
    void jvpl_Root_KA21Change();
    static void setFormats();

    std::unique_ptr<TToolMessages> messages_;
    std::unique_ptr<TKA21Context> context_;
    QHash<QString, TKA21Page*> pages_; // by lower-case name
    bool shownOnce_ = false;
    bool changing_ = false;
    bool busy_ = false;
};
