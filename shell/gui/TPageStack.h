#pragma once
// A page stack measured by its current page alone. A plain stack is as large as its
// largest page, so showing the window measures every page, the hidden ones too (text
// by text, at start-up all of the settings pages). A page change makes the layouts
// ask again, so the window grows then if the page that comes up needs it.
#include <QStackedWidget>

class TPageStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override
    {
        const QWidget* page = currentWidget();
        return page ? page->sizeHint().expandedTo(page->minimumSize()) : QStackedWidget::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const QWidget* page = currentWidget();
        return page ? page->minimumSizeHint().expandedTo(page->minimumSize()) : QStackedWidget::minimumSizeHint();
    }
};
