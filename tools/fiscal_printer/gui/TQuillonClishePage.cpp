#include "tools/fiscal_printer/gui/TQuillonClishePage.h"

#include "tools/fiscal_printer/TQuillonDateTime.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

TQuillonClishePage::TQuillonClishePage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& hf = context().logic<TQuillonHeaderFooter>();
    auto& dt = context().logic<TQuillonDateTime>();
    onClick(ui.btn_GetClishe, [&hf] { hf.btn_GetClisheClick(); });
    onClick(ui.btn__SET_HFP, [&hf] { hf.write_HeaderFooter(); });
    onClick(ui.btn_SAVE_KLISHE, [this, &hf] {
        const QString file = tool_.saveTextFile(this);
        if (!file.isEmpty())
            hf.save_ToFile(file);
    });
    onClick(ui.btn_LOAD_KLISHE, [this, &hf] {
        // A cancelled dialog leaves the memos as they are; a chosen file replaces both.
        const QString file = tool_.openTextFile(this);
        if (!file.isEmpty())
            hf.load_FromFile(file);
    });
    onClick(ui.bbtn_PC_TIME_BUL, [&dt] { dt.bbtn_PC_TIME_BULClick(); });
    onClick(ui.bbtn_GET_DATE_BUL, [&dt] { dt.read_DateTime(); });
    onClick(ui.bbtn_SET_DATE_BUL, [&dt] { dt.write_DateTime(); });
    toData();
}

void TQuillonClishePage::toData()
{
    TQuillonClisheData& d = context().clishe;
    d.header = ui.mem_Header_BUL->toPlainText();
    d.footer = ui.mem_Foother_BUL->toPlainText();
    d.date = ui.dtp_BUL_DATE->date();
    d.time = ui.dtp_BUL_TIME->time();
    shown_ = d;
}

void TQuillonClishePage::fromData()
{
    const TQuillonClisheData& d = context().clishe;
    if (d == shown_)
        return;
    if (d.header != shown_.header)
        ui.mem_Header_BUL->setPlainText(d.header);
    if (d.footer != shown_.footer)
        ui.mem_Foother_BUL->setPlainText(d.footer);
    if (d.date != shown_.date)
        ui.dtp_BUL_DATE->setDate(d.date);
    if (d.time != shown_.time)
        ui.dtp_BUL_TIME->setTime(d.time);
    shown_ = d;
}

void TQuillonClishePage::refresh(bool read)
{
    if (!read)
        return;
    auto& hf = context().logic<TQuillonHeaderFooter>();
    auto& dt = context().logic<TQuillonDateTime>();
    try {
        // A link that failed ends the reading there (one alert); a refused line does not.
        if ((hf.read_Header() || !context().link.stopped) && (hf.read_Footer() || !context().link.stopped))
            dt.read_DateTime();
    } catch (...) {
        put_MemoCaretsAtStart();
        throw;
    }
    put_MemoCaretsAtStart();
}

void TQuillonClishePage::put_MemoCaretsAtStart()
{
    fromData();
    for (QPlainTextEdit* m : {ui.mem_Header_BUL, ui.mem_Foother_BUL})
        if (m->textCursor().position() != 0 || m->textCursor().hasSelection())
            m->moveCursor(QTextCursor::Start);
}
