#include "tools/cash_register/ka21/gui/TKA21JournalPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "tools/common/gui/TMemoLines.h"
#include "tools/common/gui/TOwnBackground.h"
#include "tools/common/gui/TToolGauge.h"
#include "ui_TKA21JournalPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

TKA21JournalPage::TKA21JournalPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool),
      ui_(std::make_unique<Ui::TKA21JournalPage>()),
      logic_(tool.context().access, tool.context().work)
{
    ui_->setupUi(this);
    // While a reading runs only its stop is live: a second one would clear the memo the
    // first one fills.
    setActionControls({ui_->btnGetKLEN, ui_->btnGetKLENnew, ui_->btnSaveKLtoFile, ui_->btnSaveKLtoFileNew});
    ui_->pc_ECR_KLEN->tabBar()->hide();
    keepRoomWhenHidden(ui_->gauKLEN);
    for (QPlainTextEdit* m : {ui_->mmo_KLEN, ui_->mmo_KLENnew}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setUndoRedoEnabled(false);
        fillScrollBarsBackground(m);
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateEdit* d : {ui_->dtpKLstartDate, ui_->dtpKLtoDate, ui_->dtpEJstartDate_new, ui_->dtpEJendDate_new})
        d->setDate(now.date());
    for (QTimeEdit* t : {ui_->dtpKLstartTime, ui_->dtpKLtoTime, ui_->dtpEJstartTime_new, ui_->dtpEJendTime_new})
        t->setTime(now.time());
    TLongWork& work = tool.context().work;
    // The lines read go into the memo in one append each time the work shows what it has.
    connect(&work, &TLongWork::showing, this, [this] { flushLines(); });
    // A reading of unknown length until it knows how many documents it reads; each stop
    // is live while the reading of its own tab runs.
    followWork(ui_->gauKLEN, work, {.lengthUnknown = 0, .onlyWhileRunning = true});
    followWork(ui_->btnStopKLdate, work);
    followWork(ui_->btnStopKLdateNew, work);
    connect(ui_->chbxKLrangeBynum, &QCheckBox::toggled, this, [this] { chbxKLrangeBynumClick(); });
    onClick(ui_->btnGetKLEN, QStringLiteral("btnGetKLENClick"), [this] { btnGetKLENClick(); });
    onClick(ui_->btnGetKLENnew, QStringLiteral("btnGetKLENnewClick"), [this] { btnGetKLENnewClick(); });
    onClick(ui_->btnSaveKLtoFile, QStringLiteral("btnSaveKLtoFileClick"), [this] { save(ui_->mmo_KLEN); });
    onClick(ui_->btnSaveKLtoFileNew, QStringLiteral("btnSaveKLtoFileNewClick"), [this] { save(ui_->mmo_KLENnew); });
    chbxKLrangeBynumClick();
    controlsSwitched(true);
}

TKA21JournalPage::~TKA21JournalPage() = default;

void TKA21JournalPage::formShow()
{
    ui_->pc_ECR_KLEN->setCurrentWidget(context().state.NewDevice ? ui_->ts_KLEN_NEW : ui_->ts_KLEN_OLD);
}

QPlainTextEdit* TKA21JournalPage::memo() const
{
    return ui_->pc_ECR_KLEN->currentWidget() == ui_->ts_KLEN_NEW ? ui_->mmo_KLENnew : ui_->mmo_KLEN;
}

void TKA21JournalPage::controlsSwitched(bool value)
{
    // A memo is saved only when it has lines.
    ui_->btnSaveKLtoFile->setEnabled(value && !ui_->mmo_KLEN->document()->isEmpty());
    ui_->btnSaveKLtoFileNew->setEnabled(value && !ui_->mmo_KLENnew->document()->isEmpty());
}

void TKA21JournalPage::chbxKLrangeBynumClick()
{
    const bool byNumber = ui_->chbxKLrangeBynum->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lbFromNo, ui_->lbToNo, ui_->edKLfromNo, ui_->edKLtoNo})
        w->setEnabled(byNumber);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dtpEJstartDate_new, ui_->dtpEJstartTime_new,
                                                      ui_->dtpEJendDate_new, ui_->dtpEJendTime_new})
        w->setEnabled(!byNumber);
}

// Lines go into the memo as they arrive, a chunk at a time.
TKA21_JournalSink TKA21JournalPage::sinkFor(QPlainTextEdit* memo)
{
    return {[this, memo] {
                pending_.clear();
                memo->clear();
                lines_[memo].clear();
                memo_ = memo;
            },
            [this, memo](const QString& line) {
                pending_ << line;
                lines_[memo] << line;
            }};
}

void TKA21JournalPage::flushLines()
{
    if (pending_.isEmpty())
        return;
    if (memo_)
        appendMemoLines(memo_, pending_);
    pending_.clear();
}

void TKA21JournalPage::btnGetKLENClick()
{
    TKA21_JournalRequest r;
    r.start = QDateTime(ui_->dtpKLstartDate->date(), ui_->dtpKLstartTime->time());
    r.end = QDateTime(ui_->dtpKLtoDate->date(), ui_->dtpKLtoTime->time());
    if (!logic_.btnGetKLENClick(r, sinkFor(ui_->mmo_KLEN)) && r.end <= r.start)
        ui_->dtpKLtoDate->setFocus();
    flushLines();
}

void TKA21JournalPage::btnGetKLENnewClick()
{
    TKA21_JournalRequest r;
    r.start = QDateTime(ui_->dtpEJstartDate_new->date(), ui_->dtpEJstartTime_new->time());
    r.end = QDateTime(ui_->dtpEJendDate_new->date(), ui_->dtpEJendTime_new->time());
    r.cbxKLdocType = std::max(0, ui_->cbxKLdocType->currentIndex());
    r.chbxKLrangeBynum = ui_->chbxKLrangeBynum->isChecked();
    r.edKLfromNo = ui_->edKLfromNo->text();
    r.edKLtoNo = ui_->edKLtoNo->text();
    if (!logic_.btnGetKLENnewClick(r, sinkFor(ui_->mmo_KLENnew)) && !r.chbxKLrangeBynum && r.end <= r.start)
        ui_->dtpEJendDate_new->setFocus();
    flushLines();
}

void TKA21JournalPage::save(QPlainTextEdit* memo)
{
    const QString file = QFileDialog::getSaveFileName(this, QString(), QStringLiteral(".txt"), QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    QString error;
    if (!TKA21_Journal::saveLines(file, lines_[memo], error))
        tool_.messages().alert(error);
}
