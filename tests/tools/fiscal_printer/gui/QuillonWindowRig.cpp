#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/gui/TDeviceTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fpgui {

QuillonWindowTest::QuillonWindowTest()
    : answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    install_DeviceTools();
    sim.setDeviceName("KC-49");
    printer = std::make_unique<sim::SimFiscalPrinterSide>(sim);
    EXPECT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
}

QuillonWindowTest::~QuillonWindowTest()
{
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
    printer.reset();
}

void QuillonWindowTest::open()
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    sdm = std::make_unique<Tsdm>(*dm);
    TTallionSett& t = dm->settings().Tallion; // the pages read only on F5
    t.a_autoRefresh_ClicheTab = t.a_autoRefresh_VATTab = t.a_autoRefresh_FiscalTab = t.a_autoRefresh_ParamsTab = false;
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    window->resize(1100, 760);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QComboBox*>(QStringLiteral("cbx_StartPageAfterFDConnect"))->setCurrentIndex(1);
}

void QuillonWindowTest::connectDevice()
{
    auto* type = window->findChild<QComboBox*>(QStringLiteral("cbx_CommunicationType"));
    type->setCurrentIndex(1);
    auto* ip = window->findChild<QLineEdit*>(QStringLiteral("ed_IPADR"));
    ip->clear();
    QTest::keyClicks(ip, QStringLiteral("127.0.0.1"));
    auto* port = window->findChild<QLineEdit*>(QStringLiteral("ed_IPPORT"));
    port->clear();
    QTest::keyClicks(port, QString::number(sim.port()));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
}

Tfm_Quillon* QuillonWindowTest::tool() const
{
    return window ? dynamic_cast<Tfm_Quillon*>(window->deviceTool(TDeviceTool::Quillon)) : nullptr;
}

QList<QByteArray> QuillonWindowTest::requests() const
{
    QList<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QByteArray::number(r.cmd) + ':' + r.data;
    return out;
}

} // namespace fpgui
