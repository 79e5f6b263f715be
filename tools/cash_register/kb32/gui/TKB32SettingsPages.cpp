#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include "tools/cash_register/kb32/gui/TKB32CashPage.h"
#include "tools/cash_register/kb32/gui/TKB32ClichePage.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsSettingsPage.h"
#include "tools/cash_register/kb32/gui/TKB32CommunicationPage.h"
#include "tools/cash_register/kb32/gui/TKB32CorrectionsPage.h"
#include "tools/cash_register/kb32/gui/TKB32CurrencyPage.h"
#include "tools/cash_register/kb32/gui/TKB32DepartmentsPage.h"
#include "tools/cash_register/kb32/gui/TKB32EndOfDayPage.h"
#include "tools/cash_register/kb32/gui/TKB32FiscalReportsPage.h"
#include "tools/cash_register/kb32/gui/TKB32FiscalizationPage.h"
#include "tools/cash_register/kb32/gui/TKB32InvoicesPage.h"
#include "tools/cash_register/kb32/gui/TKB32JournalPage.h"
#include "tools/cash_register/kb32/gui/TKB32KeysPage.h"
#include "tools/cash_register/kb32/gui/TKB32MeasureUnitsPage.h"
#include "tools/cash_register/kb32/gui/TKB32OperatorsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ParamsPage.h"
#include "tools/cash_register/kb32/gui/TKB32PaymentsPage.h"
#include "tools/cash_register/kb32/gui/TKB32PinPadPage.h"
#include "tools/cash_register/kb32/gui/TKB32ReceiptFormatPage.h"
#include "tools/cash_register/kb32/gui/TKB32ReportsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ServiceInfoPage.h"
#include "tools/cash_register/kb32/gui/TKB32StockGroupsPage.h"
#include "tools/cash_register/kb32/gui/TKB32TestPage.h"
#include "tools/cash_register/kb32/gui/TKB32VatsPage.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

TKB32SettingsPages::TKB32SettingsPages(TfmKB32& tool, TLongWork& work) : logic_(tool.device(), work, nextFileName)
{
    add<TKB32ClichePage>(tool);
    add<TKB32VatsPage>(tool);
    add<TKB32ReceiptFormatPage>(tool);
    add<TKB32ParamsPage>(tool);
    add<TKB32ServiceInfoPage>(tool);
    add<TKB32CommunicationPage>(tool);
    add<TKB32PinPadPage>(tool);
    add<TKB32MeasureUnitsPage>(tool);
    add<TKB32OperatorsPage>(tool);
    add<TKB32PaymentsPage>(tool);
    add<TKB32DepartmentsPage>(tool);
    add<TKB32KeysPage>(tool);
    add<TKB32StockGroupsPage>(tool);
    add<TKB32CorrectionsPage>(tool);
    add<TKB32CurrencyPage>(tool);
    add<TKB32InvoicesPage>(tool);
    add<TKB32FiscalizationPage>(tool);
    add<TKB32ClientsSettingsPage>(tool);
    add<TKB32EndOfDayPage>(tool);
    add<TKB32ReportsPage>(tool);
    add<TKB32FiscalReportsPage>(tool);
    add<TKB32CashPage>(tool);
    add<TKB32TestPage>(tool);
    add<TKB32JournalPage>(tool);
}

TKB32SettingsPages::~TKB32SettingsPages() = default;

template <typename Page>
void TKB32SettingsPages::add(TfmKB32& tool)
{
    pages_.push_back(std::make_unique<Page>(tool, logic_, tool.page(QLatin1String(Page::kPage))));
}

void TKB32SettingsPages::formShow(int model)
{
    for (const auto& page : pages_)
        page->formShow(model);
}
