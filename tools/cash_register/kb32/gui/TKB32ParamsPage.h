#pragma once
// The parameters page: the device's switches and numbers, each held by one control.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace Ui {
class jvpg_Sub_03_Params;
}

class TKB32ParamsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_03_Params";
    TKB32ParamsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readParamsTab();

private:
    void setParameters();

    Ui::jvpg_Sub_03_Params& ui_;
    // The controls by the names the parameters' logic gives them.
    std::map<QString, QLineEdit*> edits_;
    std::map<QString, QComboBox*> lists_;
    std::map<QString, QCheckBox*> boxes_;
};
