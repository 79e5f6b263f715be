#include "tools/fiscal_printer/gui/TQuillonRemotePage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QLabel>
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
    r.runner = [this](const std::function<void()>& tick) { run(tick); };
    r.enable_PageTree = [this](bool on) {
        if (tool_.jtrv_Quillon)
            tool_.jtrv_Quillon->setEnabled(on);
    };
    r.onColour = [this](const QString& label, TQuillonRemote::TColour colour) {
        if (auto* l = findChild<QLabel*>(label))
            l->setStyleSheet(QStringLiteral("color: ") + QLatin1String(cssColour(colour)));
    };
}

TQuillonRemotePage::~TQuillonRemotePage()
{
    // The logic outlives the page while an operation holds the context: no tick
    // reaches the freed page.
    TQuillonRemote& r = logic();
    r.pollTimer().setEnabled(false);
    r.countdownTimer().setEnabled(false);
    r.runner = nullptr;
    r.enable_PageTree = nullptr;
    r.onColour = nullptr;
}
