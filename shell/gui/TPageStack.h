#pragma once
// A page stack measured by its current page alone. A plain stack is as large as its
// largest page, so showing the window measures every page, the hidden ones too (text
// by text, at start-up all of the settings pages). A page change makes the layouts
// ask again, so the window grows then if the page that comes up needs it.
#include <QStackedWidget>

class QScrollArea;

class TPageStack : public QStackedWidget {
public:
    explicit TPageStack(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height a page of wrapped texts takes at a width: the current page's.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Puts the stack into `area`, resized to the area's view. A scroll area measures its
    // widget through the widget's layout, and a stack's own layout answers for every page
    // (the largest size and height over all of them): the stack goes in on a holder whose
    // layout asks the stack, so the area scrolls only when the page shown does not fit.
    void putInto(QScrollArea* area);
};
