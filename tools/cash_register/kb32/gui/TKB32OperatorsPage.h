#pragma once
// The operators page: names, passwords and the counters the device keeps for each.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_15_Operators;
}

class TKB32OperatorsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_15_Operators";
    TKB32OperatorsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readOperator();

private:
    void saveOperators();

    Ui::jvpg_Sub_15_Operators& ui_;
    std::vector<TKB32OperatorRow> operators_;
};
