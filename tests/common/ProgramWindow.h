#pragma once
// The program's two data modules and its main window, made as the start-up makes them,
// for the window's tests and benchmarks: the network check passes and the connect's
// pauses do not wait.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/ComPorts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace programwindow {

// Makes the modules and the window; `adjust` may change the settings before the window
// reads them. The window is shown at `size`: true once it is exposed.
inline bool open(std::unique_ptr<Tdm>& dm, std::unique_ptr<Tsdm>& sdm, std::unique_ptr<TfmMainForm>& window,
                 QSize size, TdmOptions options = {}, const std::function<void(Tdm&)>& adjust = {})
{
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    sdm = std::make_unique<Tsdm>(*dm);
    if (adjust)
        adjust(*dm);
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

// TCP/IP chosen in the window, the address and the port typed as a technician types them.
inline void chooseTcp(TfmMainForm& window, const QString& address, std::uint16_t port)
{
    window.findChild<QComboBox*>(QStringLiteral("cbx_CommunicationType"))->setCurrentIndex(1);
    const std::pair<const char*, QString> typed[] = {{"ed_IPADR", address}, {"ed_IPPORT", QString::number(port)}};
    for (const auto& [name, text] : typed) {
        auto* edit = window.findChild<QLineEdit*>(QLatin1String(name));
        edit->clear();
        QTest::keyClicks(edit, text);
    }
}

// The serial link chosen in the window, the port of `devicePath` picked from its list
// ("COM n") as a technician picks it: false when the list does not have it.
inline bool chooseSerial(TfmMainForm& window, const QString& devicePath)
{
    window.findChild<QComboBox*>(QStringLiteral("cbx_CommunicationType"))->setCurrentIndex(0);
    auto* ports = window.findChild<QComboBox*>(QStringLiteral("cbx_ComPorts"));
    const int item = ports->findText(ComPorts::portItem(ComPorts::numberOfDevice(devicePath)));
    ports->setCurrentIndex(item);
    return item >= 0;
}

} // namespace programwindow
