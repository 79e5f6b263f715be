#pragma once
// The tool's pages against a simulated KA-21 whose settings tables are seeded, or
// against an older KA-21 KL: the page logic on one exchange, requests in the log.
#include "shell/DeviceModels.h"
#include "tests/sim/SimRegisterDataSide.h"
#include "tests/tools/cash_register/rig/CrRig.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QStringList>
#include <memory>

namespace ka21test {

using crtest::cp1251;

class PagesTest : public crtest::CashRegisterTest {
protected:
    PagesTest();
    ~PagesTest() override;

    // The newer KA-21 (NewDevice) with the seeded tables.
    void connectNew();
    // An older model bound by its row of the supported-device table: "KA-21 KL" (42) unless told.
    void connectOld(int globalIndex = 42, TDEVICE_MODEL model = dm_KL_KA21);

    // The data of every request of that command, in order, as text (Windows-1251 decoded).
    QStringList sentText(std::uint16_t cmd) const;
    QByteArrayList sentBytes(std::uint16_t cmd) const { return crtest::sent(simulator, cmd); }
    // Stored fields of a table row as text.
    QString rowText(int table, int row);

    std::unique_ptr<sim::SimRegisterDataSide> data;
    std::unique_ptr<TKA21Context> context;
    TKA21Access* x = nullptr; // the context's
    TLongWork& work() { return context->work; }
};

} // namespace ka21test
