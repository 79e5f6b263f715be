/*
 * Connects the tool window under test to a simulated device.
 */
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"

namespace kb32gui {

KB32WindowTest::KB32WindowTest() : ToolWindowTest(TDeviceTool::KB32)
{
}

KB32WindowTest::~KB32WindowTest()
{
    // Members are destroyed after this body, so `device` still exists during the shutdown.
    shutDown();
}

void KB32WindowTest::connectTo(const QByteArray& deviceName)
{
    device = std::make_unique<sim::SimVariablesSide>(sim, deviceName);
    ASSERT_NO_FATAL_FAILURE(startTcp());
    ASSERT_NO_FATAL_FAILURE(open());
    connectDevice();
}

} // namespace kb32gui
