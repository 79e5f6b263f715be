#pragma once
// The main window with the tools installed, connected to a simulated X-series
// device (the variables side: device variables, items, clients;
// tests/tools/common/rig).
#include "tests/sim/SimVariablesSide.h"
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include <QByteArray>

#include <memory>

namespace kb32gui {

class KB32WindowTest : public tooltest::ToolWindowTest<TfmKB32> {
protected:
    KB32WindowTest();
    ~KB32WindowTest() override;

    // Creates the modules and the window, connects to a device of that name.
    void connectTo(const QByteArray& deviceName);

    std::unique_ptr<sim::SimVariablesSide> device;
};

} // namespace kb32gui
