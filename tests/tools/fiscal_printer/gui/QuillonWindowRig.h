#pragma once
// The main window with the tools installed, connected to a simulated "KC-49" that
// keeps what the tool writes (tests/tools/common/rig).
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <functional>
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
    // Shows the page with its reaction, then forgets the requests and boxes so far.
    void show(const char* page);
    void click(const char* button);
    // Shows each page of the list in turn, without its reaction (also the one the tree
    // does not open), and hands it to `check` with its picture's file name.
    void forEachPage(const QString& suffix, const std::function<void(const char* page, const QString& picture)>& check);

    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
};

} // namespace fpgui
