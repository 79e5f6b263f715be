#include "shell/gui/TPageStack.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// A window with a stack of a small page and a large one, the small one current.
struct StackWindow {
    QWidget window;
    TPageStack* stack = new TPageStack;
    QWidget* small = new QWidget;
    QWidget* large = new QWidget;

    StackWindow()
    {
        small->setMinimumSize(100, 80);
        large->setMinimumSize(500, 400);
        stack->addWidget(small);
        stack->addWidget(large);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        window.resize(200, 150);
        window.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(PageStack, IsMeasuredByItsCurrentPageAlone)
{
    StackWindow w;
    EXPECT_EQ(w.stack->minimumSizeHint(), QSize(100, 80));
    EXPECT_EQ(w.window.size(), QSize(200, 150)); // the hidden large page asks for nothing
}

TEST(PageStack, TheWindowGrowsForALargerPageWhenItComesUp)
{
    StackWindow w;
    w.stack->setCurrentWidget(w.large);
    QApplication::processEvents();
    w.window.layout()->activate();
    EXPECT_EQ(w.stack->minimumSizeHint(), QSize(500, 400));
    EXPECT_GE(w.window.width(), 500);
    EXPECT_GE(w.window.height(), 400);
    EXPECT_GE(w.large->width(), 500);
    EXPECT_GE(w.large->height(), 400);
}

TEST(PageStack, AnEmptyStackIsMeasuredAsAPlainOne)
{
    TPageStack empty;
    QStackedWidget plain;
    EXPECT_EQ(empty.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(empty.sizeHint(), plain.sizeHint());
}
