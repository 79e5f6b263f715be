#include "tools/fiscal_printer/gui/TQuillonClishePage.h"

#include "tools/fiscal_printer/TQuillonDateTime.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

TQuillonClishePage::TQuillonClishePage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& hf = context().logic<TQuillonHeaderFooter>();
    auto& dt = context().logic<TQuillonDateTime>();
    TQuillonValues& v = context().values;
    onClick(ui.btn_GetClishe, [&hf] { hf.btn_GetClisheClick(); });
    onClick(ui.btn__SET_HFP, [&hf] { hf.write_HeaderFooter(); });
    onClick(ui.btn_SAVE_KLISHE, [this, &hf] {
        const QString file = tool_.saveTextFile(this);
        if (!file.isEmpty())
            hf.save_ToFile(file);
    });
    onClick(ui.btn_LOAD_KLISHE, [this, &hf] {
        hf.clear_Memos(); // before the dialog: a cancel leaves them empty
        repaint_Now();
        const QString file = tool_.openTextFile(this);
        if (!file.isEmpty())
            hf.load_FromFile(file);
    });
    auto button = [&v](const char* name, bool on) { v.setEnabled(QLatin1String(name), on); };
    onClick(ui.bbtn_PC_TIME_BUL, [&dt] { dt.bbtn_PC_TIME_BULClick(); });
    onClick(ui.bbtn_GET_DATE_BUL, [&dt, button, this] {
        button("bbtn_GET_DATE_BUL", false);
        repaint_Now();
        dt.read_DateTime();
        button("bbtn_GET_DATE_BUL", true);
    });
    onClick(ui.bbtn_SET_DATE_BUL, [&dt, button, this] {
        button("bbtn_SET_DATE_BUL", false);
        repaint_Now();
        dt.write_DateTime();
        button("bbtn_SET_DATE_BUL", true);
    });
}
