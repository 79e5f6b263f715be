#pragma once
// The pages "Параметри" (the device's operating parameters, 25 variables without index)
// and "Сервизна информация" (ten service-text lines and the next service date, written
// under the service password the user types) of the X-series tool below their forms.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

// One parameter: its variable and how its control holds it.
struct TKB32Param {
    enum Kind { text, flag, inverted, blockList };
    const char* variable;
    const char* control;
    Kind kind;
};

struct TKB32ParamValues {
    // Text of the edits and lists and state of the boxes, by control name.
    std::map<QString, QString> texts; // ledBarcodeMask, cbxBarcodeCount, ledLogical, ledBckLightOff, ledAutoOff
    std::map<QString, bool> boxes; // the check boxes as shown (the inverted one too)
    int cbx_BlockOnAutoZreport = 1;
};

struct TKB32ServiceValues {
    QStringList mmoServiceMsg;
    QDate dtpServiceDate;
    QString ed_ServicePassword;
};

class TKB32Params : public TKB32Page {
public:
    using TKB32Page::TKB32Page;

    // The reading order of the 25 variables; writeOrder() the order they are written in.
    static const std::vector<TKB32Param>& readOrder();
    static std::vector<TKB32Param> writeOrder();

    bool readParamsTab(TKB32ParamValues& v);
    bool bbtnSetParametersClick(const TKB32ParamValues& v);
    // ledLogicalExit: an empty text passes; a text that is no whole number of at least 0 fails.
    static bool logicalValueValid(const QString& text);
    static const QString& positiveOnlyText();

    // Today's date where the service date cannot be read; a test may fix it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    bool readServiceTab(TKB32ServiceValues& v);
    // False when nothing was written (empty password: `needsPassword` set, the form focuses the field).
    bool bbtnSaveServiceClick(const TKB32ServiceValues& v, bool& needsPassword);
};
