/*
 * Describes the tool's page tree as constant data and answers questions about it by page name.
 * Each row ties a page to its caption, its parent node, its refresh rule and, where it has one,
 * the settings flag that switches automatic reading on. The refresh decision finds the row first
 * and then applies its rule to the F5 state and the flags. The service-only test uses a separate
 * list of names.
 */
#include "tools/cash_register/ka21/TKA21PageTable.h"

namespace {

// These captions serve both as top nodes and as the parent column of the page rows, so a changed
// text stays the same in both places.
const char16_t kInit[] = u"Инициализация";
const char16_t kEndOfDay[] = u"Приключване на деня и отчети";
const char16_t kItems[] = u"Артикули";
const char16_t kOther[] = u"Други";

const char16_t* const kTopNodes[] = {kInit, kEndOfDay, kItems, kOther};

using R = TKA21Refresh;
using S = TTallionSett;

// Top nodes show their own page (the row with the node's caption and no parent).
// clang-format off
const TKA21PageRow kPages[] = {
    {"jvpg_Root_01_Init",           nullptr,                                  nullptr,   R::none,     nullptr},
    {"jvpg_Sub_01_Clishe",          u"Дата и клише",                          kInit,     R::flagOrF5, &S::autoRefresh_ClicheTab},
    {"jvpg_Sub_02_Vats",            u"Данъчни ставки",                        kInit,     R::flagOrF5, &S::autoRefresh_VATTab},
    {"jvpg_Sub_03_Params",          u"Параметри",                             kInit,     R::flagOrF5, &S::autoRefresh_ParamsTab},
    {"jvpg_Sub_04_ReceiptFormat",   u"Формат на бона",                        kInit,     R::flagOrF5, &S::autoRefresh_FormatTab},
    {"jvpg_Sub_24_Logo",            u"Лого",                                  kInit,     R::none,     nullptr},
    {"jvpg_Sub_05_ServiceInfo",     u"Сервизна информация",                   kInit,     R::flagOrF5, &S::autoRefresh_ServiceTab},
    {"jvpg_Sub_06_Fiscalization",   u"Фискализация",                          kInit,     R::flagOrF5, &S::autoRefresh_FiscalTab},
    {"jvpg_Root_02_EndOfTheDay",    nullptr,                                  nullptr,   R::none,     nullptr},
    {"jvpg_Sub_07_EndOfDay",        u"Приключване на деня",                   kEndOfDay, R::none,     nullptr},
    {"jvpg_Sub_08_Reports",         u"Отчети",                                kEndOfDay, R::none,     nullptr},
    {"jvpg_Sub_09_FiscalReports",   u"Отчети - фискална памет",               kEndOfDay, R::none,     nullptr},
    {"jvpg_Sub_10_Info",            u"Информация - отчети",                   kEndOfDay, R::none,     nullptr},
    {"jvpg_Sub_11_KLEN",            u"Прочитане на КЛЕН",                     kEndOfDay, R::none,     nullptr},
    {"jvpg_Root_03_Items",          kItems,                                   nullptr,   R::none,     nullptr},
    {"jvpg_Root_04_Other",          nullptr,                                  nullptr,   R::none,     nullptr},
    {"jvpg_Sub_22_StockGrp",        u"Стокови групи",                         kOther,    R::flagOrF5, &S::autoRefresh_StockTab},
    {"jvpg_Sub_12_Departments",     u"Департаменти",                          kOther,    R::flagOrF5, &S::autoRefresh_DepartmentTab},
    {"jvpg_Sub_13_Payments",        u"Плащания",                              kOther,    R::flagOrF5, &S::autoRefresh_PaymentsTab},
    {"jvpg_Sub_14_Currency",        u"Валути",                                kOther,    R::flagOrF5, &S::autoRefresh_CurrencyTab},
    {"jvpg_Sub_15_Operators",       u"Оператори",                             kOther,    R::flagOrF5, &S::autoRefresh_OperatorTab},
    {"jvpg_Sub_16_Keys",            u"Клавиши",                               kOther,    R::flagOrF5, &S::autoRefresh_KeysTab},
    {"jvpg_Sub_17_Corrections",     u"Надбавки / Отстъпки",                   kOther,    R::flagOrF5, &S::autoRefresh_CorrectionsTab},
    {"jvpg_Sub_18_ClientInfo",      u"Данни за клиента",                      kOther,    R::flagOrF5, &S::autoRefresh_ClientInfoTab},
    {"jvpg_Sub_19_CashINOUT",       u"Служебен внос / износ",                 kOther,    R::f5Only,   nullptr},
    {"jvpg_Sub_20_Invoices",        u"Номера на фактури",                     kOther,    R::flagOrF5, &S::autoRefresh_InvoicesTab},
    // the date-interval page has no flag of its own and follows the stock groups'
    {"jvpg_Sub_23_IntervalDate",    u"Интервал за сверяване на дата",         kOther,    R::flagOrF5, &S::autoRefresh_StockTab},
    {"jvpg_Sub_21_Test",            u"Паник бутон",                           kOther,    R::none,     nullptr},
    {"jvpg_ECR21_None",             nullptr,                                  nullptr,   R::none,     nullptr},
};

// clang-format on

} // namespace

// The span views a static array, so it stays valid for the whole run of the program and the caller
// has nothing to free.
std::span<const TKA21PageRow> ka21Pages()
{
    return kPages;
}

std::span<const char16_t* const> ka21TopNodes()
{
    return kTopNodes;
}

// Ignores letter case and returns a pointer into the static table, or null for a name that has no
// row. Callers must test for null.
const TKA21PageRow* ka21Page(const QString& name)
{
    for (const TKA21PageRow& row : kPages)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// Tells whether showing a page should read its data from the device. For the VAT page with its
// flag off, the result is false on a plain page change and true with F5.
bool ka21RefreshReads(const QString& page, bool f5pressed, const TTallionSett& flags)
{
    const TKA21PageRow* row = ka21Page(page);
    // An unknown page reads nothing, even when F5 was pressed.
    if (!row)
        return false;
    switch (row->refresh) {
    case TKA21Refresh::none:
        // F5 has no effect on these pages either.
        return false;
    case TKA21Refresh::f5Only:
        // The settings flags play no part here, which is why such a row can carry a null flag.
        return f5pressed;
    case TKA21Refresh::flagOrF5:
        // The flag is a pointer to a member of the settings, applied to the record passed in. It
        // is tested for null first, so a row without one answers to F5 alone. Two rows may name
        // the same member: autoRefresh_StockTab switches both the stock groups and the date
        // interval.
        return f5pressed || (row->flag && flags.*(row->flag));
    }
    // Reached only when the row's rule matches none of the cases above.
    return false;
}

// The page table has no column for this property, so a further service page must be added to the
// list here as well as to the table. Names are compared without regard to case, as in the table
// lookup, and an unknown name gives false.
bool ka21ServiceOnlyPage(const QString& page)
{
    for (const char* name : {"jvpg_Sub_05_ServiceInfo", "jvpg_Sub_06_Fiscalization", "jvpg_Sub_23_IntervalDate"})
        if (page.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
