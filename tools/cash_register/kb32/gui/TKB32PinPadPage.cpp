#include "tools/cash_register/kb32/gui/TKB32PinPadPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_26_PinPad.h"

using namespace kb32page;

TKB32PinPadPage::TKB32PinPadPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_26_PinPad>(page))
{
    onClick(ui_.btnReadPPad, [this] {
        readPPad();
        typeChanged(ui_.cbxPPadType->currentIndex());
    });
    connect(ui_.cbxPPadType, &QComboBox::currentIndexChanged, this, [this](int index) { typeChanged(index); });
    onClick(ui_.btnSavePPad, [this] { logic_.comms.btnSavePPadClick(values()); });
}

TKB32PinPadValues TKB32PinPadPage::values() const
{
    TKB32PinPadValues v;
    v.cbxPPadCOMPort = ui_.cbxPPadCOMPort->currentIndex();
    v.cbxPpadCOMSpeed = ui_.cbxPpadCOMSpeed->currentIndex();
    v.cbxPPadConnectionType = ui_.cbxPPadConnectionType->currentIndex();
    v.cbxPPadType = ui_.cbxPPadType->currentIndex();
    v.cbxPPadCopies = ui_.cbxPPadCopies->currentIndex();
    v.cbxPPadPrint = ui_.cbxPPadPrint->currentIndex();
    v.chbxPPadMenu = ui_.chbxPPadMenu->isChecked();
    v.chbxPPadVoucher = ui_.chbxPPadVoucher->isChecked();
    return v;
}

void TKB32PinPadPage::readPPad()
{
    TKB32PinPadValues v = values();
    logic_.comms.readPPad(v);
    selectIndex(ui_.cbxPPadCOMPort, v.cbxPPadCOMPort);
    selectIndex(ui_.cbxPpadCOMSpeed, v.cbxPpadCOMSpeed);
    selectIndex(ui_.cbxPPadConnectionType, v.cbxPPadConnectionType);
    selectIndex(ui_.cbxPPadType, v.cbxPPadType);
    selectIndex(ui_.cbxPPadCopies, v.cbxPPadCopies);
    selectIndex(ui_.cbxPPadPrint, v.cbxPPadPrint);
    ui_.chbxPPadMenu->setChecked(v.chbxPPadMenu);
    ui_.chbxPPadVoucher->setChecked(v.chbxPPadVoucher);
}

// The menu and voucher settings belong to the one terminal kind that has them.
void TKB32PinPadPage::typeChanged(int index)
{
    ui_.chbxPPadMenu->setEnabled(index == 1);
    ui_.chbxPPadVoucher->setEnabled(index == 1);
}
