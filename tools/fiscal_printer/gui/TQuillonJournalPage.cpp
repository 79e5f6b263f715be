#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QPointer>
#include <QRegularExpressionValidator>

TQuillonJournalPage::TQuillonJournalPage(Tfm_Quillon& tool)
    : TQuillonUiPage(tool, {{"btn_DeleteKLEN", [](TQuillonJournal& j) { j.btn_DeleteKLENClick(); }}})
{
    for (QLineEdit* e : {ui.ed_119R_ZNUM, ui.ed_119R_D1, ui.ed_119R_D2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    TQuillonJournal& j = logic();
    // SD_, the frame's text-file save dialog.
    // The logic outlives the page while an operation holds the tool's context: every
    // hook checks that the page still lives.
    const QPointer<TQuillonJournalPage> self(this);
    j.chooseSaveFile = [self] { return self ? self->tool_.saveTextFile(self) : QString(); };
    // Appending keeps its cost per line whatever the view already holds.
    j.onLines = [self](const QStringList& lines) {
        if (self)
            self->ui.mem_KLEN->appendPlainText(lines.join(QLatin1Char('\n')));
    };
    j.onClear = [self] {
        if (self)
            self->ui.mem_KLEN->clear();
    };
    onClick(ui.btn_119R_DATES, [this, &j] {
        context().values.setIndex(QStringLiteral("pc_GET_KLEN"), ui.pc_GET_KLEN->currentIndex());
        j.read_Journal();
    });
    onClick(ui.btn_SAVE_KLEN, [&j] { j.btn_SAVE_KLENClick(); });
    // btn_STOP_THIS_1 is the frame's: it asks the running reading to stop.
}

void TQuillonJournalPage::setBusy(bool busy)
{
    // Everything but the stop button, which takes its click while the reading runs,
    // and the view, which may be scrolled meanwhile.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lb_119R_TYPE, ui.cbx_119R_TYPE, ui.pc_GET_KLEN,
                                                      ui.btn_119R_DATES, ui.btn_DeleteKLEN, ui.btn_SAVE_KLEN})
        w->setEnabled(!busy);
}
