#pragma once
// The combo box of the COM ports a form offers, filled from the utility
// component's port enumerator.
#include <QPointer>

class QComboBox;
class TFDMisc;

class TComPortsCombo {
public:
    explicit TComPortsCombo(const TFDMisc& misc) : fMisc(misc) { }

    QComboBox* comPortsCombo() const { return fComPortsCombo; }
    // Stores the combo box; it is forgotten by itself when the box is destroyed.
    void set_comPortsCombo(QComboBox* combo);

    // Fills the box with the ports found; False (the box untouched) when
    // there is no box or no port.
    bool fill_ComPortsCombo();

private:
    const TFDMisc& fMisc;
    QPointer<QComboBox> fComPortsCombo;
};
