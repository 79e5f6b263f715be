#pragma once
// The alerts of a program with a window: every box is a QMessageBox. The program
// installs one for its lifetime (TAlertsScope in support/MessageBoxes.h).
#include "support/TAlerts.h"

class QMessageBox;

class TMessageBoxAlerts : public TAlerts {
public:
    // Without a GUI application nothing is shown and the default button is the answer.
    int show(const TMessageBoxRequest& request) override;

    // The real box for a request, not yet shown (the caller owns it).
    static QMessageBox* build(const TMessageBoxRequest& request);
};
