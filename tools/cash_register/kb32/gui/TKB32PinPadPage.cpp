#include "tools/cash_register/kb32/gui/TKB32PinPadPage.h"

#include "ui_jvpg_Sub_26_PinPad.h"

TKB32PinPadPage::TKB32PinPadPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_26_PinPad>(page))
{
    using V = TKB32PinPadValues;
    bindings_.index(ui_.cbxPPadCOMPort, &V::cbxPPadCOMPort)
        .index(ui_.cbxPpadCOMSpeed, &V::cbxPpadCOMSpeed)
        .index(ui_.cbxPPadConnectionType, &V::cbxPPadConnectionType)
        .index(ui_.cbxPPadType, &V::cbxPPadType)
        .index(ui_.cbxPPadCopies, &V::cbxPPadCopies)
        .index(ui_.cbxPPadPrint, &V::cbxPPadPrint)
        .box(ui_.chbxPPadMenu, &V::chbxPPadMenu)
        .box(ui_.chbxPPadVoucher, &V::chbxPPadVoucher);
    onClick(ui_.btnReadPPad, [this] {
        readPPad();
        typeChanged(ui_.cbxPPadType->currentIndex());
    });
    connect(ui_.cbxPPadType, &QComboBox::currentIndexChanged, this, [this](int index) { typeChanged(index); });
    onClick(ui_.btnSavePPad, [this] { logic_.comms.btnSavePPadClick(values()); });
}

TKB32PinPadValues TKB32PinPadPage::values() const
{
    return bindings_.taken();
}

void TKB32PinPadPage::readPPad()
{
    TKB32PinPadValues v = values();
    logic_.comms.readPPad(v);
    bindings_.show(v);
}

// The menu and voucher settings belong to the one terminal kind that has them.
void TKB32PinPadPage::typeChanged(int index)
{
    ui_.chbxPPadMenu->setEnabled(index == 1);
    ui_.chbxPPadVoucher->setEnabled(index == 1);
}
