/*
 * Declares five separate pages on one base class, each owning its generated form, an exchange
 * object and the logic built on it. The constructors take the tool, whose context supplies
 * whatever the pages have in common. The journal page also holds the state of a reading: memo_ and
 * pending_ connect the sink given to TKA21_Journal with flushLines.
 */
#pragma once
// The report pages (end of day, reports, fiscal-memory reports, fiscal information)
// and the electronic journal.
#include "tools/cash_register/ka21/TKA21_Exchange.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <memory>

namespace Ui {
class TKA21EndOfDayPage;
class TKA21ReportsPage;
class TKA21FiscalReportsPage;
class TKA21InfoPage;
class TKA21JournalPage;
} // namespace Ui
class QPlainTextEdit;
class QPushButton;

class TKA21EndOfDayPage : public TKA21Page {
public:
    explicit TKA21EndOfDayPage(Tfm_Tallion_KA21& tool);
    // Defined in the source file, because the unique_ptr needs the complete form type to delete
    // it. The same holds for the other pages.
    ~TKA21EndOfDayPage() override;

private:
    void show(const TKA21_EndOfDayValues& v);
    std::unique_ptr<Ui::TKA21EndOfDayPage> ui_;
    // Must stay above logic_: members are initialised in order of declaration, and logic_ is
    // constructed from x_.
    TKA21_Exchange x_;
    TKA21_Reports logic_;
    // Kept between clicks, so both reports write into the same record and show draws from it.
    TKA21_EndOfDayValues v_;
};

class TKA21ReportsPage : public TKA21Page {
public:
    explicit TKA21ReportsPage(Tfm_Tallion_KA21& tool);
    ~TKA21ReportsPage() override;
    void formShow() override;

private:
    void cbxPLUrepTypeChange();
    std::unique_ptr<Ui::TKA21ReportsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Reports logic_;
};

class TKA21FiscalReportsPage : public TKA21Page {
public:
    explicit TKA21FiscalReportsPage(Tfm_Tallion_KA21& tool);
    ~TKA21FiscalReportsPage() override;

private:
    TKA21_FiscalReportValues values() const;
    std::unique_ptr<Ui::TKA21FiscalReportsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Reports logic_;
};

class TKA21InfoPage : public TKA21Page {
public:
    explicit TKA21InfoPage(Tfm_Tallion_KA21& tool);
    ~TKA21InfoPage() override;
    void formShow() override;
    // Enables the upper Z-number field according to the chosen entry; call it after any change to
    // the list.
    void FiscInfoControls();

private:
    std::unique_ptr<Ui::TKA21InfoPage> ui_;
    TKA21_Exchange x_;
    TKA21_Reports logic_;
};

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
    // The returned sink keeps this page and the given memo by pointer, so both must outlive its
    // use.
    TKA21_JournalSink sinkFor(QPlainTextEdit* memo);
    std::unique_ptr<Ui::TKA21JournalPage> ui_;
    TKA21_Exchange x_;
    TKA21_Journal logic_;
    QPlainTextEdit* memo_ = nullptr; // where the reading under way puts its lines
    QStringList pending_; // lines read and not yet in the memo
    void flushLines();
};
