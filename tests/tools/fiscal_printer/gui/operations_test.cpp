// The tool's operations in the main window: one at a time (F5, a page change and a
// second click during the journal reading are refused before they touch anything),
// the controls back only when the operation ends, one alert for a closed link, the
// date pickers limited to the years the printers keep, and a picture that cannot be
// read named in our words.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"
#include "tools/fiscal_printer/TQuillonLogo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace fpgui;

namespace {

class OperationsTest : public QuillonWindowTest {
protected:
    OperationsTest() { side.install(); }
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    void f5() { QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5); }

    sim::SimFiscalPrinterReports side{sim, printer.get()};
};

QTreeWidgetItem* nodeOf(QTreeWidget* tree, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

TEST_F(OperationsTest, DuringTheJournalReadingF5APageChangeAndASecondClickAreRefused)
{
    side.makeJournal(500, 4); // 2500 lines
    Tfm_Quillon* t = tool();
    t->show_Page(QStringLiteral("jvpg_09_KLEN_03"));
    child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(1);
    child<QLineEdit>("ed_119R_D1")->setText(QStringLiteral("1"));
    auto* memo = child<QPlainTextEdit>("mem_KLEN");
    auto* read = child<QPushButton>("btn_119R_DATES");
    auto* stop = child<QPushButton>("btn_STOP_THIS_1");
    auto* type = child<QComboBox>("cbx_119R_TYPE");
    sim.clearRequests();
    bool tried = false, readOff = false, typeOff = false, stopOn = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (tried || sim.requestCount() < 200) // a line a request: the memo takes them a few times a second
            return;
        tried = true;
        readOff = !read->isEnabled();
        typeOff = !type->isEnabled();
        stopOn = stop->isEnabled();
        f5();
        t->jtrv_Quillon->setCurrentItem(nodeOf(t->jtrv_Quillon, QStringLiteral("Дата и клише")));
        Q_EMIT read->clicked(false); // a click that reaches the button anyway
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    poll.start(1);
    QTest::mouseClick(read, Qt::LeftButton);
    poll.stop();
    ASSERT_TRUE(tried);
    EXPECT_TRUE(readOff);
    EXPECT_TRUE(typeOff);
    EXPECT_TRUE(stopOn);
    const QStringList s = sent();
    EXPECT_EQ(s.filter(QStringLiteral("119:R,")).size(), 1); // the second click sent nothing
    EXPECT_TRUE(s.filter(QStringLiteral("43:")).isEmpty()); // nor did F5 on the page shown
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_09_KLEN_03"));
    EXPECT_LT(memo->blockCount(), 2500);
    // Back only now.
    EXPECT_TRUE(read->isEnabled());
    EXPECT_TRUE(type->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
}

TEST_F(OperationsTest, F5WithTheLinkClosedShowsOneAlert)
{
    dm->close_Connection();
    boxes.clear();
    sim.clearRequests();
    f5();
    EXPECT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(OperationsTest, DatePickersTakeOnlyTheYearsThePrinterKeeps)
{
    for (const char* name : {"dtp_BUL_DATE", "dtp_32H_REPSTART", "dtp_119R_START_D11", "dtp_119PEND_D21"}) {
        auto* picker = child<QDateTimeEdit>(name);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->minimumDate(), QDate(2000, 1, 1)) << name;
        EXPECT_EQ(picker->maximumDate(), QDate(2099, 12, 31)) << name;
    }
    auto* date = child<QDateEdit>("dtp_BUL_DATE");
    date->setDate(QDate(1999, 12, 31));
    EXPECT_EQ(date->date(), QDate(2000, 1, 1));
}

TEST_F(OperationsTest, APictureThatCannotBeReadIsNamedInOurWords)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    tool()->show_Page(QStringLiteral("jvpg_04_Logo"));
    tool()->context().logic<TQuillonLogo>().chooseOpenPicture = [file] { return file; };
    boxes.clear();
    QTest::mouseClick(child<QPushButton>("bbtn_BUL_73H_2"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Картината не може да бъде прочетена: "))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("logo.png")));
    EXPECT_FALSE(boxes[0].contains(QStringLiteral("The picture cannot be read")));
}

TEST_F(OperationsTest, TheLogoReadShowsItsRowsAndProgressAtTheWindowsTurnsOnly)
{
    tool()->show_Page(QStringLiteral("jvpg_04_Logo"));
    auto* gauge = child<QProgressBar>("gau_");
    auto* picture = child<QLabel>("img_BUL_LOGO");
    int values = 0, paints = 0, showings = 0;
    QObject::connect(gauge, &QProgressBar::valueChanged, [&values] { ++values; });
    QObject::connect(&tool()->context().work, &TLongWork::showing, [&showings] { ++showings; });
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    picture->installEventFilter(&counter);
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("bbtn_BUL_73H"), Qt::LeftButton);
    EXPECT_GE(sent().filter(QStringLiteral("115:R")).size(), 96);
    // 96 rows: the gauge and the picture are told when the work shows what it has, not
    // per row.
    EXPECT_LE(values, showings + 1); // and at the end
    EXPECT_LE(paints, showings + 2); // and emptied first, and at the end
    EXPECT_EQ(gauge->value(), 0);
}
