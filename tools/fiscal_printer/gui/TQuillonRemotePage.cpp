#include "tools/fiscal_printer/gui/TQuillonRemotePage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

namespace {

const char* cssColour(TQuillonColour colour)
{
    switch (colour) {
    case TQuillonColour::green:
        return "green";
    case TQuillonColour::blue:
        return "blue";
    case TQuillonColour::maroon:
        return "maroon";
    case TQuillonColour::red:
        return "red";
    case TQuillonColour::black:
        return "black";
    case TQuillonColour::none:
        break;
    }
    return "";
}

} // namespace

TQuillonRemotePage::TQuillonRemotePage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    TQuillonRemote& r = context().logic<TQuillonRemote>();
    onClick(ui.btn_RemooteServiceOn, [&r] { r.btn_RemooteServiceOnClick(); });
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
}

std::array<QLabel*, TQuillonRemoteData::LabelCount> TQuillonRemotePage::labels() const
{
    return {ui.lb_RemooteService, ui.lb_RemooteSessionSecs, ui.lb_RemoteCounter_01, ui.lb_RemoteCounter_02};
}

void TQuillonRemotePage::toData()
{
    // The colours stay as the logic set them: a label does not tell its colour back.
    TQuillonRemoteData& d = context().remote;
    const auto shown = labels();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        d.labels[i].text = shown[i]->text();
        d.labels[i].visible = !shown[i]->isHidden();
    }
    d.button = ui.btn_RemooteServiceOn->text();
    d.buttonEnabled = !ui.btn_RemooteServiceOn->testAttribute(Qt::WA_Disabled);
}

void TQuillonRemotePage::fromData()
{
    const TQuillonRemoteData& d = context().remote;
    const auto shown = labels();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QLabel* l = shown[i];
        const TQuillonRemoteData::Shown& s = d.labels[i];
        showText(l, s.text);
        if (s.colour != TQuillonColour::none) {
            const QString css = QStringLiteral("color: ") + QLatin1String(cssColour(s.colour));
            if (l->styleSheet() != css)
                l->setStyleSheet(css);
        }
        if (l->isHidden() == s.visible)
            l->setVisible(s.visible);
    }
    if (!d.button.isEmpty())
        showText(ui.btn_RemooteServiceOn, d.button);
    ui.btn_RemooteServiceOn->setEnabled(d.buttonEnabled);
}
