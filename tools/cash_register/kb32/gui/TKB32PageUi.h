#pragma once
// A page built from its Qt Designer form that keeps the form's typed controls, so the
// code behind a page reaches its controls as members instead of looking them up by name.
#include <QWidget>

template <typename Ui>
class TKB32UiPage : public QWidget {
public:
    explicit TKB32UiPage(QWidget* parent) : QWidget(parent) { ui.setupUi(this); }
    Ui ui;
};

// The typed controls of a page made by makeKB32Page from the form Ui.
template <typename Ui>
Ui& kb32Ui(QWidget* page)
{
    auto* typed = dynamic_cast<TKB32UiPage<Ui>*>(page);
    if (!typed)
        qFatal("The X-series page %s is not built from the form asked for", qPrintable(page ? page->objectName() : QString()));
    return typed->ui;
}
