/*
 * Builds and tears down the connection the tests run on. The constructor starts the simulator on a
 * pty or TCP and calls connectAs, which can be called again to bind another model to the same
 * simulator. Tests then read the simulator's log through requests, which starts empty after each
 * connect.
 */
#include "tests/tools/fiscal_printer/FpRig.h"

#include "core/links/TRS232Connector.h"

namespace fptest {

FpTest::FpTest(bool pty) : pty_(pty), boxes_([](const TMessageBoxRequest& r) { return r.defaultButton; })
{
    sim.setDeviceName("KC-49");
    printer = std::make_unique<sim::SimFiscalPrinterSide>(sim);
    EXPECT_TRUE(pty ? sim.startPty() : sim.startTcp()) << sim.errorString().toStdString();
    connectAs(dm_KC49);
}

void FpTest::connectAs(TDEVICE_MODEL model)
{
    // Released in reverse order of creation, as the context is built on sdm and dm, and sdm on dm.
    context.reset();
    sdm.reset();
    dm.reset();
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    if (pty_) {
        dm->settings().TransportProtocol = ct_RS232;
        dm->settings().RS232.BaudRate = 115200;
        dm->fCore().RS232().set_devicePath(sim.ptyPath());
        dm->fCore().RS232().set_setDTRToFalseInOpenComPort(false);
        dm->fCore().RS232().set_setRTSToFalseInOpenComPort(false);
    } else {
        dm->settings().TransportProtocol = ct_TCPIP;
        dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
        dm->settings().TCP.port = sim.port();
    }
    // Set before connecting; recognition must then leave the same model in place.
    dm->settings().Model = model;
    EXPECT_EQ(dm->connect_And_Recognize(), 0);
    EXPECT_EQ(dm->settings().Model, model);
    dm->fCore().delimitersList = QStringList{QStringLiteral(",")};
    sdm = std::make_unique<Tsdm>(*dm);
    sdm->set_MainWindowExists(true);
    context = std::make_unique<TQuillonContext>(*dm, *sdm, messages, work);
    sim.clearRequests();
}

FpTest::~FpTest()
{
    // The program's side goes first, while the simulator still runs; the printer side goes after
    // the stop.
    context.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
    printer.reset();
}

QStringList FpTest::requests() const
{
    QStringList out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QString::number(r.cmd) + QStringLiteral(":") + sim::SimFiscalPrinterSide::text(r.data);
    return out;
}

} // namespace fptest
