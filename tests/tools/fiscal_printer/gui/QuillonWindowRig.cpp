/*
 * Runs the tool's window against a simulated printer over TCP. The constructor prepares the
 * simulator before the link starts, open() then creates the window, and show() leaves the records
 * empty, so that a test sees just what its own click() causes.
 */
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace fpgui {

QuillonWindowTest::QuillonWindowTest() : ToolWindowTest(TDeviceTool::Quillon)
{
    sim.setDeviceName("KC-49");
    printer = std::make_unique<sim::SimFiscalPrinterSide>(sim);
    startTcp();
}

QuillonWindowTest::~QuillonWindowTest()
{
    // Done here, while the simulated printer still exists: members are destroyed after this body.
    shutDown();
}

void QuillonWindowTest::open()
{
    ToolWindowRig::open([](Tdm& dm) {
        TTallionSett& t = dm.settings().Tallion;
        t.a_autoRefresh_ClicheTab = t.a_autoRefresh_VATTab = t.a_autoRefresh_FiscalTab = t.a_autoRefresh_ParamsTab =
            false;
    });
}

void QuillonWindowTest::forEachPage(const QString& suffix,
                                     const std::function<void(const char* page, const QString& picture)>& check)
{
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const TQuillonPageRow& row : quillonPages()) {
        // With signals blocked, the page change doesn't start the page's reaction, which could
        // send requests.
        t->jvpl_RootQuillon->blockSignals(true);
        t->jvpl_RootQuillon->setCurrentWidget(t->page(QLatin1String(row.name)));
        t->jvpl_RootQuillon->blockSignals(false);
        // Lets the page be laid out and painted before it is handed over.
        QCoreApplication::processEvents();
        check(row.name, folder + QStringLiteral("fp_") + QLatin1String(row.name) + suffix + QStringLiteral(".png"));
    }
}

QStringList QuillonWindowTest::sent() const
{
    QStringList out;
    for (const QByteArray& r : requests())
        out << sim::SimFiscalPrinterSide::text(r);
    return out;
}

void QuillonWindowTest::show(const char* page)
{
    tool()->show_Page(QLatin1String(page));
    QCoreApplication::processEvents();
    // Cleared last, since showing the page may itself send requests or open boxes.
    sim.clearRequests();
    boxes.clear();
}

void QuillonWindowTest::click(const char* button)
{
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
}

} // namespace fpgui
