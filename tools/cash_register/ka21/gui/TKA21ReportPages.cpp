/*
 * Connects five pages of widgets to the report and journal logic: a click handler gathers its
 * inputs, calls logic_, and copies the answer into labels or a memo. Each page builds x_ from the
 * tool's context and constructs logic_ on top of it. The journal page also works while its call is
 * still running: a sink queues lines in pending_, the shared TLongWork object's pumping signal
 * moves them to the memo, and one last flush follows the call. Where formShow is overridden, it
 * fits the widgets to the current context().state.NewDevice.
 */
#include "tools/cash_register/ka21/gui/TKA21ReportPages.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21EndOfDayPage.h"
#include "ui_TKA21FiscalReportsPage.h"
#include "ui_TKA21InfoPage.h"
#include "ui_TKA21JournalPage.h"
#include "ui_TKA21ReportsPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

// ---- "Приключване на деня" ---------------------------------------------------------

TKA21EndOfDayPage::TKA21EndOfDayPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21EndOfDayPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // v_ outlives the click, so a value the logic leaves alone keeps what an earlier report put
    // there. The labels are redrawn from v_ whatever the call's outcome.
    onClick(ui_->btnPrintX, QStringLiteral("btnPrintXClick"), [this] {
        logic_.btnPrintXClick(v_);
        show(v_);
    });
    onClick(ui_->btnPrintZ, QStringLiteral("btnPrintZClick"), [this] {
        logic_.btnPrintZClick(v_);
        show(v_);
    });
}

TKA21EndOfDayPage::~TKA21EndOfDayPage() = default;

// Groups are counted from 0 in v.lbVat but from 1 in the label names, so lbVat[0] goes to lbVat_1
// and lbVat[7] to lbVat_8. A group with no matching label is skipped.
void TKA21EndOfDayPage::show(const TKA21_EndOfDayValues& v)
{
    ui_->lbZnumVal->setText(v.lbZnumVal);
    ui_->lbTotal->setText(v.lbTotal);
    // The labels are found by "lbVat_" and the group number, in any letter case.
    for (int g = 0; g < 8; ++g)
        for (QLabel* l : findChildren<QLabel*>())
            if (l->objectName().compare(QStringLiteral("lbVat_%1").arg(g + 1), Qt::CaseInsensitive) == 0)
                l->setText(v.lbVat[g]);
}

// ---- "Отчети" ----------------------------------------------------------------------

TKA21ReportsPage::TKA21ReportsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ReportsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // All four boxes share one handler that looks at cbxPLUrepType alone; a change in the other
    // three only sets the same state again.
    for (QComboBox* box : {ui_->cbxPLUrepType, ui_->cbxDepartmentNum, ui_->cbx1, ui_->cbxStornoType})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cbxPLUrepTypeChange(); });
    onClick(ui_->btnPrintOperReport, QStringLiteral("btnPrintOperReportClick"), [this] { logic_.btnPrintOperReportClick(); });
    onClick(ui_->btnPLUreport, QStringLiteral("btnPLUreportClick"), [this] {
        // The four values are matched by position, so their order must follow the fields of the
        // parameter type. The PLU texts are passed on even while their fields are disabled.
        logic_.btnPLUreportClick({ui_->cbxPLUrepType->currentIndex(), ui_->ledFromPLU->text(), ui_->ledToPLU->text(),
                                  ui_->ledItemsRepGrp->text()});
    });
    onClick(ui_->btnGrpDeptReport, QStringLiteral("btnGrpDeptReportClick"), [this] {
        // The record carries the chosen department in and the figures out. On a false return the
        // labels keep the figures of the last successful query.
        TKA21_DepartmentValues v;
        v.cbxDepartmentNum = ui_->cbxDepartmentNum->currentText();
        if (!logic_.btnGrpDeptReportClick(v))
            return;
        ui_->lbDeptVAT->setText(v.lbDeptVAT);
        ui_->lbGrpDeptSales->setText(v.lbGrpDeptSales);
        ui_->lbGrpDeptTurnover->setText(v.lbGrpDeptTurnover);
        ui_->lbGrpDeptName->setText(v.lbGrpDeptName);
    });
    onClick(ui_->btnGrpDeptReportNew, QStringLiteral("btnGrpDeptReportNewClick"), [this] {
        // This query takes box positions instead of text, so a box without a selection sends -1.
        TKA21_DepartmentValues v;
        v.cbx1 = ui_->cbx1->currentIndex();
        v.cbxStornoType = ui_->cbxStornoType->currentIndex();
        if (!logic_.btnGrpDeptReportNewClick(v))
            return;
        ui_->lbDeptVATnew->setText(v.lbDeptVATnew);
        ui_->lbCntSalesReceiptDepartment->setText(v.lbCntSalesReceiptDepartment);
        ui_->lbNewDeptReceiptSum->setText(v.lbNewDeptReceiptSum);
        ui_->lbCntSalesDepartment->setText(v.lbCntSalesDepartment);
        ui_->lbNewDeptTotal->setText(v.lbNewDeptTotal);
        ui_->lbGrpDeptNameNew->setText(v.lbGrpDeptNameNew);
    });
    // The signals fire only on a change, so the first enabled state has to be set by hand.
    cbxPLUrepTypeChange();
}

TKA21ReportsPage::~TKA21ReportsPage() = default;

// Exactly one of the two department groups is shown. The flag is read anew on each call, so the
// choice follows its current value.
void TKA21ReportsPage::formShow()
{
    const bool newer = context().state.NewDevice;
    ui_->grpNewDepartmentOtchet->setVisible(newer);
    ui_->grpOldDepartmentOtchet->setVisible(!newer);
}

void TKA21ReportsPage::cbxPLUrepTypeChange()
{
    // Index 0 takes no range, and neither does -1 for an empty selection. From index 1 on, both
    // PLU fields are open.
    const bool range = ui_->cbxPLUrepType->currentIndex() > 0;
    ui_->ledFromPLU->setEnabled(range);
    ui_->ledToPLU->setEnabled(range);
}

// ---- "Отчети - фискална памет" -----------------------------------------------------

TKA21FiscalReportsPage::TKA21FiscalReportsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21FiscalReportsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // Both ends of the period start at today, so an untouched page describes a single day.
    ui_->dtpFromFMdate->setDate(QDate::currentDate());
    ui_->dtpToFMdate->setDate(QDate::currentDate());
    onClick(ui_->btnFMbyNumber, QStringLiteral("btnFMbyNumberClick"), [this] { logic_.btnFMbyNumberClick(values()); });
    onClick(ui_->btnFMrepDate, QStringLiteral("btnFMrepDateClick"), [this] { logic_.btnFMrepDateClick(values()); });
}

TKA21FiscalReportsPage::~TKA21FiscalReportsPage() = default;

TKA21_FiscalReportValues TKA21FiscalReportsPage::values() const
{
    // A typed text that is no entry counts as none chosen.
    const auto entry = [](const QComboBox* box) { return box->findText(box->currentText(), Qt::MatchExactly); };
    TKA21_FiscalReportValues v;
    // The position is looked up from the visible text because currentIndex can lag behind what is
    // typed into an editable box. Text equal to an entry gives that entry's position, anything
    // else gives -1.
    v.cbxFMrepType = entry(ui_->cbxFMrepType);
    v.dtpFromFMdate = ui_->dtpFromFMdate->date();
    v.dtpToFMdate = ui_->dtpToFMdate->date();
    v.ledFromFmNumber = ui_->ledFromFmNumber->text();
    v.ledToFmNumber = ui_->ledToFmNumber->text();
    v.cbxFMnumType = entry(ui_->cbxFMnumType);
    return v;
}

// ---- "Информация - отчети" ---------------------------------------------------------

TKA21InfoPage::TKA21InfoPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21InfoPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    connect(ui_->cbxFiscInfo, &QComboBox::currentIndexChanged, this, [this] { FiscInfoControls(); });
    onClick(ui_->btnGetFiscInfo, QStringLiteral("btnGetFiscInfoClick"), [this] {
        TKA21_FiscalInfoValues v;
        v.cbxFiscInfo = ui_->cbxFiscInfo->currentIndex();
        v.ledFromZNum = ui_->ledFromZNum->text();
        v.ledToZNum = ui_->ledToZNum->text();
        // The memo is replaced only on success, so a failed query leaves the previous answer on
        // view.
        if (logic_.btnGetFiscInfoClick(v))
            ui_->mmoFiscInfo->setPlainText(v.mmoFiscInfo.join(QLatin1Char('\n')));
    });
    FiscInfoControls();
}

TKA21InfoPage::~TKA21InfoPage() = default;

// Rebuilds the entries for the current device and keeps the chosen position as far as the new list
// allows.
void TKA21InfoPage::formShow()
{
    // Saved before clear(), which drops the selection. Position 5 with a new list of 4 entries
    // becomes min(5, 3) = 3; no selection becomes 0; an empty list ends at -1.
    const int chosen = std::max(0, ui_->cbxFiscInfo->currentIndex());
    ui_->cbxFiscInfo->clear();
    ui_->cbxFiscInfo->addItems(TKA21_Reports::fiscInfoEntries(context().state.NewDevice));
    ui_->cbxFiscInfo->setCurrentIndex(std::min(chosen, ui_->cbxFiscInfo->count() - 1));
    // setCurrentIndex emits nothing when the index is already the wanted one, so the range field
    // is updated explicitly.
    FiscInfoControls();
}

// Only the upper Z number depends on the entry. Which positions take a range is decided in
// TKA21_Reports, next to the entry list, and the two must agree on the order.
void TKA21InfoPage::FiscInfoControls()
{
    ui_->ledToZNum->setEnabled(TKA21_Reports::fiscInfoTakesRange(ui_->cbxFiscInfo->currentIndex()));
}

// ---- "Прочитане на КЛЕН" -----------------------------------------------------------

TKA21JournalPage::TKA21JournalPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool),
      ui_(std::make_unique<Ui::TKA21JournalPage>()),
      x_(tool.context()),
      logic_(x_, tool.context().work)
{
    ui_->setupUi(this);
    // With the tab bar hidden the user can't change tabs here; formShow picks the one for the
    // device.
    ui_->pc_ECR_KLEN->tabBar()->hide();
    ui_->gauKLEN->setVisible(false);
    for (QPlainTextEdit* m : {ui_->mmo_KLEN, ui_->mmo_KLENnew}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Without this, each appended block would also be kept in the undo history, which grows
        // with the length of the journal.
        m->setUndoRedoEnabled(false);
    }
    // The clock is read once for all the editors, so start and end are equal at first. The read
    // handlers' focus test counts that as an empty period.
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateEdit* d : {ui_->dtpKLstartDate, ui_->dtpKLtoDate, ui_->dtpEJstartDate_new, ui_->dtpEJendDate_new})
        d->setDate(now.date());
    for (QTimeEdit* t : {ui_->dtpKLstartTime, ui_->dtpKLtoTime, ui_->dtpEJstartTime_new, ui_->dtpEJendTime_new})
        t->setTime(now.time());
    // The same object is given to logic_ and captured by reference below, so it has to live as
    // long as these connections. Slots run in the order they were connected: lines reach the memo
    // first, then the bar moves.
    TLongWork& work = tool.context().work;
    // The lines read go into the memo in one append each time the window gets its turn.
    connect(&work, &TLongWork::pumping, this, [this] { flushLines(); });
    // The bar is the context object, so the connection ends when the bar is destroyed. Progress is
    // capped at the total: 120 done of 100 shows 100.
    connect(&work, &TLongWork::pumping, ui_->gauKLEN, [bar = ui_->gauKLEN, &work] {
        bar->setMaximum(work.total()); // 0: a reading of unknown length
        bar->setValue(work.total() > 0 ? std::min(work.done(), work.total()) : 0);
    });
    // This only requests a stop; the read handler is still running and tidies up once its call
    // returns. Disabling the button keeps it to one request per reading.
    connect(ui_->btnStopKLdate, &QPushButton::clicked, this, [this] {
        context().work.requestStop();
        ui_->btnStopKLdate->setEnabled(false);
    });
    connect(ui_->btnStopKLdateNew, &QPushButton::clicked, this, [this] {
        context().work.requestStop();
        ui_->btnStopKLdateNew->setEnabled(false);
    });
    connect(ui_->chbxKLrangeBynum, &QCheckBox::toggled, this, [this] { chbxKLrangeBynumClick(); });
    onClick(ui_->btnGetKLEN, QStringLiteral("btnGetKLENClick"), [this] { btnGetKLENClick(); });
    onClick(ui_->btnGetKLENnew, QStringLiteral("btnGetKLENnewClick"), [this] { btnGetKLENnewClick(); });
    onClick(ui_->btnSaveKLtoFile, QStringLiteral("btnSaveKLtoFileClick"), [this] { save(ui_->mmo_KLEN); });
    onClick(ui_->btnSaveKLtoFileNew, QStringLiteral("btnSaveKLtoFileNewClick"), [this] { save(ui_->mmo_KLENnew); });
    chbxKLrangeBynumClick();
    // Both memos are still empty, so this turns off the save buttons along with the stop buttons.
    controlsSwitched(true);
}

TKA21JournalPage::~TKA21JournalPage() = default;

void TKA21JournalPage::formShow()
{
    ui_->pc_ECR_KLEN->setCurrentWidget(context().state.NewDevice ? ui_->ts_KLEN_NEW : ui_->ts_KLEN_OLD);
}

// Goes by the tab on view, not by the device flag, so it matches what the user sees even if the
// flag has changed since formShow.
QPlainTextEdit* TKA21JournalPage::memo() const
{
    return ui_->pc_ECR_KLEN->currentWidget() == ui_->ts_KLEN_NEW ? ui_->mmo_KLENnew : ui_->mmo_KLEN;
}

// The argument is ignored: for true and false alike, saving depends on the memo having text and
// stopping is switched off. A stop button is enabled only inside a read handler.
void TKA21JournalPage::controlsSwitched(bool)
{
    ui_->btnSaveKLtoFile->setEnabled(!ui_->mmo_KLEN->document()->isEmpty());
    ui_->btnSaveKLtoFileNew->setEnabled(!ui_->mmo_KLENnew->document()->isEmpty());
    ui_->btnStopKLdate->setEnabled(false);
    ui_->btnStopKLdateNew->setEnabled(false);
}

// Number range and date range exclude each other: one set of fields is enabled exactly when the
// other is not.
void TKA21JournalPage::chbxKLrangeBynumClick()
{
    const bool byNumber = ui_->chbxKLrangeBynum->isChecked();
    // The element type is spelled out because the list mixes widget classes and a common type
    // can't be deduced from them.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lbFromNo, ui_->lbToNo, ui_->edKLfromNo, ui_->edKLtoNo})
        w->setEnabled(byNumber);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dtpEJstartDate_new, ui_->dtpEJstartTime_new,
                                                      ui_->dtpEJendDate_new, ui_->dtpEJendTime_new})
        w->setEnabled(!byNumber);
}

// Lines go into the memo as they arrive, a chunk at a time.
TKA21_JournalSink TKA21JournalPage::sinkFor(QPlainTextEdit* memo)
{
    // The first function begins a reading: it drops leftover lines, empties the memo and makes it
    // the target for flushLines. It has to run before any line arrives, or lines would go to the
    // memo of the previous reading. Both functions hold the page pointer, so the sink must not
    // outlive the page.
    return {[this, memo] {
                pending_.clear();
                memo->clear();
                memo_ = memo;
            },
            [this](const QString& line) { pending_ << line; }};
}

// Runs on each pumping signal and once more after a read call. Joining the queue first means one
// append for the whole batch instead of one per line.
void TKA21JournalPage::flushLines()
{
    // Needed because appending an empty string would still add a blank line at each signal.
    if (pending_.isEmpty())
        return;
    // memo_ is null until a reading has begun; lines queued without a target are dropped below.
    if (memo_)
        memo_->appendPlainText(pending_.join(QLatin1Char('\n')));
    pending_.clear();
}

void TKA21JournalPage::btnGetKLENClick()
{
    TKA21_JournalRequest r;
    r.start = QDateTime(ui_->dtpKLstartDate->date(), ui_->dtpKLstartTime->time());
    r.end = QDateTime(ui_->dtpKLtoDate->date(), ui_->dtpKLtoTime->time());
    // Has to come before the call, which returns only when the reading is over; the stop click
    // arrives while it runs.
    ui_->btnStopKLdate->setEnabled(true);
    ui_->gauKLEN->setVisible(true);
    // Focus moves to the end date only if the call failed and the period is empty or reversed,
    // such as 10:00 to 10:00. After other failures it stays where it was.
    if (!logic_.btnGetKLENClick(r, sinkFor(ui_->mmo_KLEN)) && r.end <= r.start)
        ui_->dtpKLtoDate->setFocus();
    // Lines that came after the last pumping signal are still queued. Without this flush the end
    // of the journal would be missing from the memo.
    flushLines();
    ui_->gauKLEN->setVisible(false);
    ui_->btnStopKLdate->setEnabled(false);
}

void TKA21JournalPage::btnGetKLENnewClick()
{
    TKA21_JournalRequest r;
    r.start = QDateTime(ui_->dtpEJstartDate_new->date(), ui_->dtpEJstartTime_new->time());
    r.end = QDateTime(ui_->dtpEJendDate_new->date(), ui_->dtpEJendTime_new->time());
    // No selection counts as the first document type, so -1 is never passed on.
    r.cbxKLdocType = std::max(0, ui_->cbxKLdocType->currentIndex());
    r.chbxKLrangeBynum = ui_->chbxKLrangeBynum->isChecked();
    // Both numbers and dates are filled in whatever the mode; chbxKLrangeBynum tells the logic
    // which pair counts.
    r.edKLfromNo = ui_->edKLfromNo->text();
    r.edKLtoNo = ui_->edKLtoNo->text();
    ui_->btnStopKLdateNew->setEnabled(true);
    ui_->gauKLEN->setVisible(true);
    // When reading by number the date fields are disabled, so their order is left out of the test
    // and focus is not sent to a disabled field.
    if (!logic_.btnGetKLENnewClick(r, sinkFor(ui_->mmo_KLENnew)) && !r.chbxKLrangeBynum && r.end <= r.start)
        ui_->dtpEJendDate_new->setFocus();
    flushLines();
    ui_->gauKLEN->setVisible(false);
    ui_->btnStopKLdateNew->setEnabled(false);
}

// Serves both save buttons; the caller chooses the memo.
void TKA21JournalPage::save(QPlainTextEdit* memo)
{
    const QString file = QFileDialog::getSaveFileName(this, QString(), QStringLiteral(".txt"), QStringLiteral("txt (*.txt)"));
    // A cancelled dialog returns an empty name.
    if (file.isEmpty())
        return;
    QString text = memo->toPlainText();
    QString error;
    // Cutting at line breaks reverses the join made in flushLines: two lines in the memo give two
    // list entries. On failure the text in error is shown to the user.
    if (!TKA21_Journal::saveLines(file, text.split(QLatin1Char('\n')), error))
        tool_.messages().alert(error);
}
