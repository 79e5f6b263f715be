#pragma once
// A page that is its .ui file and a table of buttons, each running one operation of
// the page's logic; pages with more to do derive from it.
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonLogic.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QAbstractButton>
#include <functional>
#include <initializer_list>
#include <utility>

template <class Ui, class L>
class TQuillonUiPage : public TQuillonPage {
public:
    using Action = std::pair<const char*, std::function<void(L&)>>;

    TQuillonUiPage(Tfm_Quillon& tool, std::initializer_list<Action> actions) : TQuillonPage(tool)
    {
        ui.setupUi(this);
        L& logic = context().template logic<L>();
        for (const Action& a : actions)
            if (auto* button = findChild<QAbstractButton*>(QLatin1String(a.first)))
                onClick(button, [&logic, op = a.second] { op(logic); });
    }

protected:
    L& logic() const { return context().template logic<L>(); }
    Ui ui;
};
