/*
 * Builds the script page in its constructor: a tab widget with the editor, two log panes and an
 * exceptions log, above a progress line that starts hidden. The controls are public members and no
 * signal is connected here, so their behaviour comes from whoever holds the page. The remaining
 * methods show, hide and query tabs by their page widget, which spares callers the tab indexes.
 */
#include "shell/gui/TScriptPage.h"

#include "shell/gui/NamedWidget.h"
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TScriptEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds one log tab: the pane takes the spare height and the buttons stand in a row beneath it,
// pushed to the left by the stretch. An empty button list is allowed and leaves an empty row.
QWidget* paneTab(const char* name, TRichLogPane* pane, std::initializer_list<QPushButton*> buttons)
{
    QWidget* tab = named<QWidget>(name);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(pane, 1);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    // The row has no parent widget until it joins the tab's layout; this step makes the tab the
    // parent, and so the owner, of the buttons.
    layout->addLayout(row);
    return tab;
}

} // namespace

TScriptPage::TScriptPage(QWidget* parent) : QWidget(parent)
{
    pc_ZSLMain = named<QTabWidget>("pc_ZSLMain");

    SynEdit1 = named<TScriptEditor>("SynEdit1");
    cbx_SelectionMode = named<QComboBox>("cbx_SelectionMode");
    cbx_SelectionMode->addItems({"Columns", "Lines", "Normal"});
    // Index 2 is "Normal", which matches the editor's initial smNormal. The entries run in the
    // opposite order to TSelectionMode, where smNormal is 0 and smColumns is 2, so an index here
    // cannot be cast to a mode.
    cbx_SelectionMode->setCurrentIndex(2);
    btn_ClearScript = named<QPushButton>("btn_ClearScript", QStringLiteral("Изтриване на скрипта"));
    btn_LoadScriptFromFile = named<QPushButton>("btn_LoadScriptFromFile", QStringLiteral("  Зареди скрипт от..."));
    btn_SaveScriptAs = named<QPushButton>("btn_SaveScriptAs", QStringLiteral("  Запиши като..."));
    btn_SaveScript = named<QPushButton>("btn_SaveScript", QStringLiteral("  Запис"));
    btn_ExecuteScrypt = named<QPushButton>("btn_ExecuteScrypt", QStringLiteral("  Изпълни скрипт"));
    btn_ExecuteSelected = named<QPushButton>("btn_ExecuteSelected", QStringLiteral("Изпълни селекцията"));
    // Both run buttons start disabled, and nothing in this class enables them; that is left to the
    // owner of the page.
    btn_ExecuteScrypt->setEnabled(false);
    btn_ExecuteSelected->setEnabled(false);

    ts_SimpleScript = named<QWidget>("ts_SimpleScript");
    auto* scriptLayout = new QHBoxLayout(ts_SimpleScript);
    auto* editorColumn = new QVBoxLayout;
    editorColumn->addWidget(SynEdit1, 1);
    auto* below = new QHBoxLayout;
    below->addWidget(new QLabel(QStringLiteral("Selection type:")));
    below->addWidget(cbx_SelectionMode);
    below->addStretch(1);
    below->addWidget(btn_ClearScript);
    editorColumn->addLayout(below);
    scriptLayout->addLayout(editorColumn, 1);
    auto* buttons = new QVBoxLayout;
    // The order of this list is the order of the buttons from top to bottom.
    for (QPushButton* b :
         {btn_LoadScriptFromFile, btn_SaveScriptAs, btn_SaveScript, btn_ExecuteScrypt, btn_ExecuteSelected})
        buttons->addWidget(b);
    buttons->addStretch(1);
    scriptLayout->addLayout(buttons);

    reHumanLog = named<TRichLogPane>("reHumanLog");
    btn_ClearHumanLog = named<QPushButton>("btn_ClearHumanLog", QStringLiteral("Изтриване на лога"));
    btn_SaveHumanLogAs = named<QPushButton>("btn_SaveHumanLogAs", QStringLiteral("Запиши като..."));
    btn_LoadHumanLog = named<QPushButton>("btn_LoadHumanLog", QStringLiteral("Зареди от ..."));
    ts_HumanLog = paneTab("ts_HumanLog", reHumanLog, {btn_ClearHumanLog, btn_SaveHumanLogAs, btn_LoadHumanLog});
    reHEXLog = named<TRichLogPane>("reHEXLog");
    btn_ClearHEXLog = named<QPushButton>("btn_ClearHEXLog", QStringLiteral("Изтриване на лога"));
    btn_SaveHEXLog = named<QPushButton>("btn_SaveHEXLog", QStringLiteral("Запиши като..."));
    btn_LoadHEXLog = named<QPushButton>("btn_LoadHEXLog", QStringLiteral("Зареди от..."));
    ts_HEXLog = paneTab("ts_HEXLog", reHEXLog, {btn_ClearHEXLog, btn_SaveHEXLog, btn_LoadHEXLog});
    re_Exceptions = named<TRichLogPane>("re_Exceptions");
    // Unlike the two log panes above, this one is explicitly made editable, and its tab gets no
    // buttons.
    re_Exceptions->setReadOnly(false);
    tsExceptions = paneTab("tsExceptions", re_Exceptions, {});

    pc_ZSLMain->addTab(ts_SimpleScript, QStringLiteral("Скрипт"));
    pc_ZSLMain->addTab(ts_HumanLog, QStringLiteral("Човешко - ориентиран лог"));
    pc_ZSLMain->addTab(ts_HEXLog, QStringLiteral("HEX лог"));
    pc_ZSLMain->addTab(tsExceptions, QStringLiteral("Exceptions"));
    // Must follow addTab(): before that the page has no index and the call would hide nothing.
    set_TabVisible(tsExceptions, false);

    pnl_ProgressBar = named<QWidget>("pnl_ProgressBar");
    lbMess = named<QLabel>("lbMess");
    prb_ = named<QProgressBar>("prb_");
    auto* progress = new QHBoxLayout(pnl_ProgressBar);
    progress->addWidget(lbMess, 1);
    progress->addWidget(prb_, 1);
    // The panel lies outside the tabs, so once shown it stays in view whichever tab is open. While
    // hidden it takes no room in the layout.
    pnl_ProgressBar->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc_ZSLMain, 1);
    layout->addWidget(pnl_ProgressBar);
}

// Reveals the tab before turning to it, so callers need not check whether it was hidden, as the
// exceptions tab is at the start.
void TScriptPage::show_Tab(QWidget* tab)
{
    set_TabVisible(tab, true);
    pc_ZSLMain->setCurrentWidget(tab);
}

void TScriptPage::set_TabVisible(QWidget* tab, bool visible)
{
    // A hidden page keeps its index, so the other tabs do not shift. For a widget that is not a
    // page indexOf() gives -1, which Qt ignores here.
    pc_ZSLMain->setTabVisible(pc_ZSLMain->indexOf(tab), visible);
}

bool TScriptPage::tabVisible(QWidget* tab) const
{
    // For a widget that is not one of the pages the answer is false.
    return pc_ZSLMain->isTabVisible(pc_ZSLMain->indexOf(tab));
}
