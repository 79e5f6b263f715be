#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/kb32/TKB32Columns.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TKB32PageUi.h"
#include "tools/cash_register/kb32/gui/TKB32Files.h"
#include "tools/common/gui/TToolGauge.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "ui_jvpg_Sub_27_Clients.h"

namespace {

const QString kIdle = QStringLiteral("........");

} // namespace

TKB32ClientsPage::TKB32ClientsPage(TfmKB32& tool, QWidget* page, TLongWork& work)
    : QObject(page),
      tool_(tool),
      page_(page),
      ui_(kb32Ui<Ui::jvpg_Sub_27_Clients>(page)),
      clients_(tool.device(), work)
{
    TRecordGrid::attach(ui_.dbgClientInfo, clients_.fdmt_ClientInfo(), kb32columns::gridOrder(kb32columns::clients()), tool.messages());
    clients_.counterText = [this](const QString& text) { ui_.lb_KVX_Import->setText(text); };
    // Entering a column with a pick list opens the list at once (dbgClientInfoColEnter).
    connect(ui_.dbgClientInfo->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!current.isValid() || current.column() == previous.column())
                    return;
                if (!clients_.fdmt_ClientInfo().fields()[size_t(current.column())].pickList.isEmpty())
                    ui_.dbgClientInfo->edit(current);
            });
    keepRoomWhenHidden(ui_.gClientsProgress); // the grid above stays where it is
    followWork(ui_.gClientsProgress, work);
    followWork(ui_.chbx_StopClients, work);
    connect(ui_.btnReadClientInfo, &QPushButton::clicked, this,
            [this] { runLong("readClientInfo", [this] { readBody(); }); });
    connect(ui_.btnWriteClientInfo, &QPushButton::clicked, this, [this] { openMenu(Write); });
    connect(ui_.btnDelClients, &QPushButton::clicked, this, [this] { openMenu(Delete); });
    connect(ui_.btnClearClient, &QPushButton::clicked, this, [this] {
        const QPointer<QObject> alive(this);
        if (tool_.run(QStringLiteral("btnClearClientClick"), [this] { clients_.fdmt_ClientInfo().clear(); }) && alive)
            ClientsControls();
    });
    connect(ui_.btnExportClients, &QPushButton::clicked, this, [this] { btnExportClientsClick(); });
    connect(ui_.btnImportClients, &QPushButton::clicked, this, [this] { btnImportClientsClick(); });

    makeMenu();
    kb32page::followRows(tool_, clients_.fdmt_ClientInfo(), this, [this] { ClientsControls(); });
}

// The write and delete menu: all clients or the rows selected in the grid.
void TKB32ClientsPage::makeMenu()
{
    pmClients = kb32page::namedMenu(page_, "pmClients");
    mniAllClients = kb32page::namedAction(pmClients, QStringLiteral("Всички"), "mniAllClients");
    mniSelectedClients = kb32page::namedAction(pmClients, QStringLiteral("Избраните в таблицата"), "mniSelectedClients");
    mniSelectedClients->setEnabled(false);
    connect(mniAllClients, &QAction::triggered, this, [this] {
        runLong("mniAllClientsClick", [this] {
            if (PopActionItems == Write)
                clients_.SaveAllClientInfo();
            else if (PopActionItems == Delete)
                clients_.DellAllClients();
        });
    });
    connect(mniSelectedClients, &QAction::triggered, this, [this] {
        runLong("mniSelectedItemsClick", [this] {
            const std::vector<int> rows = TRecordGrid::selectedRows(ui_.dbgClientInfo);
            if (PopActionItems == Write)
                clients_.saveSelectedClients(rows);
            else if (PopActionItems == Delete)
                clients_.delSelectedClients(rows);
            ui_.dbgClientInfo->clearSelection();
        });
    });
}

void TKB32ClientsPage::formShow()
{
    clients_.fdmt_ClientInfo().clear();
    ClientsControls();
}

void TKB32ClientsPage::ClientsControls()
{
    const bool rows = clients_.fdmt_ClientInfo().rowCount() > 0;
    for (QPushButton* b : {ui_.btnWriteClientInfo, ui_.btnClearClient, ui_.btnExportClients})
        b->setEnabled(rows);
}

void TKB32ClientsPage::openMenu(int action)
{
    const char* name = action == Write ? "btnWriteClientInfoClick" : "btnDelClientsClick";
    try {
        PopActionItems = action;
        mniSelectedClients->setEnabled(!TRecordGrid::selectedRows(ui_.dbgClientInfo).empty());
        QPushButton* b = action == Write ? ui_.btnWriteClientInfo : ui_.btnDelClients;
        pmClients->popup(b->mapToGlobal(QPoint(0, -pmClients->sizeHint().height())));
    } catch (const std::exception& e) {
        tool_.messages().exceptionIn(QLatin1String(name), QString::fromUtf8(e.what()));
    }
}

void TKB32ClientsPage::runLong(const char* reportName, const std::function<void()>& body)
{
    const QPointer<QObject> alive(this);
    if (tool_.run(QLatin1String(reportName), [&] { longBody(reportName, body); }) && alive)
        ClientsControls();
}

void TKB32ClientsPage::longBody(const char* reportName, const std::function<void()>& body)
{
    ui_.gClientsProgress->show();
    ui_.lb_KVX_Import->setText(kIdle);
    ui_.lb_KVX_Import->show();
    ui_.dbgClientInfo->setEnabled(false);
    try {
        body();
    } catch (const std::exception& e) {
        tool_.messages().exceptionIn(QLatin1String(reportName), QString::fromUtf8(e.what()));
    }
    ui_.dbgClientInfo->setEnabled(true);
    ui_.gClientsProgress->hide();
    ui_.lb_KVX_Import->setText(kIdle);
    ui_.lb_KVX_Import->hide();
    page_->update();
}

void TKB32ClientsPage::readBody()
{
    QString mol = ui_.edMOL->text();
    clients_.readClientInfo(mol);
    ui_.edMOL->setText(mol);
}

void TKB32ClientsPage::readClientInfo()
{
    longBody("readClientInfo", [this] { readBody(); });
}

void TKB32ClientsPage::btnExportClientsClick()
{
    try {
        const QString path = kb32FileToSave(page_, nextFileName, QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
        if (path.isEmpty())
            return;
        runLong("btnExportClientsClick", [this, &path] { clients_.CreateCSV_clients(path); });
    } catch (const std::exception& e) {
        tool_.messages().exceptionIn(QStringLiteral("btnExportClientsClick"), QString::fromUtf8(e.what()));
    }
}

void TKB32ClientsPage::btnImportClientsClick()
{
    if (clients_.fdmt_ClientInfo().rowCount() > 0 &&
        !tool_.messages().question(QStringLiteral("Имортът на данни ще изтрие текущата таблица."), true,
                                   crcaption::areYouSure))
        return;
    const QString path = kb32FileToOpen(page_, nextFileName, QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
    if (path.isEmpty())
        return;
    runLong("btnImportClientsClick", [this, &path] { clients_.importFromCsv_clients(path); });
}
