#pragma once
// The main window with the tools installed, connected to a simulated "KA-21"
// register that keeps what the tool writes (tests/tools/common/rig).
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include <QString>

#include <memory>

namespace ka21gui {

// An items file of PLU 1..count, in the columns of the tool's export; false when it
// could not be written.
bool writeItemsCsv(const QString& path, int count);

class KA21WindowTest : public tooltest::ToolWindowTest<Tfm_Tallion_KA21> {
protected:
    KA21WindowTest();
    ~KA21WindowTest() override;

    std::unique_ptr<sim::SimCashRegisterSide> device;
};

} // namespace ka21gui
