#pragma once
// The frame of the X-series tool below its form: the tree and its pages, which page
// the refresh reads, empties or leaves, the action controls of each page, and the
// layout the bound model gives the form when it is shown. Tables are data, in the
// order the tool lists them; the form applies them.
#include <QString>
#include <QStringList>

#include <span>

struct TTallionSett;

// The 18 per-page auto-refresh flags of the tool.
struct TKB32AutoRefresh {
    bool autoRefresh_ClicheTab = false, autoRefresh_VATTab = false, autoRefresh_FiscalTab = false,
         autoRefresh_ParamsTab = false, autoRefresh_FormatTab = false, autoRefresh_ServiceTab = false,
         autoRefresh_StockTab = false, autoRefresh_DepartmentTab = false, autoRefresh_PaymentsTab = false,
         autoRefresh_CurrencyTab = false, autoRefresh_OperatorTab = false, autoRefresh_KeysTab = false,
         autoRefresh_CorrectionsTab = false, autoRefresh_Communication = false, autoRefresh_InvoicesTab = false,
         autoRefresh_Measures = false, autoRefresh_PPad = false, autoRefresh_ClientInfoTab = false;

    // Each flag from the settings field of the same name with the prefix x_.
    static TKB32AutoRefresh fromSettings(const TTallionSett& tallion);
};

// One node of the tree `jvtvMain_KB32`: the page it shows, its caption and the top node
// it stands under (none: a top node with a page of its own).
struct TKB32TreeNode {
    const char* name;
    const char16_t* node;
    const char16_t* parent;
};
// The captions of the top nodes, in their order; a top node without a page of its own
// shows its first child's page.
std::span<const char16_t* const> kb32TopNodes();
std::span<const TKB32TreeNode> kb32TreeNodes();
// The 29 pages of `jvpl_Root_KB32`, in their order.
std::span<const char* const> kb32Pages();
inline constexpr const char* kNonePage = "jvpg_None";

// What a refresh does with the page shown.
enum class TKB32RefreshAction { none, read, showEmpty, disablePinPad };
// For a page name (told apart without regard to case).
TKB32RefreshAction kb32RefreshAction(const QString& pageName, bool f5pressed, const TKB32AutoRefresh& flags,
                                     bool fiscalPrinter);

// What the bound model changes in the form at show time.
struct TKB32Layout {
    int MaxProgrammableKeys = 8;
    bool paperCut = false; // the paper-cut controls enabled; the printers' communication groups
    QStringList printWidths; // the entries of `cbx_PrintColumns_X`
    int printWidthChosen = -1;
    bool fiscalPrinter = false; // the keys and clients pages give way to the empty page
    bool kvxPreset = false; // the customer-preset button visible
};
// `model` is the settings record's model, `rowModel` the model of its supported-device row.
TKB32Layout kb32Layout(int model, int rowModel);
