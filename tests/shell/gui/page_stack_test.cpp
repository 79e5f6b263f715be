#include "shell/gui/TPageStack.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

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

namespace {

// A page of a text wrapped to its width, at least `height` high.
QWidget* wrappedPage(int height)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(QStringLiteral("Автоматичният Z-отчет с нулиране се изпълнява, когато часовникът "
                                           "премине 23:59:59 в ден, в който е издаден фискален бон."));
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
    page->setMinimumHeight(height);
    return page;
}

// A scroll area holding a stack of a short page of wrapped text and a tall one, the
// short one current.
struct ScrolledStack {
    QScrollArea area;
    TPageStack* stack = new TPageStack;
    QWidget* shortPage = wrappedPage(100);
    QWidget* tallPage = wrappedPage(900);

    ScrolledStack()
    {
        stack->addWidget(shortPage);
        stack->addWidget(tallPage);
        stack->putInto(&area);
        area.resize(400, 300);
        area.show();
        QApplication::processEvents();
    }
};

} // namespace

// The stack answers for its page shown alone, so a scroll area scrolls only when that
// page does not fit, also after a page change made with the stack's signals blocked.
TEST(PageStack, AScrollAreaScrollsOnlyForThePageShown)
{
    ScrolledStack s;
    EXPECT_TRUE(s.stack->hasHeightForWidth());
    EXPECT_EQ(s.stack->heightForWidth(380), std::max(100, s.shortPage->heightForWidth(380)));
    EXPECT_FALSE(s.area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(s.area.horizontalScrollBar()->isVisible());

    s.stack->blockSignals(true);
    s.stack->setCurrentWidget(s.tallPage);
    s.stack->blockSignals(false);
    QApplication::processEvents();
    EXPECT_EQ(s.stack->heightForWidth(380), 900);
    EXPECT_TRUE(s.area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(s.area.horizontalScrollBar()->isVisible());

    s.stack->setCurrentWidget(s.shortPage);
    QApplication::processEvents();
    EXPECT_FALSE(s.area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(s.area.horizontalScrollBar()->isVisible());
}

TEST(PageStack, AnEmptyStackIsMeasuredAsAPlainOne)
{
    TPageStack empty;
    QStackedWidget plain;
    EXPECT_EQ(empty.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(empty.sizeHint(), plain.sizeHint());
}
