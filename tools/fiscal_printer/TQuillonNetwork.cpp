#include "tools/fiscal_printer/TQuillonNetwork.h"

namespace {

const QString kTexts[] = {QStringLiteral("ed_IPAddr"), QStringLiteral("ed_SubnetMask"), QStringLiteral("ed_TCPPort"),
                          QStringLiteral("ed_DefGateway")};
const QString kCaptions[] = {QStringLiteral("IP Address:"), QStringLiteral("SubnetMask:"), QStringLiteral("TCPPort:"),
                             QStringLiteral("DefGateway:")};

} // namespace

void TQuillonNetwork::enable(bool on)
{
    v().setEnabled(QStringLiteral("btn_GET_TCPIP"), on);
    v().setEnabled(QStringLiteral("btn_SET_TCPIP"), on);
    repaint();
}

void TQuillonNetwork::clear_NetworkView()
{
    for (const QString& name : kTexts)
        v().setText(name, QString());
    v().setText(QStringLiteral("ed_MACAddr"), QString());
}

void TQuillonNetwork::parse_NetworkAnswer()
{
    const QStringList& f = fields();
    for (int i = 0; i < f.size() && i <= 5; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i < 4)
            v().setText(kTexts[i], f[i]);
        else if (i == 4)
            v().setChecked(QStringLiteral("chbx_DHCPEnabled"), f[i] == QLatin1String("1"));
        else
            v().setText(QStringLiteral("ed_MACAddr"), f[i]);
    }
}

void TQuillonNetwork::btn_GET_TCPIPClick()
{
    enable(false);
    clear_NetworkView();
    repaint();
    if (!raw(36, QString()))
        alert_Failure();
    else
        parse_NetworkAnswer();
    enable(true);
}

bool TQuillonNetwork::check_NetworkInput()
{
    for (int i = 0; i < 4; ++i) {
        // The gateway is followed by ",*" and the DHCP digit: it is not the last field either.
        if (!fieldsJoinable({{kCaptions[i], v().text(kTexts[i])}, {QString(), QString()}})) {
            v().setFocus(kTexts[i]);
            return false;
        }
    }
    return true;
}

QString TQuillonNetwork::build_NetworkInput()
{
    return v().text(kTexts[0]) + QLatin1Char(',') + v().text(kTexts[1]) + QLatin1Char(',') + v().text(kTexts[2]) +
        QLatin1Char(',') + v().text(kTexts[3]) + QStringLiteral(",*") +
        (v().checked(QStringLiteral("chbx_DHCPEnabled")) ? QStringLiteral("1") : QStringLiteral("0"));
}

void TQuillonNetwork::btn_SET_TCPIPClick()
{
    if (!check_NetworkInput())
        return;
    enable(false);
    if (!raw(36, QString()) || !raw(36, build_NetworkInput()))
        alert_Failure();
    enable(true);
}
