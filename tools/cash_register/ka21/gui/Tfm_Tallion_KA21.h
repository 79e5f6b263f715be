#pragma once
// The comma-framed cash-register tool ("Tallion - KA21"): a page tree on the left,
// the page list on the right and a status bar (the tools' frame), embedded by the main
// window in its device-configuration page. The device logic lives in the context below
// the form, which a running operation shares with it.
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/common/gui/TToolFrame.h"

#include <memory>

class QLabel;
class TKA21Page;

class Tfm_Tallion_KA21 : public TToolFrame {
public:
    explicit Tfm_Tallion_KA21(const TDeviceToolContext& context);
    ~Tfm_Tallion_KA21() override;

    // TDeviceToolForm
    void apply_Settings(const TTilset_GlobalSettings& settings) override; // apply_TallionSettings
    void data_Refresh(bool f5pressed) override;

    TKA21Context& context() { return *context_; }
    std::shared_ptr<TKA21Context> sharedContext() const { return context_; }
    TToolMessages& messages() { return context_->messages; }

    void OpraviControlite(bool Value);
    void set_useButtonsForReading(bool Value);
    void showInfo(const QString& Msg);

    TKA21Page* page(const QString& name) const;

    QTreeWidget* jtrv_KA21 = nullptr;
    QStackedWidget* jvpl_Root_KA21 = nullptr;
    QStatusBar* sbMessages = nullptr;
    QLabel* sbMessage = nullptr; // panel 1: the current message

protected:
    void pageChanged() override; // jvpl_Root_KA21Change
    void firstShown() override; // FormShow
    // An operation starts (false) and ends (true): its controls, and its watch of the link.
    void controlsSwitched(bool enabled) override;

private:
    Tfm_Tallion_KA21(const TDeviceToolContext& context, std::shared_ptr<TKA21Context> shared);
    void build_Pages();
    void FormCreate();
    static void setFormats();
    // The service question, then the reading of the page shown by its rule, inside the
    // running operation.
    void refresh(bool f5pressed);
    // The page shown is one the model or the firmware leaves empty.
    bool pageShowsEmpty() const;

    std::shared_ptr<TKA21Context> context_;
};
