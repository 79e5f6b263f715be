#include "shell/gui/TToolSettingsRows.h"

namespace {

using T = TTallionSett;

// clang-format off
const TToolBoxRow kQuillon[] = {
    {"chbx_autoRefresh_A_ClicheTab", "Дата и Клише",   &T::a_autoRefresh_ClicheTab, false},
    {"chbx_autoRefresh_A_VATTab",    "Данъчни ставки", &T::a_autoRefresh_VATTab,    false},
    {"chbx_autoRefresh_A_FiscalTab", "Фискализация",   &T::a_autoRefresh_FiscalTab, true},
    {"chbx_autoRefresh_A_ParamsTab", "Параметри",      &T::a_autoRefresh_ParamsTab, false},
};

const TToolBoxRow kTallion[] = {
    {"chbx_autoRefresh_ClicheTab",      "Дата и Клише",      &T::autoRefresh_ClicheTab,      false},
    {"chbx_autoRefresh_VATTab",         "Данъчни ставки",    &T::autoRefresh_VATTab,         false},
    {"chbx_autoRefresh_FiscalTab",      "Фискализация",      &T::autoRefresh_FiscalTab,      true},
    {"chbx_autoRefresh_ParamsTab",      "Параметри",         &T::autoRefresh_ParamsTab,      false},
    {"chbx_autoRefresh_FormatTab",      "Формат на бона",    &T::autoRefresh_FormatTab,      false},
    {"chbx_autoRefresh_ServiceTab",     "Сервизен текст",    &T::autoRefresh_ServiceTab,     false},
    {"chbx_autoRefresh_StockTab",       "Стокови групи",     &T::autoRefresh_StockTab,       false},
    {"chbx_autoRefresh_DepartmentTab",  "Департаменти",      &T::autoRefresh_DepartmentTab,  false},
    {"chbx_autoRefresh_PaymentsTab",    "Плащания",          &T::autoRefresh_PaymentsTab,    false},
    {"chbx_autoRefresh_CurrencyTab",    "Валути",            &T::autoRefresh_CurrencyTab,    false},
    {"chbx_autoRefresh_OperatorTab",    "Оператори",         &T::autoRefresh_OperatorTab,    false},
    {"chbx_autoRefresh_KeysTab",        "Клавиши",           &T::autoRefresh_KeysTab,        false},
    {"chbx_autoRefresh_CorrectionsTab", "Надбавки/Отстъпки", &T::autoRefresh_CorrectionsTab, false},
    {"chbx_autoRefresh_ClientInfoTab",  "Данни за клиента",  &T::autoRefresh_ClientInfoTab,  false},
    {"chbx_autoRefresh_InvoicesTab",    "Фактури",           &T::autoRefresh_InvoicesTab,    false},
    {"chbx_useButtonsForReading",       "",                  &T::useButtonsForReading,       false},
};

const TToolBoxRow kXTallion[] = {
    {"chbx_autoRefresh_X_ClicheTab",      "Дата и Клише",                &T::x_autoRefresh_ClicheTab,      false},
    {"chbx_autoRefresh_X_VATTab",         "Данъчни ставки",              &T::x_autoRefresh_VATTab,         false},
    {"chbx_autoRefresh_X_FiscalTab",      "Фискализация",                &T::x_autoRefresh_FiscalTab,      false},
    {"chbx_autoRefresh_X_ParamsTab",      "Параметри",                   &T::x_autoRefresh_ParamsTab,      false},
    {"chbx_autoRefresh_X_FormatTab",      "Формат на бона",              &T::x_autoRefresh_FormatTab,      false},
    {"chbx_autoRefresh_X_ServiceTab",     "Сервизен текст",              &T::x_autoRefresh_ServiceTab,     false},
    {"chbx_autoRefresh_X_StockTab",       "Стокови групи",               &T::x_autoRefresh_StockTab,       false},
    {"chbx_autoRefresh_X_DepartmentTab",  "Департаменти",                &T::x_autoRefresh_DepartmentTab,  false},
    {"chbx_autoRefresh_X_PaymentsTab",    "Плащания",                    &T::x_autoRefresh_PaymentsTab,    false},
    {"chbx_autoRefresh_X_CurrencyTab",    "Валути",                      &T::x_autoRefresh_CurrencyTab,    false},
    {"chbx_autoRefresh_X_OperatorTab",    "Оператори",                   &T::x_autoRefresh_OperatorTab,    false},
    {"chbx_autoRefresh_X_KeysTab",        "Клавиши",                     &T::x_autoRefresh_KeysTab,        false},
    {"chbx_autoRefresh_X_CorrectionsTab", "Надбавки/Отстъпки",           &T::x_autoRefresh_CorrectionsTab, false},
    {"chbx_autoRefresh_X_Clients",        "Клиенти",                     &T::x_autoRefresh_ClientInfoTab,  false},
    {"chbx_autoRefresh_X_InvoicesTab",    "Фактури",                     &T::x_autoRefresh_InvoicesTab,    false},
    {"chbx_autoRefresh_X_Communication",  "Комуникации",                 &T::x_autoRefresh_Communication,  false},
    {"chbx_autoRefresh_X_Measures",       "Мерни единици",               &T::x_autoRefresh_Measures,       false},
    {"chbx_autoRefresh_X_PPad",           "Настройки Платежен терминал", &T::x_autoRefresh_PPad,           false},
    {"chbx_X_useButtonsForReading",       "",                            &T::x_useButtonsForReading,       false},
};

const TItemDefaultRow kTallionItems[] = {
    {"ed_O_Items_DefVAT",        "Данъчна група (1-8):", &T::O_Items_DefVAT,        1, 8, true},
    {"ed_O_Items_DefStock",      "Стокова група (1-9):", &T::O_Items_DefStock,      1, 9, true},
    {"ed_O_Items_DefDepartment", "Департамент (0-9):",   &T::O_Items_DefDepartment, 0, 9, true},
    {"ed_O_Items_DefTypePrice",  "Тип цена (0-2):",      &T::O_Items_DefTypePrice,  0, 2, false},
};

const TItemDefaultRow kXTallionItems[] = {
    {"ed_X_Items_DefVAT",        "Данъчна група (1-8):", &T::X_Items_DefVAT,        1, 8,  true},
    {"ed_X_Items_DefStock",      "Стокова група (1-9):", &T::X_Items_DefStock,      1, 99, true},
    {"ed_X_Items_DefDepartment", "Департамент (0-9):",   &T::X_Items_DefDepartment, 0, 9,  true},
    {"ed_X_Items_DefTypePrice",  "Тип цена (0-2):",      &T::X_Items_DefTypePrice,  0, 2,  true},
    {"ed_X_Items_DefmUnit",      "Код за мярка (1-20):", &T::X_Items_DefmUnit,      1, 20, true},
};
// clang-format on

} // namespace

namespace toolSettingsRows {
std::span<const TToolBoxRow> quillonBoxes()
{
    return kQuillon;
}
std::span<const TToolBoxRow> tallionBoxes()
{
    return kTallion;
}
std::span<const TToolBoxRow> xTallionBoxes()
{
    return kXTallion;
}
std::span<const TItemDefaultRow> tallionItemDefaults()
{
    return kTallionItems;
}
std::span<const TItemDefaultRow> xTallionItemDefaults()
{
    return kXTallionItems;
}
} // namespace toolSettingsRows
