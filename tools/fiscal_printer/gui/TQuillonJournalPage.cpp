#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"

#include "shell/gui/TfmMainForm.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QRegularExpressionValidator>

TQuillonJournalPage::TQuillonJournalPage(Tfm_Quillon& tool)
    : TQuillonUiPage(tool, {{"btn_DeleteKLEN", [](TQuillonJournal& j) { j.btn_DeleteKLENClick(); }}})
{
    for (QLineEdit* e : {ui.ed_119R_ZNUM, ui.ed_119R_D1, ui.ed_119R_D2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    TQuillonJournal& j = logic();
    // SD_: default extension "txt", text files, the main window as parent.
    j.chooseSaveFile = [this] {
        QFileDialog dialog(&tool_.mainForm(), QString(), QString(), QStringLiteral("Text files (*.txt)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    // Appending keeps its cost per line whatever the view already holds.
    j.onLine = [this](const QString& line) { ui.mem_KLEN->appendPlainText(line); };
    j.onClear = [this] { ui.mem_KLEN->clear(); };
    // Every pending event, so that a click on the stop button is taken.
    j.pump = [] { QCoreApplication::processEvents(); };
    onClick(ui.btn_119R_DATES, [this, &j] {
        context().values.setIndex(QStringLiteral("pc_GET_KLEN"), ui.pc_GET_KLEN->currentIndex());
        j.read_Journal();
    });
    onClick(ui.btn_SAVE_KLEN, [&j] { j.btn_SAVE_KLENClick(); });
    // Not an operation of its own: the click comes while the reading runs and is
    // honoured between two portions.
    connect(ui.btn_STOP_THIS_1, &QAbstractButton::clicked, this, [&j] { j.btn_STOP_THIS_1Click(); });
}

TQuillonJournalPage::~TQuillonJournalPage()
{
    // A reading still running in the tool's context must not reach the freed view.
    TQuillonJournal& j = logic();
    j.onLine = nullptr;
    j.onClear = nullptr;
    j.pump = nullptr;
    j.chooseSaveFile = nullptr;
}
