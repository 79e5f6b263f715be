#pragma once
// The departments page: name, price and tax group of each department.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_12_Departments;
}

class TKB32DepartmentsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_12_Departments";
    TKB32DepartmentsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readDepartment();

private:

    Ui::jvpg_Sub_12_Departments& ui_;
};
