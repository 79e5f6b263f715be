#pragma once
// The main window with the tools installed, connected to a simulated "KC-49" that
// keeps what the tool writes (tests/tools/common/rig).
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <memory>

namespace fpgui {

class QuillonWindowTest : public tooltest::ToolWindowTest<Tfm_Quillon> {
protected:
    QuillonWindowTest();
    ~QuillonWindowTest() override;

    // Creates the modules and the window; the pages read only on F5.
    void open();
    // The requests as "cmd:text" (the data decoded from code page 1251).
    QStringList sent() const;

    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
};

} // namespace fpgui
