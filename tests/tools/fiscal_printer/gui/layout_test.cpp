// The tool's layout at the main window's design size (1000 x 700) and at 800 x 600:
// showing every page leaves the window's size alone, at the design size no page needs
// a scroll bar and no tree caption is cut, at 800 x 600 a page scrolls (down or
// sideways) only when it cannot fit, and a picture of every page at both sizes in
// <build>/tests/tools/fiscal_printer/gui/screenshots/; at both sizes a long work started
// by its button leaves the page where it stood and the focus on the button.
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace fpgui;

namespace {

// The right edge of a tree item's caption as the view lays it out (its icon, margins
// and text after the indentation of its depth).
int captionRight(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QRect r = tree->visualItemRect(item);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = item->text(0);
    const int icon = tree->iconSize().isValid() ? tree->iconSize().width()
                                                : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    option.decorationSize = QSize(icon, icon);
    return r.left() + tree->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), tree).width();
}

} // namespace

TEST_F(QuillonWindowTest, EveryPageFitsTheWindowAtItsDesignSize)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    for (const QSize size : {QSize(1000, 700), QSize(800, 600)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const bool design = size == QSize(1000, 700);
        forEachPage(QStringLiteral("_%1x%2").arg(size.width()).arg(size.height()),
                    [&](const char* page, const QString& file) {
                        EXPECT_EQ(window->size(), size) << page;
                        EXPECT_TRUE(tooltest::scrollsOnlyWhenItMust(*t));
                        if (design) {
                            EXPECT_FALSE(t->scroller()->horizontalScrollBar()->isVisible()) << page;
                            EXPECT_FALSE(t->scroller()->verticalScrollBar()->isVisible()) << page;
                            // Every button shows its whole caption.
                            for (QAbstractButton* b : t->page(QLatin1String(page))->findChildren<QAbstractButton*>()) {
                                if (b->isVisibleTo(t) && !b->text().isEmpty()) {
                                    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8)
                                        << page << " " << b->objectName().toStdString();
                                }
                            }
                        }
                        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
                    });
        if (design) {
            QTreeWidget* tree = t->jtrv_Quillon;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                EXPECT_LE(captionRight(tree, *it), tree->viewport()->width()) << (*it)->text(0).toStdString();
        }
    }
}

namespace {

class QuillonWorkAtSize : public QuillonWindowTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        window->resize(GetParam());
        QCoreApplication::processEvents();
    }
};

} // namespace

// "Зареди от принтер" of "Графично лого": the rows read while the page stays put.
TEST_P(QuillonWorkAtSize, TheLogoReadLeavesThePageWhereItStoodAndTheFocusOnItsButton)
{
    show("jvpg_04_Logo");
    expectClickKeepsThePageAndTheFocus(child<QPushButton>("bbtn_BUL_73H"));
    EXPECT_GE(sent().filter(QStringLiteral("115:R")).size(), 96);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuillonWorkAtSize, ::testing::Values(QSize(1000, 700), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
