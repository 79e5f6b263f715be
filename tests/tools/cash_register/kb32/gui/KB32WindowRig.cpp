#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"

#include "tools/gui/TDeviceTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kb32gui {

KB32WindowTest::KB32WindowTest()
    : answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    install_DeviceTools();
}

KB32WindowTest::~KB32WindowTest()
{
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
    device.reset();
}

void KB32WindowTest::connectTo(const QByteArray& deviceName)
{
    device = std::make_unique<sim::SimVariablesSide>(sim, deviceName);
    ASSERT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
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
    window->findChild<QComboBox*>(QStringLiteral("cbx_CommunicationType"))->setCurrentIndex(1);
    auto* ip = window->findChild<QLineEdit*>(QStringLiteral("ed_IPADR"));
    ip->clear();
    QTest::keyClicks(ip, QStringLiteral("127.0.0.1"));
    auto* port = window->findChild<QLineEdit*>(QStringLiteral("ed_IPPORT"));
    port->clear();
    QTest::keyClicks(port, QString::number(sim.port()));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
}

TfmKB32* KB32WindowTest::tool() const
{
    return window ? dynamic_cast<TfmKB32*>(window->deviceTool(TDeviceTool::KB32)) : nullptr;
}

QList<QByteArray> KB32WindowTest::requests() const
{
    QList<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QByteArray::number(r.cmd) + ':' + r.data;
    return out;
}

} // namespace kb32gui
