#include "tools/fiscal_printer/gui/TQuillonNetworkPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonNetwork.h"

TQuillonNetworkPage::TQuillonNetworkPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& network = context().logic<TQuillonNetwork>();
    onClick(ui.btn_GET_TCPIP, [&network] { network.btn_GET_TCPIPClick(); });
    onClick(ui.btn_SET_TCPIP, [&network] { network.btn_SET_TCPIPClick(); });
    // The MAC address may be changed only with the service jumper set.
    connect(ui.chbx_ServiceMode, &QCheckBox::clicked, this, [this](bool on) {
        ui.ed_MACAddr->setEnabled(on);
        ui.lb_MACAddr->setEnabled(on);
    });
}

std::array<QLineEdit*, 4> TQuillonNetworkPage::fieldEdits() const
{
    return {ui.ed_IPAddr, ui.ed_SubnetMask, ui.ed_TCPPort, ui.ed_DefGateway};
}

void TQuillonNetworkPage::toData()
{
    TQuillonNetworkData& d = context().network;
    takeTexts(fieldEdits(), d.fields);
    d.mac = ui.ed_MACAddr->text();
    d.dhcp = ui.chbx_DHCPEnabled->isChecked();
    d.refused = -1;
}

void TQuillonNetworkPage::fromData()
{
    TQuillonNetworkData& d = context().network;
    const auto edits = fieldEdits();
    showTexts(edits, d.fields);
    showText(ui.ed_MACAddr, d.mac);
    ui.chbx_DHCPEnabled->setChecked(d.dhcp);
    if (d.refused >= 0 && d.refused < int(edits.size()))
        edits[std::size_t(d.refused)]->setFocus();
    d.refused = -1;
}
