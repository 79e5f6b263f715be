#include "tests/tools/fiscal_printer/FpRig.h"

namespace fptest {

FpTest::FpTest() : boxes_([](const TMessageBoxRequest& r) { return r.defaultButton; })
{
    sim.setDeviceName("KC-49");
    printer = std::make_unique<sim::SimFiscalPrinterSide>(sim);
    EXPECT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
    connectAs(dm_KC49);
}

void FpTest::connectAs(TDEVICE_MODEL model)
{
    context.reset();
    sdm.reset();
    dm.reset();
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    dm->settings().TransportProtocol = ct_TCPIP;
    dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
    dm->settings().TCP.port = sim.port();
    dm->settings().Model = model;
    EXPECT_EQ(dm->connect_And_Recognize(), 0);
    EXPECT_EQ(dm->settings().Model, model);
    dm->fCore().delimitersList = QStringList{QStringLiteral(",")};
    sdm = std::make_unique<Tsdm>(*dm);
    sdm->set_MainWindowExists(true);
    context = std::make_unique<TQuillonContext>(*dm, *sdm, messages);
    sim.clearRequests();
}

FpTest::~FpTest()
{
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
