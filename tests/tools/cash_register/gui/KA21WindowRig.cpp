#include "tests/tools/cash_register/gui/KA21WindowRig.h"

namespace ka21gui {

KA21WindowTest::KA21WindowTest() : ToolWindowTest(TDeviceTool::Tallion_KA21)
{
    sim.setDeviceName("KA-21");
    device = std::make_unique<sim::SimCashRegisterSide>(sim);
    startTcp();
}

KA21WindowTest::~KA21WindowTest()
{
    shutDown();
}

} // namespace ka21gui
