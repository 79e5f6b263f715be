/*
 * Answers the window's questions about its frame from fixed tables: which nodes and pages there
 * are, what opening or refreshing a page should do, and what a model's form looks like. Nothing
 * here talks to the device or keeps state; the functions return a value, or a span over a constant
 * table, and the caller acts on it. The refresh decision joins a page's rule in kRefresh with the
 * user's flags, which fromSettings copies out of the program's settings. The page names tie the
 * tables together, so a renamed page has to change in each table that holds it.
 */
#include "tools/cash_register/kb32/TKB32Frame.h"

#include "shell/ModelTraits.h"
#include "shell/TTilset_GlobalSettings.h"

namespace {

// The third text of a kTree row repeats one of these captions as its parent, so a caption changed
// here must change there too. "Артикули" stands in both tables, with a null parent in kTree,
// because it is a top node with its own page.
constexpr const char16_t* kTopNodes[] = {u"Инициализация", u"Приключване на деня и отчети", u"Артикули", u"Други"};

// The nodes under them (and the top node with a page of its own), in the tree's order.
constexpr TKB32TreeNode kTree[] = {
    {"jvpg_Sub_01_Clishe", u"Дата и клише", u"Инициализация"},
    {"jvpg_Sub_02_Vats", u"Данъчни ставки", u"Инициализация"},
    {"jvpg_Sub_24_Communication", u"Комуникация", u"Инициализация"},
    {"jvpg_None", u"Пинпад", u"Инициализация"},
    {"jvpg_Sub_03_Params", u"Параметри", u"Инициализация"},
    {"jvpg_Sub_04_ReceiptFormat", u"Формат на бона", u"Инициализация"},
    {"jvpg_Sub_05_ServiceInfo", u"Сервизна информация", u"Инициализация"},
    {"jvpg_Sub_06_Fiscalization", u"Фискализация", u"Инициализация"},
    {"jvpg_Sub_07_EndOfDay", u"Приключване на деня", u"Приключване на деня и отчети"},
    {"jvpg_Sub_08_Reports", u"Отчети", u"Приключване на деня и отчети"},
    {"jvpg_Sub_09_FiscalReports", u"Отчети - фискална памет", u"Приключване на деня и отчети"},
    {"jvpg_Sub_11_KLEN", u"Прочитане на КЛЕН", u"Приключване на деня и отчети"},
    {"jvpg_Sub__Root_03_Items", u"Артикули", nullptr},
    {"jvpg_Sub_22_StockGrp", u"Стокови групи", u"Други"},
    {"jvpg_Sub_12_Departments", u"Департаменти", u"Други"},
    {"jvpg_Sub_13_Payments", u"Плащания", u"Други"},
    {"jvpg_Sub_14_Currency", u"Валути", u"Други"},
    {"jvpg_Sub_15_Operators", u"Оператори", u"Други"},
    {"jvpg_Sub_16_Keys", u"Клавиши", u"Други"},
    {"jvpg_Sub_17_Corrections", u"Надбавки / Отстъпки", u"Други"},
    {"jvpg_Sub_19_CashINOUT", u"Служебен внос / износ", u"Други"},
    {"jvpg_Sub_20_Invoices", u"Номера на фактури", u"Други"},
    {"jvpg_Sub_27_Clients", u"Клиенти", u"Други"},
    {"jvpg_Sub_25_MeasureUnits", u"Мерни единици", u"Други"},
    {"jvpg_Sub_21_Test", u"Паник бутон", u"Други"},
};

// Wider than the tree: the Root pages 01, 02 and 04 are listed here although no kTree row names
// them.
constexpr const char* kPages[] = {
    "jvpg_Sub__Root_01_Init", "jvpg_Sub_01_Clishe", "jvpg_Sub_02_Vats", "jvpg_Sub_24_Communication",
    "jvpg_Sub_26_PinPad", "jvpg_Sub_03_Params", "jvpg_Sub_04_ReceiptFormat", "jvpg_Sub_05_ServiceInfo",
    "jvpg_Sub_06_Fiscalization", "jvpg_Sub__Root_02_EndOfTheDay", "jvpg_Sub_07_EndOfDay", "jvpg_Sub_08_Reports",
    "jvpg_Sub_09_FiscalReports", "jvpg_Sub_11_KLEN", "jvpg_Sub__Root_03_Items", "jvpg_Sub__Root_04_Other",
    "jvpg_Sub_22_StockGrp", "jvpg_Sub_12_Departments", "jvpg_Sub_13_Payments", "jvpg_Sub_14_Currency",
    "jvpg_Sub_15_Operators", "jvpg_Sub_16_Keys", "jvpg_Sub_17_Corrections", "jvpg_Sub_19_CashINOUT",
    "jvpg_Sub_20_Invoices", "jvpg_Sub_27_Clients", "jvpg_Sub_25_MeasureUnits", "jvpg_Sub_21_Test", "jvpg_None",
};

// How a page answers a refresh. byFlag reads on F5 or when the page's flag is set; alwaysEmpty
// reads in neither case; emptyOnPrinters is empty on a fiscal printer and acts as byFlag
// elsewhere; pinPad has an action of its own and looks at no flag.
enum class Rule { byFlag, alwaysEmpty, emptyOnPrinters, pinPad };

// The flag is a pointer to a member, so a row names the setting and the caller's flags supply its
// value at the time of the call. It may be null only under alwaysEmpty and pinPad, which return
// before it is used; a row of the other two rules needs a real one.
struct RefreshRow {
    const char* page;
    Rule rule;
    bool TKB32AutoRefresh::*flag;
};

// The refresh's 18 names, in its order.
constexpr RefreshRow kRefresh[] = {
    {"jvpg_Sub_01_Clishe", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_ClicheTab},
    {"jvpg_Sub_02_Vats", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_VATTab},
    {"jvpg_Sub_03_Params", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_ParamsTab},
    {"jvpg_Sub_04_ReceiptFormat", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_FormatTab},
    {"jvpg_Sub_05_ServiceInfo", Rule::alwaysEmpty, nullptr},
    {"jvpg_Sub_06_Fiscalization", Rule::alwaysEmpty, nullptr},
    {"jvpg_Sub_12_Departments", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_DepartmentTab},
    {"jvpg_Sub_13_Payments", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_PaymentsTab},
    {"jvpg_Sub_14_Currency", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_CurrencyTab},
    {"jvpg_Sub_15_Operators", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_OperatorTab},
    {"jvpg_Sub_16_Keys", Rule::emptyOnPrinters, &TKB32AutoRefresh::autoRefresh_KeysTab},
    {"jvpg_Sub_17_Corrections", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_CorrectionsTab},
    {"jvpg_Sub_20_Invoices", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_InvoicesTab},
    {"jvpg_Sub_22_StockGrp", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_StockTab},
    {"jvpg_Sub_24_Communication", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_Communication},
    {"jvpg_Sub_25_MeasureUnits", Rule::byFlag, &TKB32AutoRefresh::autoRefresh_Measures},
    {"jvpg_Sub_26_PinPad", Rule::pinPad, nullptr},
    {"jvpg_Sub_27_Clients", Rule::emptyOnPrinters, &TKB32AutoRefresh::autoRefresh_ClientInfoTab},
};

// Letter case does not count, so "JVPG_SUB_02_VATS" finds the row of "jvpg_Sub_02_Vats".
bool samePage(const QString& name, const char* page)
{
    return name.compare(QLatin1String(page), Qt::CaseInsensitive) == 0;
}

} // namespace

// Takes a copy: a setting changed later has no effect on the flags until this is called again. A
// new flag needs its line here as well as its row in kRefresh.
TKB32AutoRefresh TKB32AutoRefresh::fromSettings(const TTallionSett& t)
{
    TKB32AutoRefresh f;
    f.autoRefresh_ClicheTab = t.x_autoRefresh_ClicheTab;
    f.autoRefresh_VATTab = t.x_autoRefresh_VATTab;
    f.autoRefresh_FiscalTab = t.x_autoRefresh_FiscalTab;
    f.autoRefresh_ParamsTab = t.x_autoRefresh_ParamsTab;
    f.autoRefresh_FormatTab = t.x_autoRefresh_FormatTab;
    f.autoRefresh_ServiceTab = t.x_autoRefresh_ServiceTab;
    f.autoRefresh_StockTab = t.x_autoRefresh_StockTab;
    f.autoRefresh_DepartmentTab = t.x_autoRefresh_DepartmentTab;
    f.autoRefresh_PaymentsTab = t.x_autoRefresh_PaymentsTab;
    f.autoRefresh_CurrencyTab = t.x_autoRefresh_CurrencyTab;
    f.autoRefresh_OperatorTab = t.x_autoRefresh_OperatorTab;
    f.autoRefresh_KeysTab = t.x_autoRefresh_KeysTab;
    f.autoRefresh_CorrectionsTab = t.x_autoRefresh_CorrectionsTab;
    f.autoRefresh_Communication = t.x_autoRefresh_Communication;
    f.autoRefresh_InvoicesTab = t.x_autoRefresh_InvoicesTab;
    f.autoRefresh_Measures = t.x_autoRefresh_Measures;
    f.autoRefresh_PPad = t.x_autoRefresh_PPad;
    f.autoRefresh_ClientInfoTab = t.x_autoRefresh_ClientInfoTab;
    return f;
}

// This span and the two below look into constant tables that live as long as the program, so
// callers may keep them.
std::span<const char16_t* const> kb32TopNodes()
{
    return kTopNodes;
}

std::span<const TKB32TreeNode> kb32TreeNodes()
{
    return kTree;
}

std::span<const char* const> kb32Pages()
{
    return kPages;
}

// F5 stands in for the page's flag but does not override its rule. For "jvpg_Sub_16_Keys" with F5
// pressed a fiscal printer gives showEmpty and a register gives read; without F5 and with the flag
// off the register gives none.
TKB32RefreshAction kb32RefreshAction(const QString& pageName, bool f5pressed, const TKB32AutoRefresh& flags,
                                     bool fiscalPrinter)
{
    for (const RefreshRow& row : kRefresh) {
        if (!samePage(pageName, row.page))
            continue;
        switch (row.rule) {
        case Rule::alwaysEmpty:
            return TKB32RefreshAction::showEmpty;
        case Rule::pinPad:
            return TKB32RefreshAction::disablePinPad;
        case Rule::emptyOnPrinters:
            // Only the printers stop here. Other models fall through on purpose and are treated as
            // byFlag.
            if (fiscalPrinter)
                return TKB32RefreshAction::showEmpty;
            [[fallthrough]];
        case Rule::byFlag:
            // The condition is F5 or the flag together: || binds tighter than the question mark,
            // and .* tighter still.
            return f5pressed || flags.*row.flag ? TKB32RefreshAction::read : TKB32RefreshAction::none;
        }
    }
    // A page without a row, such as "jvpg_Sub_07_EndOfDay", or an unknown name does nothing, even
    // on F5.
    return TKB32RefreshAction::none;
}

// Two models go in: the first gives the keys, the paper cut, the printer flag and the print
// widths, while rowModel decides kvxPreset alone. The two may differ, so they must not be swapped.
TKB32Layout kb32Layout(int model, int rowModel)
{
    const TModelTraits& t = modelTraits(model);
    TKB32Layout layout;
    layout.MaxProgrammableKeys = t.programmableKeys;
    layout.paperCut = t.paperCut;
    layout.fiscalPrinter = t.xFiscalPrinter;
    // Three widths leave the choice open, so printWidthChosen keeps its initial value; a single
    // width is chosen at once as position 0. With pw_None the list gets no entries. There is no
    // default branch, so a new width kind would also add none until it has a case here.
    switch (t.printWidths) {
    case pw_42_48_64:
        layout.printWidths = {QStringLiteral("Максимум 42 символа при печат"),
                              QStringLiteral("Максимум 48 символа при печат"),
                              QStringLiteral("Максимум 64 символа при печат")};
        break;
    case pw_42:
        layout.printWidths = {QStringLiteral("Максимум 42 символа")};
        layout.printWidthChosen = 0;
        break;
    case pw_None:
        break;
    }
    layout.kvxPreset = modelTraits(rowModel).kvxPreset;
    return layout;
}
