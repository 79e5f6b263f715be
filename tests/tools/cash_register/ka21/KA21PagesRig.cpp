#include "tests/tools/cash_register/ka21/KA21PagesRig.h"

#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "support/TSingleByteCodePage.h"

namespace ka21test {

PagesTest::PagesTest()
{
    data = std::make_unique<sim::SimRegisterDataSide>(simulator, *device);
    data->seed();
}

PagesTest::~PagesTest()
{
    x = nullptr;
    context.reset();
    dm.reset();
    simulator.stop();
    data.reset();
}

void PagesTest::connectNew()
{
    connect();
    if (!dm)
        return;
    dm->misc_().set_SleepStep([](int) {});
    context = std::make_unique<TKA21Context>(*dm, messages);
    x = &context->access;
    x->NewDevice = true;
}

void PagesTest::connectOld(int globalIndex, TDEVICE_MODEL model)
{
    connect();
    if (!dm)
        return;
    dm->settings().GlobalIndex = globalIndex;
    dm->settings().Model = model;
    ASSERT_TRUE(dm->SetFCore_ByGlobalIndex());
    dm->close_Connection();
    ASSERT_EQ(dm->open_ThisConnection(), 0);
    dm->settings().Connected.toDevice = true; // connected, as the window's connect leaves it
    dm->misc_().set_SleepStep([](int) {});
    simulator.clearRequests();
    context = std::make_unique<TKA21Context>(*dm, messages);
    x = &context->access;
}

QStringList PagesTest::sentText(std::uint16_t cmd) const
{
    QStringList out;
    for (const QByteArray& b : sentBytes(cmd))
        out << TSingleByteCodePage::find(1251)->decode(b);
    return out;
}

QString PagesTest::rowText(int table, int row)
{
    const std::optional<QByteArray> r = data->tables().row(table, row);
    return r ? TSingleByteCodePage::find(1251)->decode(*r) : QString();
}

} // namespace ka21test
