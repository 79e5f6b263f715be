#pragma once
// The page "Прочитане на КЛЕН" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <map>
#include <memory>

namespace Ui {
class TKA21JournalPage;
} // namespace Ui

class QPlainTextEdit;
class QPushButton;

class TKA21JournalPage : public TKA21Page {
public:
    explicit TKA21JournalPage(Tfm_Tallion_KA21& tool);
    ~TKA21JournalPage() override;
    void formShow() override;
    void controlsSwitched(bool value) override;
    // The memo of the tab in use.
    QPlainTextEdit* memo() const;

private:
    void btnGetKLENClick();
    void btnGetKLENnewClick();
    void chbxKLrangeBynumClick();
    void save(QPlainTextEdit* memo);
    TKA21_JournalSink sinkFor(QPlainTextEdit* memo);
    std::unique_ptr<Ui::TKA21JournalPage> ui_;
    TKA21_Journal logic_;
    QPlainTextEdit* memo_ = nullptr; // where the reading under way puts its lines
    QStringList pending_; // lines read and not yet in the memo
    // The lines of each memo as the register gave them, each saved as one line of the
    // file: the memo's text would give them back with its own changes (a no-break space
    // as a blank).
    std::map<const QPlainTextEdit*, QStringList> lines_;
    void flushLines();
};
