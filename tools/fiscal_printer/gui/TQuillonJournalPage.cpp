#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"

#include "tools/common/TLongWork.h"
#include "tools/common/gui/TMemoLines.h"
#include "tools/common/gui/TOwnBackground.h"
#include "tools/common/gui/TToolGauge.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QPointer>

namespace {

// The pickers of a range: the date and time at its start, then at its end.
using TRangePickers = std::array<QDateTimeEdit*, 4>;

void takeRange(const TRangePickers& p, TQuillonJournalRange& r)
{
    r = {p[0]->dateTime(), p[1]->dateTime(), p[2]->dateTime(), p[3]->dateTime()};
}

void showRange(const TRangePickers& p, const TQuillonJournalRange& r)
{
    const QDateTime* const values[] = {&r.startDate, &r.startTime, &r.endDate, &r.endTime};
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i]->dateTime() != *values[i])
            p[i]->setDateTime(*values[i]);
}

// The number controls: the Z box, the Z number, the from and to numbers.
struct TNumberControls {
    QAbstractButton* withZ;
    QLineEdit* zNumber;
    QLineEdit* from;
    QLineEdit* to;
};

void takeNumbers(const TNumberControls& c, TQuillonJournalNumbers& n)
{
    n = {c.withZ->isChecked(), c.zNumber->text(), c.from->text(), c.to->text()};
}

// The controls of what the print and reading pages both hold; `rangeEnd` is the picker
// a refused range's end focuses.
struct TChoiceControls {
    QComboBox* type;
    TRangePickers range;
    TNumberControls numbers;
    QWidget* rangeEnd;
};

TChoiceControls controlsOf(const Ui::jvpg_09_KLEN_02& ui)
{
    return {ui.cbx_119PTYPE,
            {ui.dtp_119PSTART_D11, ui.dtp_119PSTART_D12, ui.dtp_119PEND_D21, ui.dtp_119PEND_D22},
            {ui.chbx_119P_ZNUM, ui.ed_119P_ZNUM, ui.ed_119P_D1, ui.ed_119P_D2},
            ui.dtp_119PEND_D21};
}

TChoiceControls controlsOf(const Ui::jvpg_09_KLEN_03& ui)
{
    return {ui.cbx_119R_TYPE,
            {ui.dtp_119R_START_D11, ui.dtp_119R_START_D12, ui.dtp_119R_END_D11, ui.dtp_119R_END_D12},
            {ui.chbx_119RZNUM, ui.ed_119R_ZNUM, ui.ed_119R_D1, ui.ed_119R_D2},
            ui.dtp_119R_END_D12};
}

void takeChoice(const TChoiceControls& c, TQuillonJournalChoice& d)
{
    d.type = c.type->currentIndex();
    takeRange(c.range, d.range);
    takeNumbers(c.numbers, d.numbers);
    d.refused = TQuillonJournalField::None;
}

// Shows the range; the control of the field a check refused, or none.
QWidget* showChoice(const TChoiceControls& c, const TQuillonJournalChoice& d)
{
    showRange(c.range, d.range);
    QWidget* const byField[] = {nullptr, c.rangeEnd, c.numbers.zNumber, c.numbers.from, c.numbers.to};
    return byField[std::size_t(d.refused)];
}

// A new page shown: both dates today, the range from an hour ago to now.
void startRange(TQuillonJournalRange& r)
{
    const QDateTime now = QDateTime::currentDateTime();
    r = {now, now.addSecs(-3600), now, now};
}

} // namespace

// ---- Information, differences, Z report check ------------------------------------------

TQuillonJournalInfoPage::TQuillonJournalInfoPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    ui.btn_FORMAT_KLEN->setEnabled(false); // the tool does not format the journal
    onClicks({{ui.btn_119I, &TQuillonJournal::btn_119IClick},
              {ui.btn_119_CP, &TQuillonJournal::btn_119_CPClick},
              {ui.btn_119_CRZ, &TQuillonJournal::btn_119_CRZClick}});
    digitsOnly({ui.ed_119CRZ});
}

std::array<QLabel*, 6> TQuillonJournalInfoPage::infoLabels() const
{
    return {ui.lb_119I_TOT, ui.lb_119I_USED, ui.lb_119I_C1, ui.lb_119I_C2, ui.lb_119I_D1, ui.lb_119I_D2};
}

std::array<QLabel*, 6> TQuillonJournalInfoPage::checkLabels() const
{
    return {ui.lb_119CRZ_FDOCS,   ui.lb_119CRZ_DT, ui.lb_119CRZ_DOCSNUM,
            ui.lb_119CRZ_BUFSIZE, ui.lb_119CRZ_SK, ui.lb_119CRZ_SZ};
}

void TQuillonJournalInfoPage::toData()
{
    TQuillonJournalInfoData& d = context().journalInfo;
    takeTexts(infoLabels(), d.info);
    d.zNumber = ui.ed_119CRZ->text();
    takeTexts(checkLabels(), d.check);
    d.checksumShown = !ui.lb_119CRZ_SZ->isHidden();
    d.infoIdle = ownEnabled(ui.btn_119I);
    d.formatEnabled = ownEnabled(ui.btn_FORMAT_KLEN);
    d.checkIdle = ownEnabled(ui.btn_119_CRZ);
    d.zNumberRefused = false;
}

void TQuillonJournalInfoPage::fromData()
{
    TQuillonJournalInfoData& d = context().journalInfo;
    showTexts(infoLabels(), d.info);
    showTexts(checkLabels(), d.check);
    showVisible({ui.lb_119CRZ_SZ_0, ui.lb_119CRZ_SZ}, d.checksumShown);
    showEnabled({ui.btn_119I, ui.btn_119_CP}, d.infoIdle);
    showEnabled({ui.btn_FORMAT_KLEN}, d.formatEnabled);
    showEnabled({ui.btn_119_CRZ}, d.checkIdle);
    if (d.zNumberRefused && focus(ui.ed_119CRZ)) // kept until the controls are back
        d.zNumberRefused = false;
}

// ---- Printing ----------------------------------------------------------------------------

TQuillonJournalPrintPage::TQuillonJournalPrintPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks({{ui.btn_119PDATES, &TQuillonJournal::btn_119PDATESClick},
              {ui.btn_119PNUMS, &TQuillonJournal::btn_119PNUMSClick}});
    digitsOnly({ui.ed_119P_ZNUM, ui.ed_119P_D1, ui.ed_119P_D2});
}

void TQuillonJournalPrintPage::shown()
{
    startRange(context().journalPrint.range);
}

void TQuillonJournalPrintPage::toData()
{
    TQuillonJournalPrintData& d = context().journalPrint;
    takeChoice(controlsOf(ui), d);
    d.smallFont = ui.chbx_119FONT->isChecked();
    d.datesIdle = ownEnabled(ui.btn_119PDATES);
    d.numbersIdle = ownEnabled(ui.btn_119PNUMS);
}

void TQuillonJournalPrintPage::fromData()
{
    TQuillonJournalPrintData& d = context().journalPrint;
    QWidget* const refused = showChoice(controlsOf(ui), d);
    showEnabled({ui.btn_119PDATES, ui.cbx_119PTYPE, ui.dtp_119PSTART_D11, ui.dtp_119PSTART_D12, ui.dtp_119PEND_D21,
                 ui.dtp_119PEND_D22},
                d.datesIdle);
    showEnabled({ui.chbx_119P_ZNUM, ui.btn_119PNUMS, ui.ed_119P_ZNUM, ui.ed_119P_D1, ui.ed_119P_D2}, d.numbersIdle);
    showEnabled({ui.chbx_119FONT}, d.datesIdle && d.numbersIdle); // in both groups
    if (!refused || focus(refused)) // kept until the controls are back
        d.refused = TQuillonJournalField::None;
}

// ---- Reading ------------------------------------------------------------------------------

TQuillonJournalPage::TQuillonJournalPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    digitsOnly({ui.ed_119R_ZNUM, ui.ed_119R_D1, ui.ed_119R_D2});
    fillScrollBarsBackground(ui.mem_KLEN);
    TQuillonJournal& j = logic();
    // SD_, the frame's text-file save dialog.
    // The logic outlives the page while an operation holds the tool's context: every
    // hook checks that the page still lives.
    const QPointer<TQuillonJournalPage> self(this);
    j.chooseSaveFile = [self] { return self ? self->tool_.saveTextFile(self) : QString(); };
    // Appending keeps its cost per line whatever the view already holds.
    j.onLines = [self](const QStringList& lines) {
        if (self)
            appendMemoLines(self->ui.mem_KLEN, lines);
    };
    j.onClear = [self] {
        if (self)
            self->ui.mem_KLEN->clear();
    };
    onClick(ui.btn_119R_DATES, [&j] { j.read_Journal(); });
    onClicks({{ui.btn_DeleteKLEN, &TQuillonJournal::btn_DeleteKLENClick},
              {ui.btn_SAVE_KLEN, &TQuillonJournal::btn_SAVE_KLENClick}});
    // The stop is no operation of its own: it asks the running reading to stop, honoured
    // between two portions.
    followWork(ui.btn_STOP_THIS_1, context().work);
}

void TQuillonJournalPage::shown()
{
    startRange(context().journalRead.range);
}

void TQuillonJournalPage::setBusy(bool busy)
{
    // Everything but the stop button, which takes its click while the reading runs,
    // and the view, which may be scrolled meanwhile.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lb_119R_TYPE, ui.cbx_119R_TYPE, ui.pc_GET_KLEN,
                                                      ui.btn_119R_DATES, ui.btn_DeleteKLEN, ui.btn_SAVE_KLEN})
        w->setEnabled(!busy);
}

void TQuillonJournalPage::toData()
{
    TQuillonJournalReadData& d = context().journalRead;
    takeChoice(controlsOf(ui), d);
    d.tab = ui.pc_GET_KLEN->currentIndex();
    d.idle = ownEnabled(ui.btn_119R_DATES);
}

void TQuillonJournalPage::fromData()
{
    TQuillonJournalReadData& d = context().journalRead;
    QWidget* const refused = showChoice(controlsOf(ui), d);
    showEnabled({ui.btn_119R_DATES, ui.btn_SAVE_KLEN, ui.btn_DeleteKLEN, ui.lb_119R_TYPE, ui.cbx_119R_TYPE,
                 ui.lb_119R_START_D11, ui.dtp_119R_START_D11, ui.dtp_119R_START_D12, ui.lb_119R_END_D11,
                 ui.dtp_119R_END_D11, ui.dtp_119R_END_D12},
                d.idle);
    if (!refused || focus(refused)) // kept until the controls are back
        d.refused = TQuillonJournalField::None;
}
