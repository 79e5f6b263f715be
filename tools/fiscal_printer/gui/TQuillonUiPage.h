#pragma once
// A typed page: its .ui file, the logic L its buttons run, and a table of its buttons
// (the Ui's own members) with the operation each runs. The page class copies its
// controls into its data and back (toData, fromData).
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonLogic.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QAbstractButton>
#include <initializer_list>
#include <utility>

template <class Ui, class L>
class TQuillonUiPage : public TQuillonPage {
public:
    explicit TQuillonUiPage(Tfm_Quillon& tool) : TQuillonPage(tool) { ui.setupUi(this); }


protected:
    using Action = std::pair<QAbstractButton*, void (L::*)()>;

    // Each button runs its operation of the page's logic.
    void onClicks(std::initializer_list<Action> actions)
    {
        L& l = logic();
        for (const auto& [button, op] : actions)
            onClick(button, [&l, op] { (l.*op)(); });
    }
    L& logic() const { return context().template logic<L>(); }
    Ui ui;
};
