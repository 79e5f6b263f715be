#pragma once
// The main window with the tools installed, connected to a simulated "KA-21"
// register that keeps what the tool writes (tests/tools/common/rig).
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/sim/SimRegisterDataSide.h"
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ka21gui {

// An items file of PLU 1..count, in the columns of the tool's export; false when it
// could not be written.
bool writeItemsCsv(const QString& path, int count);

// The files the technician picks for the long works, in a folder of their own: an items
// file of PLU 1..itemCount, a name for a clients file and a white picture of the logo's
// size; `written` when the items file and the picture were.
struct KA21Files {
    explicit KA21Files(int itemCount);
    QTemporaryDir dir;
    QString items, clients, logo;
    bool written = false;
};

class KA21WindowTest : public tooltest::ToolWindowTest<Tfm_Tallion_KA21> {
protected:
    KA21WindowTest();
    ~KA21WindowTest() override;

    // Items 1..count ("Item n") and clients 1..count ("Firma n") in the register.
    void addItems(int count);
    void addClients(int count);

    std::unique_ptr<sim::SimCashRegisterSide> device;
};

// The register with its settings tables, reports, journal and cash seeded (the
// simulator's register data behind the items and clients).
class KA21SeededWindowTest : public KA21WindowTest {
protected:
    KA21SeededWindowTest();
    ~KA21SeededWindowTest() override;

    // The journal page's newer tab set to read the documents from..to by their numbers.
    void journalByNumber(int from, int to);

    std::unique_ptr<sim::SimRegisterDataSide> data;
};

} // namespace ka21gui
