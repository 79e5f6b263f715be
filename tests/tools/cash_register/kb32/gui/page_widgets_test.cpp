// The controls the X-series frame switches, taken from each page's typed form: every
// page's action controls, the 17 read buttons, the date pickers.
#include "tools/cash_register/kb32/TKB32Frame.h"
#include "tools/cash_register/kb32/gui/TKB32PageWidgets.h"
#include "tools/cash_register/kb32/gui/TKB32Pages.h"

#include <QDateTimeEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(KB32PageWidgets, EachPageGivesItsOwnControlsReadButtonAndDates)
{
    QWidget parent;
    QStringList readButtons, dates;
    int pagesWithControls = 0;
    for (const char* name : kb32Pages()) {
        SCOPED_TRACE(name);
        QWidget* page = makeKB32Page(name, &parent);
        ASSERT_NE(page, nullptr);
        const QString pageName = QLatin1String(name);
        const QList<QWidget*> controls = kb32PageControls(pageName, page);
        pagesWithControls += controls.isEmpty() ? 0 : 1;
        for (QWidget* c : controls) {
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(page->isAncestorOf(c)) << c->objectName().toStdString();
        }
        if (QWidget* b = kb32ReadButton(pageName, page)) {
            EXPECT_TRUE(controls.contains(b));
            readButtons << b->objectName();
        }
        for (QDateTimeEdit* e : kb32DateEdits(pageName, page)) {
            EXPECT_TRUE(page->isAncestorOf(e));
            dates << e->objectName();
        }
    }
    EXPECT_EQ(pagesWithControls, 25);
    EXPECT_EQ(readButtons.size(), 17);
    EXPECT_TRUE(readButtons.contains(QStringLiteral("btnReadPPad")));
    EXPECT_EQ(dates.size(), 9);

    // Told apart without regard to case; a page without controls, or none at all, gives none.
    QWidget* clients = makeKB32Page("jvpg_Sub_27_Clients", &parent);
    EXPECT_EQ(kb32PageControls(QStringLiteral("jvpg_sub_27_clients"), clients).size(), 7);
    EXPECT_TRUE(kb32PageControls(QStringLiteral("jvpg_None"), makeKB32Page("jvpg_None", &parent)).isEmpty());
    EXPECT_TRUE(kb32PageControls(QStringLiteral("jvpg_Sub_27_Clients"), nullptr).isEmpty());
}

} // namespace
