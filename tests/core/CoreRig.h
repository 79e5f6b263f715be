#pragma once
// A device core wired to an error container and a utility component, talking to
// the simulator over loopback TCP or a pseudo-terminal.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"

#include <gtest/gtest.h>

enum class Link { tcp, pty };

inline const char* linkName(Link link)
{
    return link == Link::tcp ? "tcp" : "pty";
}

// Test parameters print by name, not as raw bytes.
inline void PrintTo(Link link, std::ostream* os)
{
    *os << linkName(link);
}

struct CoreRig {
    KnownFoldersInTemp root; // before the container reads the folders
    TErrContainer err;
    TFDMisc misc;
    TFiscalDevice core;

    CoreRig()
    {
        core.set_errContainer(&err);
        core.set_Misc(&misc);
        core.dd().set_CodePage(1251);
        setFormat(protocol_Type1);
    }

    // The format and its default answer delimiter, as a bound description sets them.
    void setFormat(TPacketFormat format)
    {
        core.dd().LowLevel().set_ProtocolType(format);
        core.delimitersList = QStringList{format == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",")};
    }
    int code() const { return err.LastErrorCode(); }

    // Connects the core to `simulator` (already started for the link) with short
    // per-byte times, so the time-out cases finish quickly.
    bool connect(sim::FiscalSimulator& simulator, Link link)
    {
        if (link == Link::tcp) {
            core.set_CommunicationType(ct_TCPIP);
            core.TCPIP().set_port(simulator.port());
            core.TCPIP().set_exitByTimeValue(400);
        } else {
            core.set_CommunicationType(ct_RS232);
            core.RS232().set_devicePath(simulator.ptyPath());
            core.RS232().set_setDTRToFalseInOpenComPort(false); // a pty has no modem lines
            core.RS232().set_setRTSToFalseInOpenComPort(false);
            core.RS232().set_exitByTimeValue(400);
            // The port's own read time-out as short, so a silent line ends as soon.
            core.RS232().init_TimeoutValues(3000, 0, 400, 3000, 3000);
        }
        try {
            return core.activeLink()->openConnection() == 0;
        } catch (const std::exception&) {
            return false;
        }
    }
};

inline bool startSimulator(sim::FiscalSimulator& simulator, Link link)
{
    return link == Link::tcp ? simulator.startTcp() : simulator.startPty();
}

inline sim::PacketFormat simFormat(TPacketFormat format)
{
    return format == protocol_Type2 ? sim::PacketFormat::Type2 : sim::PacketFormat::Type1;
}
