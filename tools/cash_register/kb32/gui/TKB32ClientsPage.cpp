#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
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

namespace {

const QString kIdle = QStringLiteral("........");

} // namespace

TKB32ClientsPage::TKB32ClientsPage(TfmKB32& tool, QWidget* page, TLongWork& work)
    : QObject(page),
      tool_(tool),
      page_(page),
      clients_(tool.device(), work),
      dbgClientInfo(page->findChild<QTableView*>(QStringLiteral("dbgClientInfo"))),
      gClientsProgress(page->findChild<QProgressBar*>(QStringLiteral("gClientsProgress"))),
      lb_KVX_Import(page->findChild<QLabel*>(QStringLiteral("lb_KVX_Import"))),
      chbx_StopClients(page->findChild<QCheckBox*>(QStringLiteral("chbx_StopClients"))),
      edMOL(page->findChild<QLineEdit*>(QStringLiteral("edMOL")))
{
    TRecordGrid::attach(dbgClientInfo, clients_.fdmt_ClientInfo(),
                        {QStringLiteral("ID"), QStringLiteral("EIK"), QStringLiteral("EIK_Type"),
                         QStringLiteral("Receiver"), QStringLiteral("Client"), QStringLiteral("TaxNO"),
                         QStringLiteral("Address1"), QStringLiteral("Address2")},
                        tool.messages());
    clients_.counterText = [this](const QString& text) { lb_KVX_Import->setText(text); };
    // Entering a column with a pick list opens the list at once (dbgClientInfoColEnter).
    connect(dbgClientInfo->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!current.isValid() || current.column() == previous.column())
                    return;
                if (!clients_.fdmt_ClientInfo().fields()[size_t(current.column())].pickList.isEmpty())
                    dbgClientInfo->edit(current);
            });
    followWork(gClientsProgress, work);
    connect(chbx_StopClients, &QCheckBox::toggled, this, [&work](bool on) {
        if (on)
            work.requestStop();
    });
    connect(button("btnReadClientInfo"), &QPushButton::clicked, this,
            [this] { runLong("readClientInfo", [this] { readBody(); }); });
    connect(button("btnWriteClientInfo"), &QPushButton::clicked, this, [this] { openMenu(Write); });
    connect(button("btnDelClients"), &QPushButton::clicked, this, [this] { openMenu(Delete); });
    connect(button("btnClearClient"), &QPushButton::clicked, this, [this] {
        const QPointer<QObject> alive(this);
        if (tool_.run(QStringLiteral("btnClearClientClick"), [this] { clients_.fdmt_ClientInfo().clear(); }) && alive)
            ClientsControls();
    });
    connect(button("btnExportClients"), &QPushButton::clicked, this, [this] { btnExportClientsClick(); });
    connect(button("btnImportClients"), &QPushButton::clicked, this, [this] { btnImportClientsClick(); });

    makeMenu();
    followTable();
}

// The write and delete menu: all clients or the rows selected in the grid.
void TKB32ClientsPage::makeMenu()
{
    pmClients = new QMenu(page_);
    pmClients->setObjectName(QStringLiteral("pmClients"));
    mniAllClients = pmClients->addAction(QStringLiteral("Всички"));
    mniAllClients->setObjectName(QStringLiteral("mniAllClients"));
    mniSelectedClients = pmClients->addAction(QStringLiteral("Избраните в таблицата"));
    mniSelectedClients->setObjectName(QStringLiteral("mniSelectedClients"));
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
            const std::vector<int> rows = TRecordGrid::selectedRows(dbgClientInfo);
            if (PopActionItems == Write)
                clients_.saveSelectedClients(rows);
            else if (PopActionItems == Delete)
                clients_.delSelectedClients(rows);
            dbgClientInfo->clearSelection();
        });
    });
}

// The buttons follow the grid's rows unless an operation runs.
void TKB32ClientsPage::followTable()
{
    TRecordTable* table = &clients_.fdmt_ClientInfo();
    for (auto signal : {&TRecordTable::rowsInserted, &TRecordTable::rowsRemoved})
        connect(table, signal, this, [this] {
            if (!tool_.Working)
                ClientsControls();
        });
    connect(table, &TRecordTable::modelReset, this, [this] {
        if (!tool_.Working)
            ClientsControls();
    });
}

QPushButton* TKB32ClientsPage::button(const char* name) const
{
    return page_->findChild<QPushButton*>(QLatin1String(name));
}

void TKB32ClientsPage::formShow()
{
    clients_.fdmt_ClientInfo().clear();
    ClientsControls();
}

void TKB32ClientsPage::ClientsControls()
{
    const bool rows = clients_.fdmt_ClientInfo().rowCount() > 0;
    for (const char* name : {"btnWriteClientInfo", "btnClearClient", "btnExportClients"})
        button(name)->setEnabled(rows);
}

void TKB32ClientsPage::openMenu(int action)
{
    const char* name = action == Write ? "btnWriteClientInfoClick" : "btnDelClientsClick";
    try {
        PopActionItems = action;
        mniSelectedClients->setEnabled(!TRecordGrid::selectedRows(dbgClientInfo).empty());
        QPushButton* b = button(action == Write ? "btnWriteClientInfo" : "btnDelClients");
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
    chbx_StopClients->setChecked(false);
    gClientsProgress->show();
    lb_KVX_Import->setText(kIdle);
    lb_KVX_Import->show();
    dbgClientInfo->setEnabled(false);
    try {
        body();
    } catch (const std::exception& e) {
        tool_.messages().exceptionIn(QLatin1String(reportName), QString::fromUtf8(e.what()));
    }
    dbgClientInfo->setEnabled(true);
    gClientsProgress->hide();
    lb_KVX_Import->setText(kIdle);
    lb_KVX_Import->hide();
    page_->update();
}

void TKB32ClientsPage::readBody()
{
    QString mol = edMOL->text();
    clients_.readClientInfo(mol);
    edMOL->setText(mol);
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
