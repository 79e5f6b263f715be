#include "support/gui/TComPortsCombo.h"

#include "support/TFDMisc.h"

#include <QComboBox>

void TComPortsCombo::set_comPortsCombo(QComboBox* combo)
{
    fComPortsCombo = combo;
}

bool TComPortsCombo::fill_ComPortsCombo()
{
    if (fComPortsCombo.isNull() || !fMisc.comPorts)
        return false;
    QStringList items;
    if (!fMisc.comPorts->fill_List(items))
        return false;
    fComPortsCombo->clear();
    fComPortsCombo->addItems(items);
    return true;
}
