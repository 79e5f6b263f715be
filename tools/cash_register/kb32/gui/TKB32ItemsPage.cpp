/*
 * Runs the item table's work: reading, sending, deleting, CSV export and import, and quantity
 * changes. Read, send and delete take two steps: the button stores its action in PopActionItems
 * and opens a shared menu, and the chosen entry then applies that action to all, a range or the
 * selected items. Operations pass through run(), which hands them to the tool's runner and then
 * sets the buttons again. The table itself lives in items_, and the grid is attached to it.
 */
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"

#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/gui/TfmNumbers.h"
#include "tools/cash_register/gui/TfmSelect.h"
#include "tools/cash_register/kb32/TKB32Columns.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TKB32PageUi.h"
#include "tools/cash_register/kb32/gui/TKB32Files.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/gui/TToolGauge.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "ui_jvpg_Sub__Root_03_Items.h"
#include <QTreeWidget>

#include <climits>

// The page widget is the QObject parent, so this object is destroyed with it. items_ works on the
// tool's device and on the same long work that the gauge and stop button follow.
TKB32ItemsPage::TKB32ItemsPage(TfmKB32& tool, QWidget* page, TLongWork& work)
    : QObject(page),
      tool_(tool),
      page_(page),
      ui_(kb32Ui<Ui::jvpg_Sub__Root_03_Items>(page)),
      items_(tool.device(), work)
{
    TRecordGrid::attach(ui_.dbg_Articles, items_.fdmt_Articles(), kb32columns::gridOrder(kb32columns::items()), tool.messages());

    pmItems = kb32page::namedMenu(page, "pmItems");
    mniAllItems = kb32page::namedAction(pmItems, QStringLiteral("Всички"), "mniAllItems");
    mniRangeItems = kb32page::namedAction(pmItems, QStringLiteral("Обхват от... до..."), "mniRangeItems");
    mniSelectedItems = kb32page::namedAction(pmItems, QStringLiteral("Избраните в таблицата"), "mniSelectedItems");
    // Hidden until openMenu() offers it for sending or deleting.
    mniSelectedItems->setVisible(false);
    mniSelectedItems->setEnabled(false);

    followWork(ui_.gProgress, work);
    followWork(ui_.bbtnStopRead, work);
    connect(ui_.bbtnReadItems, &QPushButton::clicked, this,
            [this] { run("bbtnReadItemsClick", [this] { openMenu(Read, false); }); });
    connect(ui_.bbtnSendItems, &QPushButton::clicked, this,
            [this] { run("bbtnSendItemsClick", [this] { openMenu(Write, true); }); });
    connect(ui_.bbtnDelete, &QPushButton::clicked, this,
            [this] { run("bbtnSendItemsClick", [this] { openMenu(Delete, true); }); });
    connect(ui_.bbtnClear, &QPushButton::clicked, this, [this] {
        run("bbtnClearClick", [this] { items_.fdmt_Articles().clear(); });
    });
    connect(ui_.btnChangeQTY, &QPushButton::clicked, this, [this] { btnChangeQTYClick(); });
    connect(ui_.bbtnExport, &QPushButton::clicked, this, [this] { run("bbtnExportClick", [this] { bbtnExportClick(); }); });
    connect(ui_.bbtnImport, &QPushButton::clicked, this, [this] { run("bbtnImportClick", [this] { bbtnImportClick(); }); });
    connect(mniAllItems, &QAction::triggered, this, [this] { mniAllItemsClick(); });
    connect(mniRangeItems, &QAction::triggered, this, [this] { mniRangeItemsClick(); });
    connect(mniSelectedItems, &QAction::triggered, this, [this] { mniSelectedItemsClick(); });

    kb32page::followRows(tool_, items_.fdmt_Articles(), this, [this] { ArticlesControls(); });
}

// Each call empties the table, so rows left from an earlier visit are gone and the buttons that
// need rows go off.
void TKB32ItemsPage::formShow()
{
    items_.fdmt_Articles().clear();
    items_.set_Defaults(tool_.dm().settings().Tallion);
    ArticlesControls();
}

void TKB32ItemsPage::ArticlesControls()
{
    const bool rows = items_.fdmt_Articles().rowCount() > 0;
    // Read and import are left out because they can fill an empty table.
    for (QPushButton* b : {ui_.bbtnDelete, ui_.bbtnSendItems, ui_.bbtnExport, ui_.bbtnClear, ui_.btnChangeQTY})
        b->setEnabled(rows);
}

void TKB32ItemsPage::run(const char* reportName, const std::function<void()>& body)
{
    // One operation at a time: the controls off while it runs, the grid's buttons after it.
    const QPointer<QObject> alive(this);
    // The operation may open dialogs, and the page may be destroyed before it returns. The
    // QPointer is then null and the buttons are not touched. When the runner returns false they
    // are left alone too.
    if (tool_.run(QLatin1String(reportName), body) && alive)
        ArticlesControls();
}

// popup() returns at once, so the button's operation ends before a menu entry starts its own.
// PopActionItems carries the action from one to the other.
void TKB32ItemsPage::openMenu(int action, bool offerSelected)
{
    PopActionItems = action;
    mniSelectedItems->setVisible(offerSelected);
    // For sending and deleting the entry stays visible without a selection, but cannot be chosen.
    mniSelectedItems->setEnabled(offerSelected && !TRecordGrid::selectedRows(ui_.dbg_Articles).empty());
    // All three buttons open the menu above the read button: a menu 80 pixels high starts at y =
    // -80, so its lower edge meets the button's top.
    pmItems->popup(ui_.bbtnReadItems->mapToGlobal(QPoint(0, -pmItems->sizeHint().height())));
}

// The menu's runs, through the tool's runner (controls and tree off while they go).
void TKB32ItemsPage::mniAllItemsClick()
{
    run("Range1Click", [this] {
        // The starting value 0 matches no case, so nothing runs until a button has set an action.
        switch (PopActionItems) {
        case Read:
            items_.readAll();
            break;
        case Write:
            items_.SaveAllInGrid();
            break;
        case Delete:
            items_.DelAll();
            break;
        }
    });
}

void TKB32ItemsPage::mniRangeItemsClick()
{
    run("mniRangeItemsClick", [this] {
        TfmSelect dialog(page_);
        dialog.maxID = 100000;
        // The dialog is open inside the operation; cancelling it ends the operation before any
        // item is read, written or deleted.
        if (dialog.exec() != QDialog::Accepted)
            return;
        // the item reads and writes count in 32 bits
        const int from = int(dialog.fromPLU(INT_MAX));
        const int to = int(dialog.toPLU(INT_MAX));
        switch (PopActionItems) {
        case Read:
            items_.ReadItems_inRange(from, to);
            break;
        case Write:
            items_.SaveInRange(from, to);
            break;
        case Delete:
            items_.DelInRange(from, to);
            break;
        }
    });
}

void TKB32ItemsPage::mniSelectedItemsClick()
{
    run("mniSelectedItemsClick", [this] {
        const std::vector<int> rows = TRecordGrid::selectedRows(ui_.dbg_Articles);
        // Read has no branch because openMenu() does not offer this entry for it.
        if (PopActionItems == Write)
            items_.SaveSelected_inGrid(rows);
        else if (PopActionItems == Delete)
            items_.DelSelectedInGrid(rows);
        // Clearing the selection keeps the next menu from offering the same rows again without a
        // new choice.
        ui_.dbg_Articles->clearSelection();
    });
}

void TKB32ItemsPage::btnChangeQTYClick()
{
    run("btnChangeQTYClick", [this] {
        // Without a current cell the first row is taken. In an empty table that gives 0 >= 0, so
        // the method returns before the pop-up opens.
        const int row = ui_.dbg_Articles->currentIndex().isValid() ? ui_.dbg_Articles->currentIndex().row() : 0;
        if (row >= items_.fdmt_Articles().rowCount())
            return;
        TfmNumbers numbers(page_);
        numbers.move(ui_.pnlItems->mapToGlobal(QPoint(3, -46)));
        // The pop-up starts with the row's stock group, as the tool has always shown it.
        numbers.ed_Main()->setText(items_.fdmt_Articles().text(row, QStringLiteral("Stock")));
        if (numbers.exec() != QDialog::Accepted)
            return;
        // read as every typed amount: "2,5" or "2.5", the column's three decimals and range
        const TToolDecimal q = items_.fdmt_Articles().typedAmount(QStringLiteral("StockQty"), numbers.ed_Main()->text());
        // The row index was taken before the pop-up opened, and the amount goes to that row.
        items_.changeQuantity(row, q.toDouble());
    });
}

void TKB32ItemsPage::bbtnExportClick()
{
    TfmSelect dialog(page_);
    dialog.rbtn_All()->show();
    dialog.rbtn_Selected()->show();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = kb32FileToSave(page_, nextFileName, QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
    if (path.isEmpty())
        return;
    // Range holds unless one of the other two buttons is checked.
    auto choice = TKB32Items::ExportChoice::Range;
    if (dialog.rbtn_All()->isChecked())
        choice = TKB32Items::ExportChoice::All;
    else if (dialog.rbtn_Selected()->isChecked())
        choice = TKB32Items::ExportChoice::Selected;
    // Both limits and the selected rows are passed whatever the choice. toInt() gives 0 for text
    // that is no number, so an empty limit goes as 0 and " 12 " as 12.
    items_.CreateCSV(path, choice, dialog.ledFromPLU()->text().trimmed().toInt(),
                     dialog.ledToPLU()->text().trimmed().toInt(), TRecordGrid::selectedRows(ui_.dbg_Articles));
}

void TKB32ItemsPage::bbtnImportClick()
{
    // The question is asked only when there are rows to lose. Nothing is cleared in this method,
    // so refusing it or cancelling the file dialog leaves the table as it was.
    if (items_.fdmt_Articles().rowCount() > 0 &&
        !tool_.messages().question(QStringLiteral("Имортът на данни ще изтрие текущата таблица."), true,
                                   crcaption::areYouSure))
        return;
    const QString path = kb32FileToOpen(page_, nextFileName, QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
    if (path.isEmpty())
        return;
    items_.importFromCsv(path);
}
