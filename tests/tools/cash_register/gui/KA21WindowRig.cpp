#include "tests/tools/cash_register/gui/KA21WindowRig.h"

#include "tools/gui/TDeviceTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ka21gui {

KA21WindowTest::KA21WindowTest()
    : answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    install_DeviceTools();
    sim.setDeviceName("KA-21");
    device = std::make_unique<sim::SimCashRegisterSide>(sim);
    EXPECT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
}

KA21WindowTest::~KA21WindowTest()
{
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
    device.reset();
}

void KA21WindowTest::open()
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    sdm = std::make_unique<Tsdm>(*dm);
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    window->resize(1100, 760);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QComboBox*>(QStringLiteral("cbx_StartPageAfterFDConnect"))->setCurrentIndex(1);
}

void KA21WindowTest::connectDevice()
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

Tfm_Tallion_KA21* KA21WindowTest::tool() const
{
    return window ? dynamic_cast<Tfm_Tallion_KA21*>(window->deviceTool(TDeviceTool::Tallion_KA21)) : nullptr;
}

QList<QByteArray> KA21WindowTest::requests() const
{
    QList<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QByteArray::number(r.cmd) + ':' + r.data;
    return out;
}

} // namespace ka21gui
