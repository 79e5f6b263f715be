// The pages of the fiscal-printer tool in the order of the page list, with the
// tree node that selects each. A page without a maker is an empty page.
#include "tools/fiscal_printer/gui/TQuillonPage.h"
#include "tools/fiscal_printer/gui/TQuillonServicePages.h"

#include "tools/fiscal_printer/gui/TQuillonAutoZPage.h"
#include "tools/fiscal_printer/gui/TQuillonClishePage.h"
#include "tools/fiscal_printer/gui/TQuillonFiscalizationPage.h"
#include "tools/fiscal_printer/gui/TQuillonLogoPage.h"
#include "tools/fiscal_printer/gui/TQuillonParamsPage.h"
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
    {"jvpg_07_ZXReports",            kReports,                                     nullptr,  make_ZXReportsPage},
    {"jvpg_08_Otcheti_01",           u"Отчети ( договори/д.знаци и ставки )",      kReports, make_Otcheti01Page},
    {"jvpg_08_Otcheti_02",           u"Отчети по  ( дата/номер на блок )",         kReports, make_Otcheti02Page},
    {"jvpg_08_Otcheti_03",           u"Отчети  по ( артикули/оператори )",         kReports, make_Otcheti03Page},
    {"jvpg_09_KLEN_01",              u"Проверка на данни",                         kKlen,    make_KLEN01Page},
    {"jvpg_09_KLEN_02",              u"Печат",                                     kKlen,    make_KLEN02Page},
    {"jvpg_09_KLEN_03",              u"Четене и запис във файл",                   kKlen,    make_KLEN03Page},
    {"jvpg_10_Other_01_Departments", u"Департаменти",                              kOther,   make_DepartmentsPage},
    {"jvpg_10_Other_02_Invoices",    u"Номера на фактури",                         kOther,   make_InvoicesPage},
    {"jvpg_10_Other_03_ExtPayments", u"Допълнителни плащания",                     kOther,   make_ExtPaymentsPage},
    {"jvpg_10_Other_04_Operators",   u"Информация по оператори",                   kOther,   make_OperatorsPage},
    {"jvpg_10_Other_05_Switches",    u"Състояние на ключетата",                    kOther,   makePage<TQuillonSwitchesPage>},
    {"jvpg_10_Other_06_TCPIP",       u"TCP/IP",                                    kOther,   make_TCPIPPage},
    {"jvpg_10_Other_07_CashInOut",   u"Служебен внос/износ",                       kOther,   make_CashInOutPage},
    {"jvpg_11_PanickOperation",      kPanic,                                       nullptr,  make_PanickOperationPage},
    {"jvpg_RemmoteServices",         kRemote,                                      nullptr,  make_RemmoteServicesPage},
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
