#include "tools/fiscal_printer/TQuillon_Network.h"

#include "tools/common/TToolMessages.h"

#include <exception>

void TQuillon_Network::clear_NetworkView()
{
    ed_IPAddr.clear();
    ed_SubnetMask.clear();
    ed_TCPPort.clear();
    ed_DefGateway.clear();
    ed_MACAddr.clear();
    io_.repaint();
}

void TQuillon_Network::parse_NetworkAnswer()
{
    QString* texts[] = {&ed_IPAddr, &ed_SubnetMask, &ed_TCPPort, &ed_DefGateway};
    const QStringList& f = io_.fields();
    for (int i = 0; i < f.size() && i <= 5; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i < 4)
            *texts[i] = f[i];
        else if (i == 4)
            chbx_DHCPEnabled = f[i] == QLatin1String("1");
        else
            ed_MACAddr = f[i];
    }
}

bool TQuillon_Network::read_Network()
{
    return io_.guarded([this] {
        clear_NetworkView();
        if (!io_.send(36, QString()))
            return false;
        parse_NetworkAnswer();
        return true;
    });
}

bool TQuillon_Network::check_NetworkInput()
{
    focus.clear();
    const std::pair<const QString*, const char*> fields[] = {{&ed_IPAddr, "ed_IPAddr"},
                                                             {&ed_SubnetMask, "ed_SubnetMask"},
                                                             {&ed_TCPPort, "ed_TCPPort"},
                                                             {&ed_DefGateway, "ed_DefGateway"}};
    const char* captions[] = {"IP Address:", "SubnetMask:", "TCPPort:", "DefGateway:"};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        for (const QChar c : *fields[i].first) {
            if (c == u',' || c.category() == QChar::Other_Control) {
                io_.messages().alert(QStringLiteral("Полето \"") + QLatin1String(captions[i]) +
                                     QStringLiteral("\" не може да съдържа запетая или управляващ знак!"));
                focus = QLatin1String(fields[i].second);
                return false;
            }
        }
    }
    return true;
}

QString TQuillon_Network::build_NetworkInput() const
{
    return ed_IPAddr + QLatin1Char(',') + ed_SubnetMask + QLatin1Char(',') + ed_TCPPort + QLatin1Char(',') +
        ed_DefGateway + QStringLiteral(",*") + (chbx_DHCPEnabled ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TQuillon_Network::write_Network()
{
    return io_.guarded(
        [this] { return check_NetworkInput() && io_.send(36, QString()) && io_.send(36, build_NetworkInput()); });
}
