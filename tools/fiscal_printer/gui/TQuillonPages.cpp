// The pages of the fiscal-printer tool in the order of the page list, with the
// tree node that selects each. A page without a maker is an empty page.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "tools/fiscal_printer/gui/TQuillonAutoZPage.h"
#include "tools/fiscal_printer/gui/TQuillonCashPage.h"
#include "tools/fiscal_printer/gui/TQuillonClishePage.h"
#include "tools/fiscal_printer/gui/TQuillonDailyReportsPage.h"
#include "tools/fiscal_printer/gui/TQuillonDepartmentsPage.h"
#include "tools/fiscal_printer/gui/TQuillonFiscalizationPage.h"
#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"
#include "tools/fiscal_printer/gui/TQuillonLogoPage.h"
#include "tools/fiscal_printer/gui/TQuillonNetworkPage.h"
#include "tools/fiscal_printer/gui/TQuillonOperatorsPage.h"
#include "tools/fiscal_printer/gui/TQuillonPanicPage.h"
#include "tools/fiscal_printer/gui/TQuillonParamsPage.h"
#include "tools/fiscal_printer/gui/TQuillonPaymentsPage.h"
#include "tools/fiscal_printer/gui/TQuillonRemotePage.h"
#include "tools/fiscal_printer/gui/TQuillonReportPages.h"
#include "tools/fiscal_printer/gui/TQuillonSwitchesPage.h"
#include "tools/fiscal_printer/gui/TQuillonVatsPage.h"

namespace {

const char16_t kInit[] = u"Инициализация";
const char16_t kReports[] = u"Приключване на деня и отчети";
const char16_t kKlen[] = u"Работа с КЛЕН";
const char16_t kOther[] = u"Допълнителни";
const char16_t kPanic[] = u"Авариен бутон, тестова бележка с УНП";
const char16_t kRemote[] = u"Отдалечено сервизиране";

const char16_t* const kTopNodes[] = {kInit, kReports, kKlen, kOther, kPanic, kRemote};

// clang-format off
const TQuillonPageRow kPages[] = {
    {"jvpg_01_Clishe",               u"Дата и клише",                              kInit,    makePage<TQuillonClishePage>},
    {"jvpg_02_Vats",                 u"Данъчни ставки",                            kInit,    makePage<TQuillonVatsPage>},
    {"jvpg_05_Fiscalization",        u"Фискализация",                              kInit,    makePage<TQuillonFiscalizationPage>},
    {"jvpg_None",                    nullptr,                                      nullptr,  {}},
    {"jvpg_03_Params",               u"Опции за печат",                            kInit,    makePage<TQuillonParamsPage>},
    {"jvpg_04_Logo",                 u"Графично лого",                             kInit,    makePage<TQuillonLogoPage>},
    {"jvpg_07_ZXReports",            kReports,                                     nullptr,  makePage<TQuillonDailyReportsPage>},
    {"jvpg_08_Otcheti_01",           u"Отчети ( договори/д.знаци и ставки )",      kReports, makePage<TQuillonContractsPage>},
    {"jvpg_08_Otcheti_02",           u"Отчети по  ( дата/номер на блок )",         kReports, makePage<TQuillonMemoryReportsPage>},
    {"jvpg_08_Otcheti_03",           u"Отчети  по ( артикули/оператори )",         kReports, makePage<TQuillonItemReportsPage>},
    {"jvpg_09_KLEN_01",              u"Проверка на данни",                         kKlen,    makePage<TQuillonJournalInfoPage>},
    {"jvpg_09_KLEN_02",              u"Печат",                                     kKlen,    makePage<TQuillonJournalPrintPage>},
    {"jvpg_09_KLEN_03",              u"Четене и запис във файл",                   kKlen,    makePage<TQuillonJournalPage>},
    {"jvpg_10_Other_01_Departments", u"Департаменти",                              kOther,   makePage<TQuillonDepartmentsPage>},
    {"jvpg_10_Other_02_Invoices",    u"Номера на фактури",                         kOther,   makePage<TQuillonInvoicesPage>},
    {"jvpg_10_Other_03_ExtPayments", u"Допълнителни плащания",                     kOther,   makePage<TQuillonPaymentsPage>},
    {"jvpg_10_Other_04_Operators",   u"Информация по оператори",                   kOther,   makePage<TQuillonOperatorsPage>},
    {"jvpg_10_Other_05_Switches",    u"Състояние на ключетата",                    kOther,   makePage<TQuillonSwitchesPage>},
    {"jvpg_10_Other_06_TCPIP",       u"TCP/IP",                                    kOther,   makePage<TQuillonNetworkPage>},
    {"jvpg_10_Other_07_CashInOut",   u"Служебен внос/износ",                       kOther,   makePage<TQuillonCashPage>},
    {"jvpg_11_PanickOperation",      kPanic,                                       nullptr,  makePage<TQuillonPanicPage>},
    {"jvpg_RemmoteServices",         kRemote,                                      nullptr,  makePage<TQuillonRemotePage>},
    {"jvpg_12_AutoZReports",         u"Автоматичен Z-отчет",                       kInit,    makePage<TQuillonAutoZPage>},
};
// clang-format on

} // namespace

std::span<const TQuillonPageRow> quillonPages()
{
    return kPages;
}

std::span<const char16_t* const> quillonTopNodes()
{
    return kTopNodes;
}
