#pragma once
// One settings page of the X-series tool: the code behind its form. Each page copies its
// typed controls into the values its logic takes, runs the logic through the tool's one
// runner and shows what came back.
#include "tools/cash_register/kb32/TKB32Cliche.h"
#include "tools/cash_register/kb32/TKB32Comms.h"
#include "tools/cash_register/kb32/TKB32Lists.h"
#include "tools/cash_register/kb32/TKB32Logo.h"
#include "tools/cash_register/kb32/TKB32Params.h"
#include "tools/cash_register/kb32/TKB32Reports.h"
#include "tools/cash_register/kb32/TKB32Singles.h"
#include "tools/cash_register/kb32/gui/TKB32PageUi.h"

#include <QObject>

#include <functional>

class QAbstractButton;
class TfmKB32;

// The logic the settings pages share: one object per area of the one device.
struct TKB32PageLogic {
    TKB32PageLogic(TKB32Device& device, TLongWork& work, QString& nextFileName);

    // The tool's runner switches the page's controls around every handler.
    TKB32Cliche cliche;
    TKB32Params params;
    TKB32Comms comms;
    TKB32Lists lists;
    TKB32Singles singles;
    TKB32Reports reports;
    TKB32Logo logo;
    // A file name the next save or open dialog gives instead of asking (tests).
    QString& nextFileName;
};

class TKB32SettingsPage : public QObject {
public:
    TKB32SettingsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

    // At show time, with the device's model.
    virtual void formShow(int /*model*/) {}

protected:
    // A click runs the handler as "<button>Click"; one operation at a time, a click while
    // one runs is refused before it touches anything.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    // The refresh (and a page change) reads the page with this reader.
    void readWith(std::function<void()> reader);
    QString fileToSave(const QString& filter);
    QString fileToOpen(const QString& filter);

    TfmKB32& tool_;
    TKB32PageLogic& logic_;
    QWidget* page_;
};
