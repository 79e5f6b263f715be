// The tool's layout at the main window's design size (1000 x 700) and at 800 x 600:
// showing every page leaves the window's size alone, at the design size no page needs
// a scroll bar and no tree caption is cut, at 800 x 600 a page scrolls (down or
// sideways) only when it cannot fit, and a picture of every page at both sizes in
// <build>/tests/tools/fiscal_printer/gui/screenshots/.
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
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
