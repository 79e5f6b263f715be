#include "tools/fiscal_printer/TQuillonNetwork.h"

#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

namespace {

const QString kCaptions[] = {QStringLiteral("IP Address:"), QStringLiteral("SubnetMask:"), QStringLiteral("TCPPort:"),
                             QStringLiteral("DefGateway:")};

} // namespace

void TQuillonNetwork::clear_NetworkView()
{
    for (QString& f : c.network.fields)
        f.clear();
    c.network.mac.clear();
}

void TQuillonNetwork::parse_NetworkAnswer()
{
    TQuillonNetworkData& n = c.network;
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i <= 5; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i < 4)
            n.fields[std::size_t(i)] = f[i];
        else if (i == 4)
            n.dhcp = f[i] == QLatin1String("1");
        else
            n.mac = f[i];
    }
}

void TQuillonNetwork::btn_GET_TCPIPClick()
{
    clear_NetworkView();
    repaint();
    if (!raw(command::kLAN, QString()))
        alert_Failure();
    else
        parse_NetworkAnswer();
}

bool TQuillonNetwork::check_NetworkInput()
{
    c.network.refused = -1;
    for (int i = 0; i < 4; ++i) {
        // The gateway is followed by ",*" and the DHCP digit: it is not the last field either.
        if (!fieldsJoinable({{kCaptions[i], c.network.fields[std::size_t(i)]}, {QString(), QString()}})) {
            c.network.refused = i;
            return false;
        }
    }
    return true;
}

QString TQuillonNetwork::build_NetworkInput()
{
    const TQuillonNetworkData& n = c.network;
    return quillon::joined({n.fields[0], n.fields[1], n.fields[2], n.fields[3], QStringLiteral("*") +
                                                                                   (n.dhcp ? QStringLiteral("1") : QStringLiteral("0"))});
}

void TQuillonNetwork::btn_SET_TCPIPClick()
{
    if (!check_NetworkInput())
        return;
    if (!raw(command::kLAN, QString()) || !raw(command::kLAN, build_NetworkInput()))
        alert_Failure();
}
