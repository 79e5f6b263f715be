#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QCoreApplication>
#include <QRegularExpressionValidator>

TQuillonJournalPage::TQuillonJournalPage(Tfm_Quillon& tool)
    : TQuillonUiPage(tool, {{"btn_DeleteKLEN", [](TQuillonJournal& j) { j.btn_DeleteKLENClick(); }}})
{
    for (QLineEdit* e : {ui.ed_119R_ZNUM, ui.ed_119R_D1, ui.ed_119R_D2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    TQuillonJournal& j = logic();
    // SD_, the frame's text-file save dialog.
    j.chooseSaveFile = [this] { return tool_.saveTextFile(this); };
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
    // btn_STOP_THIS_1 is the frame's: it sets fSTOP_THIS while the reading runs.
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
