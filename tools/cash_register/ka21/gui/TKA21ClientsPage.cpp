/*
 * Shows the client table in a grid and offers reading, writing, deleting, import and export.
 * Writing and deleting share one menu: openMenu stores the chosen action in the shared state, and
 * the menu entry reads it back when triggered. ClientsControls brings the buttons in line with the
 * number of rows and has to run after the table changes. The responsible person is saved
 * separately, through TKA21_Singles.
 */
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ClientsPage.h"

#include <QFileDialog>
#include <QMenu>

TKA21ClientsPage::TKA21ClientsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ClientsPage>()), clients_(tool.context())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadClientInfo, ui_->btnWriteClientInfo, ui_->btnDelClients, ui_->btnMOL,
                       ui_->btnClearClient, ui_->btnExportClients, ui_->btnImportClients});
    TRecordGrid::attach(ui_->dbgClientInfo, clients_.table(), ka21columns::gridOrder(ka21columns::clients()),
                        tool.messages());
    popmClients = new QMenu(this);
    popmClients->setObjectName(QStringLiteral("popmClients"));
    mniAllClients = addMenuEntry(popmClients, QStringLiteral("Всички"), QStringLiteral("mniAllClients"));
    mniSelectedClients =
        addMenuEntry(popmClients, QStringLiteral("Избраните в таблицата"), QStringLiteral("mniSelectedClients"));
    // Stays disabled until openMenu finds selected rows.
    mniSelectedClients->setEnabled(false);

    onClick(ui_->btnReadClientInfo, QStringLiteral("readClientInfo"), [this] { read(); });
    // The write and delete buttons only open the menu; the work starts in the entry the user
    // picks.
    connect(ui_->btnWriteClientInfo, &QPushButton::clicked, this, [this] { openMenu(TKA21Clients::Write); });
    connect(ui_->btnDelClients, &QPushButton::clicked, this, [this] { openMenu(TKA21Clients::Delete); });
    connect(ui_->btnClearClient, &QPushButton::clicked, this, [this] {
        clients_.table().clear();
        ClientsControls();
    });
    connect(mniAllClients, &QAction::triggered, this, [this] {
        run(QStringLiteral("Range1Click"), [this] {
            // The action comes from the shared state as a plain number, so it is cast back to the
            // enum openMenu was given.
            clients_.mniAllClients(TKA21Clients::Action(context().state.PopActionItems));
            ClientsControls();
        });
    });
    connect(mniSelectedClients, &QAction::triggered, this, [this] {
        run(QStringLiteral("mniSelectedItemsClick"), [this] {
            // The selection is read when the entry is triggered. It is cleared afterwards, so the
            // same rows are not taken again by the next write or delete.
            clients_.mniSelectedClients(TKA21Clients::Action(context().state.PopActionItems),
                                        TRecordGrid::selectedRows(ui_->dbgClientInfo));
            ui_->dbgClientInfo->clearSelection();
            ClientsControls();
        });
    });
    onClick(ui_->btnExportClients, QStringLiteral("btnExportClientsClick"), [this] { exportClients(); });
    onClick(ui_->btnImportClients, QStringLiteral("btnImportClientsClick"), [this] { importClients(); });
    // An empty box gets the focus, because btnMOLClick would refuse empty text without a message.
    // A temporary object is enough: it holds nothing but a reference to the access object.
    onClick(ui_->btnMOL, QStringLiteral("btnMOLClick"), [this] {
        TKA21Access& x = context().access;
        if (ui_->edMOL->text().isEmpty())
            ui_->edMOL->setFocus();
        else
            TKA21_Singles(x).btnMOLClick(ui_->edMOL->text());
    });
    followRows(clients_.table(), [this] { ClientsControls(); });
}

TKA21ClientsPage::~TKA21ClientsPage() = default;

void TKA21ClientsPage::read()
{
    clients_.readClientInfo();
    // Without molRead the text already in the box is kept.
    if (clients_.molRead)
        ui_->edMOL->setText(clients_.edMOL);
    ui_->dbgClientInfo->fitColumns();
    ClientsControls();
}

void TKA21ClientsPage::formShow()
{
    clients_.table().clear();
    ClientsControls();
}

void TKA21ClientsPage::controlsSwitched(bool value)
{
    if (value)
        ClientsControls(); // the buttons that need rows follow the grid, not the end of the run
}

// Only the buttons that are useless on an empty table are switched. Read, delete and import are
// left alone, as they can be used without rows.
void TKA21ClientsPage::ClientsControls()
{
    const bool rows = clients_.table().rowCount() > 0;
    for (QPushButton* b : {ui_->btnWriteClientInfo, ui_->btnClearClient, ui_->btnExportClients})
        b->setEnabled(rows);
}

void TKA21ClientsPage::openMenu(int action)
{
    // Must be stored before the menu opens, since both entries depend on it.
    context().state.PopActionItems = action;
    mniSelectedClients->setEnabled(!TRecordGrid::selectedRows(ui_->dbgClientInfo).empty());
    // The menu opens above the write button, also for a delete: with a height of 60 its top lies
    // 60 pixels above the button's top edge.
    popmClients->popup(ui_->btnWriteClientInfo->mapToGlobal(QPoint(0, -popmClients->sizeHint().height())));
}

void TKA21ClientsPage::exportClients()
{
    // An empty path means there is nothing to export to, and the table is left as it is.
    if (const QString path = csvToExport(); !path.isEmpty())
        clients_.CreateCSV_clients(path);
}

void TKA21ClientsPage::importClients()
{
    // An empty path skips the import, but the columns and buttons are still brought up to date
    // below.
    if (const QString path = csvToImport(clients_.table()); !path.isEmpty())
        clients_.importFromCsv_clients(path);
    ui_->dbgClientInfo->fitColumns();
    ClientsControls();
}
