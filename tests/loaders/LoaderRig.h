#pragma once
// A core wired to the simulator with the loaders' device side installed, and the
// alerts the loaders show collected instead of shown.
#include "support/MessageBoxes.h"
#include "tests/core/CoreRig.h"
#include "tests/sim/SimLoaderSide.h"

#include <QStringList>
#include <memory>

// The simulated device, a base before the core: the core (and its serial port,
// with the port's lock file) goes first. A pty closed while the port still holds
// its lock would leave the lock on a terminal number that another test process
// may be given at once.
struct LoaderDevice {
    sim::FiscalSimulator device;
};

struct LoaderRig : LoaderDevice, CoreRig {
    std::unique_ptr<sim::SimLoaderSide> side;
    QStringList alerts;
    TMessageBoxAnswerScope boxes{[this](const TMessageBoxRequest& r) {
        alerts << r.text;
        return idOk;
    }};

    // A device of the format with the error style; its answers use the loader's
    // delimiters (TAB for the TAB-framed format, "," for the comma-framed one).
    bool start(Link link, TPacketFormat format, TErrorStyle style, sim::SimLoaderSide::Settings s = {})
    {
        setFormat(format);
        core.set_ErrorStyle(style);
        device.setFormat(simFormat(format));
        s.style = style == pfStyle ? sim::SimLoaderSide::Style::pf : sim::SimLoaderSide::Style::resultCode;
        s.fieldDelimiter = sendDelimiter().toLatin1();
        side = std::make_unique<sim::SimLoaderSide>(device, s);
        return startSimulator(device, link) && connect(device, link);
    }
    QString sendDelimiter() const
    {
        return core.dd().LowLevel().ProtocolType() == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",");
    }
    template <class Loader>
    void wire(Loader& loader)
    {
        loader.set_FiscalDevice(&core);
        loader.Delimiter().Send = sendDelimiter();
        loader.Delimiter().Recieve = QStringLiteral("\t");
    }
};
