#include "tools/cash_register/kb32/gui/TKB32CommunicationPage.h"

#include "shell/Tdm.h"
#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_24_Communication.h"

using namespace kb32page;

TKB32CommunicationPage::TKB32CommunicationPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_24_Communication>(page))
{
    using V = TKB32CommsValues;
    const auto port = [](auto member, int p) { return [member, p](V& v) -> auto& { return (v.*member)[std::size_t(p)]; }; };
    bindings_.index(ui_.cbxInterfaceType, &V::cbxInterfaceType)
        .index(ui_.cbxFPspeed, &V::cbxFPspeed)
        .index(ui_.cbxPCcomPort, &V::cbxPCcomPort)
        .index(ui_.cbxPCportSpeed, &V::cbxPCportSpeed)
        .index(ui_.cbxDevType1, port(&V::cbxDevType, 0))
        .index(ui_.cbxDevType2, port(&V::cbxDevType, 1))
        .index(ui_.cbxDevProtocol1, port(&V::cbxDevProtocol, 0))
        .index(ui_.cbxDevProtocol2, port(&V::cbxDevProtocol, 1))
        .text(ui_.cbxDevSpeed1, port(&V::cbxDevSpeed, 0))
        .text(ui_.cbxDevSpeed2, port(&V::cbxDevSpeed, 1))
        .box(ui_.chbxDHCP, &V::chbxDHCP)
        .edit(ui_.edIP, &V::edIP)
        .edit(ui_.edMask, &V::edMask)
        .edit(ui_.edGateway, &V::edGateway)
        .edit(ui_.edDNS1, &V::edDNS1)
        .edit(ui_.edDNS2, &V::edDNS2)
        .edit(ui_.ledMAC, &V::ledMAC)
        .box(ui_.chbxBlueToothON, &V::chbxBlueToothON)
        .box(ui_.chbxBT_Discoverable, &V::chbxBT_Discoverable)
        .index(ui_.cbxBT_Pairing, &V::cbxBT_Pairing)
        .edit(ui_.ledBT_PinCode, &V::ledBT_PinCode)
        .edit(ui_.ledBT_Firmware, &V::ledBT_Firmware)
        .edit(ui_.ledBT_Address, &V::ledBT_Address);
    onClick(ui_.btnReadCommunication, [this] { readCommunications(); });
    onClick(ui_.btnSaveCommunication, [this] { logic_.comms.btnSaveCommunicationClick(values()); });
    connect(ui_.chbxDHCP, &QCheckBox::toggled, this, [this](bool on) { dhcpChanged(on); });
    readWith([this] { readCommunications(); });
}

void TKB32CommunicationPage::formShow(int model)
{
    logic_.comms.set_Model(model);
    ui_.ledBT_PinCode->setText(tool_.dm().settings().Tallion.x_DefaultBluetoothPin);
}

TKB32CommsValues TKB32CommunicationPage::values() const
{
    return bindings_.taken();
}

void TKB32CommunicationPage::readCommunications()
{
    TKB32CommsValues v = values();
    logic_.comms.readCommunications(v);
    show(v);
}

void TKB32CommunicationPage::show(const TKB32CommsValues& v)
{
    bindings_.show(v);
    dhcpChanged(v.chbxDHCP);
}

// Addresses are the device's own while it takes them from DHCP.
void TKB32CommunicationPage::dhcpChanged(bool on)
{
    for (QLineEdit* address : {ui_.edIP, ui_.edMask, ui_.edGateway, ui_.edDNS1, ui_.edDNS2})
        address->setEnabled(!on);
}
