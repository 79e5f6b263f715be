#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

namespace fpgui {

QuillonWindowTest::QuillonWindowTest() : ToolWindowTest(TDeviceTool::Quillon)
{
    sim.setDeviceName("KC-49");
    printer = std::make_unique<sim::SimFiscalPrinterSide>(sim);
    startTcp();
}

QuillonWindowTest::~QuillonWindowTest()
{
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

QStringList QuillonWindowTest::sent() const
{
    QStringList out;
    for (const QByteArray& r : requests())
        out << sim::SimFiscalPrinterSide::text(r);
    return out;
}

} // namespace fpgui
