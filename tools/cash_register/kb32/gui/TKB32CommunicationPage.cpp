#include "tools/cash_register/kb32/gui/TKB32CommunicationPage.h"

#include "shell/Tdm.h"
#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_24_Communication.h"

using namespace kb32page;

TKB32CommunicationPage::TKB32CommunicationPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_24_Communication>(page))
{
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
    TKB32CommsValues v;
    v.cbxInterfaceType = ui_.cbxInterfaceType->currentIndex();
    v.cbxFPspeed = ui_.cbxFPspeed->currentIndex();
    v.cbxPCcomPort = ui_.cbxPCcomPort->currentIndex();
    v.cbxPCportSpeed = ui_.cbxPCportSpeed->currentIndex();
    v.cbxDevType = {ui_.cbxDevType1->currentIndex(), ui_.cbxDevType2->currentIndex()};
    v.cbxDevProtocol = {ui_.cbxDevProtocol1->currentIndex(), ui_.cbxDevProtocol2->currentIndex()};
    v.cbxDevSpeed = {text(ui_.cbxDevSpeed1), text(ui_.cbxDevSpeed2)};
    v.chbxDHCP = ui_.chbxDHCP->isChecked();
    v.edIP = ui_.edIP->text();
    v.edMask = ui_.edMask->text();
    v.edGateway = ui_.edGateway->text();
    v.edDNS1 = ui_.edDNS1->text();
    v.edDNS2 = ui_.edDNS2->text();
    v.ledMAC = ui_.ledMAC->text();
    v.chbxBlueToothON = ui_.chbxBlueToothON->isChecked();
    v.chbxBT_Discoverable = ui_.chbxBT_Discoverable->isChecked();
    v.cbxBT_Pairing = ui_.cbxBT_Pairing->currentIndex();
    v.ledBT_PinCode = ui_.ledBT_PinCode->text();
    return v;
}

void TKB32CommunicationPage::readCommunications()
{
    TKB32CommsValues v = values();
    logic_.comms.readCommunications(v);
    show(v);
}

void TKB32CommunicationPage::show(const TKB32CommsValues& v)
{
    selectIndex(ui_.cbxInterfaceType, v.cbxInterfaceType);
    selectIndex(ui_.cbxFPspeed, v.cbxFPspeed);
    selectIndex(ui_.cbxPCcomPort, v.cbxPCcomPort);
    selectIndex(ui_.cbxPCportSpeed, v.cbxPCportSpeed);
    selectIndex(ui_.cbxDevType1, v.cbxDevType[0]);
    selectIndex(ui_.cbxDevType2, v.cbxDevType[1]);
    selectIndex(ui_.cbxDevProtocol1, v.cbxDevProtocol[0]);
    selectIndex(ui_.cbxDevProtocol2, v.cbxDevProtocol[1]);
    selectText(ui_.cbxDevSpeed1, v.cbxDevSpeed[0]);
    selectText(ui_.cbxDevSpeed2, v.cbxDevSpeed[1]);
    ui_.chbxDHCP->setChecked(v.chbxDHCP);
    dhcpChanged(v.chbxDHCP);
    ui_.edIP->setText(v.edIP);
    ui_.edMask->setText(v.edMask);
    ui_.edGateway->setText(v.edGateway);
    ui_.edDNS1->setText(v.edDNS1);
    ui_.edDNS2->setText(v.edDNS2);
    ui_.ledMAC->setText(v.ledMAC);
    ui_.chbxBlueToothON->setChecked(v.chbxBlueToothON);
    ui_.chbxBT_Discoverable->setChecked(v.chbxBT_Discoverable);
    selectIndex(ui_.cbxBT_Pairing, v.cbxBT_Pairing);
    ui_.ledBT_PinCode->setText(v.ledBT_PinCode);
    ui_.ledBT_Firmware->setText(v.ledBT_Firmware);
    ui_.ledBT_Address->setText(v.ledBT_Address);
}

// Addresses are the device's own while it takes them from DHCP.
void TKB32CommunicationPage::dhcpChanged(bool on)
{
    for (QLineEdit* address : {ui_.edIP, ui_.edMask, ui_.edGateway, ui_.edDNS1, ui_.edDNS2})
        address->setEnabled(!on);
}
