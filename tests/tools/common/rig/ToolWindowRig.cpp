#include "tests/tools/common/rig/ToolWindowRig.h"

#include "tools/gui/TDeviceTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace tooltest {

ToolWindowRig::ToolWindowRig(TDeviceTool kind)
    : kind_(kind), answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          captions << r.caption;
          if (!failingBox.isEmpty())
              throw std::runtime_error(std::exchange(failingBox, QString()).toStdString());
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    install_DeviceTools();
}

ToolWindowRig::~ToolWindowRig()
{
    shutDown();
}

void ToolWindowRig::shutDown()
{
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
}

void ToolWindowRig::startTcp()
{
    ASSERT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
}

void ToolWindowRig::open(const std::function<void(Tdm&)>& adjust)
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    sdm = std::make_unique<Tsdm>(*dm);
    if (adjust)
        adjust(*dm);
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    window->resize(1100, 760);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QComboBox*>(QStringLiteral("cbx_StartPageAfterFDConnect"))->setCurrentIndex(1);
}

void ToolWindowRig::connectDevice()
{
    window->findChild<QComboBox*>(QStringLiteral("cbx_CommunicationType"))->setCurrentIndex(1);
    auto* ip = window->findChild<QLineEdit*>(QStringLiteral("ed_IPADR"));
    ip->clear();
    QTest::keyClicks(ip, QStringLiteral("127.0.0.1"));
    auto* port = window->findChild<QLineEdit*>(QStringLiteral("ed_IPPORT"));
    port->clear();
    QTest::keyClicks(port, QString::number(sim.port()));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
}

TDeviceToolForm* ToolWindowRig::toolForm() const
{
    return window ? window->deviceTool(kind_) : nullptr;
}

QList<QByteArray> ToolWindowRig::requests() const
{
    QList<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QByteArray::number(r.cmd) + ':' + r.data;
    return out;
}

} // namespace tooltest
