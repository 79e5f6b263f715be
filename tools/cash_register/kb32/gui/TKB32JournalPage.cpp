#include "tools/cash_register/kb32/gui/TKB32JournalPage.h"

#include "tools/cash_register/TLineBatcher.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/common/gui/TMemoLines.h"
#include "tools/common/gui/TToolGauge.h"

#include "ui_jvpg_Sub_11_KLEN.h"

TKB32JournalPage::TKB32JournalPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_11_KLEN>(page))
{
    ui_.mmo_KLEN->setReadOnly(true);
    fillScrollBarsBackground(ui_.mmo_KLEN);
    keepRoomWhenHidden(ui_.pbKLEN); // the journal below stays where it is
    followWork(ui_.pbKLEN, tool_.work(), {.onlyWhileRunning = true});
    // The stop is no operation of its own: it asks the running reading to stop, never refused.
    followWork(ui_.bbtnStopKLdate, tool_.work());
    ui_.bbtnSaveKLtoFile->setEnabled(false);
    onClick(ui_.bbtnGetKLEN, [this] { readJournal(); });
    connect(ui_.chbxKLrangeBynum, &QCheckBox::toggled, this, [this](bool on) { rangeByNumber(on); });
    onClick(ui_.bbtnSaveKLtoFile, [this] { saveJournal(); });
}

void TKB32JournalPage::readJournal()
{
    QPlainTextEdit* memo = ui_.mmo_KLEN;
    // The lines go into the memo in chunks, as often as the long work shows its rows: each
    // append lays out and repaints the memo, which would cost more than the line at every pump.
    TLineBatcher batcher([memo](const QStringList& lines) { appendMemoLines(memo, lines); }, int(TLongWork::kShowMs));
    TKB32JournalSink sink;
    sink.clear = [this, memo, &batcher] {
        batcher.clear();
        memo->clear();
        lines_.clear();
    };
    sink.add = [this, &batcher](const QString& line) {
        lines_ << line;
        batcher.add(line);
    };
    logic_.reports.bbtnGetKLENClick(ui_.chbxKLrangeBynum->isChecked(), ui_.edKLfromNo->text(), ui_.edKLtoNo->text(),
                                    QDateTime(ui_.dtpKLstartDate->date(), ui_.dtpKLstartTime->time()),
                                    QDateTime(ui_.dtpKLtoDate->date(), ui_.dtpKLtoTime->time()),
                                    ui_.cbxKLdocType->currentIndex(), sink);
    batcher.flush();
    ui_.bbtnSaveKLtoFile->setEnabled(!memo->document()->isEmpty());
}

void TKB32JournalPage::rangeByNumber(bool on)
{
    for (QWidget* number : std::initializer_list<QWidget*>{ui_.lbFromNo, ui_.lbToNo, ui_.edKLfromNo, ui_.edKLtoNo})
        number->setEnabled(on);
    for (QWidget* time : std::initializer_list<QWidget*>{ui_.dtpKLstartDate, ui_.dtpKLstartTime, ui_.dtpKLtoDate,
                                                         ui_.dtpKLtoTime})
        time->setEnabled(!on);
}

void TKB32JournalPage::saveJournal()
{
    const QString file = fileToSave(QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    QString error;
    if (!TKB32Reports::saveJournal(file, lines_, error))
        tool_.messages().alert(error);
}
