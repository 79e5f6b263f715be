#include "tools/fiscal_printer/gui/TQuillonRemotePage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

namespace {

const char* cssColour(TQuillonRemote::TColour colour)
{
    switch (colour) {
    case TQuillonRemote::TColour::green:
        return "green";
    case TQuillonRemote::TColour::blue:
        return "blue";
    case TQuillonRemote::TColour::maroon:
        return "maroon";
    case TQuillonRemote::TColour::red:
        return "red";
    case TQuillonRemote::TColour::black:
        return "black";
    case TQuillonRemote::TColour::none:
        break;
    }
    return "";
}

} // namespace

TQuillonRemotePage::TQuillonRemotePage(Tfm_Quillon& tool)
    : TQuillonUiPage(tool, {{"btn_RemooteServiceOn", [](TQuillonRemote& r) { r.btn_RemooteServiceOnClick(); }}})
{
    TQuillonRemote& r = logic();
    // The logic (and its timers) outlives the page while an operation holds the
    // tool's context: every hook checks that the page still lives.
    const QPointer<TQuillonRemotePage> self(this);
    r.runner = [self](const std::function<void()>& tick) {
        if (self)
            self->run(QStringLiteral("tmr_RemooteServiceTimer"), tick);
    };
    r.enable_PageTree = [self](bool on) {
        if (self && self->tool_.jtrv_Quillon)
            self->tool_.jtrv_Quillon->setEnabled(on);
    };
    r.onColour = [self](const QString& label, TQuillonRemote::TColour colour) {
        if (QLabel* l = self ? self->findChild<QLabel*>(label) : nullptr)
            l->setStyleSheet(QStringLiteral("color: ") + QLatin1String(cssColour(colour)));
    };
}
