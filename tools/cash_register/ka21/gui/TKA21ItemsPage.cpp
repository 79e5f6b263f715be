#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"

#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/gui/TfmSelect.h"
#include "tools/common/gui/TToolGauge.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ItemsPage.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>

TKA21ItemsPage::TKA21ItemsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ItemsPage>()), items_(tool.context())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadItems, ui_->btnSendItems, ui_->btnDelete, ui_->btnClear, ui_->btnExport,
                       ui_->btnImport});
    TRecordGrid::attach(ui_->dbg_Articles, items_.table(), ka21columns::gridOrder(ka21columns::items()),
                        tool.messages(), true);

    popmItems = new QMenu(this);
    popmItems->setObjectName(QStringLiteral("popmItems"));
    mniAllItems = addMenuEntry(popmItems, QStringLiteral("Всички"), QStringLiteral("mniAllItems"));
    mniRangeItems = addMenuEntry(popmItems, QStringLiteral("Обхват от... до..."), QStringLiteral("mniRangeItems"));
    mniSelectedItems =
        addMenuEntry(popmItems, QStringLiteral("Избраните в таблицата"), QStringLiteral("mniSelectedItems"));
    mniSelectedItems->setVisible(false);
    mniSelectedItems->setEnabled(false);

    TLongWork& work = tool.context().work;
    followWork(ui_->gProgress, work);
    followWork(ui_->btnStopRead, work);
    connect(ui_->btnReadItems, &QPushButton::clicked, this, [this] { openMenu(TKA21Items::Read, false); });
    connect(ui_->btnSendItems, &QPushButton::clicked, this, [this] { openMenu(TKA21Items::Write, true); });
    connect(ui_->btnDelete, &QPushButton::clicked, this, [this] { openMenu(TKA21Items::Delete, true); });
    connect(ui_->btnClear, &QPushButton::clicked, this, [this] {
        items_.table().clear();
        ArticlesControls();
    });
    connect(mniAllItems, &QAction::triggered, this, [this] { run(QStringLiteral("Range1Click"), [this] { runAll(); }); });
    connect(mniRangeItems, &QAction::triggered, this,
            [this] { run(QStringLiteral("mniRangeItemsClick"), [this] { runRange(); }); });
    connect(mniSelectedItems, &QAction::triggered, this,
            [this] { run(QStringLiteral("mniSelectedItemsClick"), [this] { runSelected(); }); });
    onClick(ui_->btnExport, QStringLiteral("btnExportClick"), [this] { exportItems(); });
    onClick(ui_->btnImport, QStringLiteral("btnImportClick"), [this] { importItems(); });
    followRows(items_.table(), [this] { ArticlesControls(); });
}

TKA21ItemsPage::~TKA21ItemsPage() = default;

void TKA21ItemsPage::formShow()
{
    items_.table().clear();
    items_.setDefaults(context().dm.settings().Tallion);
    ArticlesControls();
}

void TKA21ItemsPage::controlsSwitched(bool value)
{
    context().state.Working = !value;
    if (value)
        ArticlesControls(); // the buttons that need rows follow the grid, not the end of the run
}

void TKA21ItemsPage::ArticlesControls()
{
    const bool rows = items_.table().rowCount() > 0;
    for (QPushButton* b : {ui_->btnDelete, ui_->btnSendItems, ui_->btnExport, ui_->btnClear})
        b->setEnabled(rows);
}

void TKA21ItemsPage::openMenu(int action, bool offerSelected)
{
    context().state.PopActionItems = action;
    mniSelectedItems->setVisible(offerSelected);
    mniSelectedItems->setEnabled(offerSelected && !TRecordGrid::selectedRows(ui_->dbg_Articles).empty());
    popmItems->popup(ui_->btnReadItems->mapToGlobal(QPoint(0, -popmItems->sizeHint().height())));
}

void TKA21ItemsPage::runAll()
{
    tool_.jtrv_KA21->setEnabled(false);
    items_.mniAllItems(TKA21Items::Action(context().state.PopActionItems));
    tool_.jtrv_KA21->setEnabled(true);
    ui_->dbg_Articles->fitColumns();
    ArticlesControls();
}

void TKA21ItemsPage::runRange()
{
    TfmSelect dialog(this);
    dialog.maxID = TKA21Items::kMaxPlu;
    tool_.jtrv_KA21->setEnabled(false);
    const bool ok = dialog.exec() == QDialog::Accepted;
    tool_.jtrv_KA21->setEnabled(true);
    if (!ok)
        return;
    const qint64 from = dialog.fromPLU();
    const qint64 to = dialog.toPLU();
    tool_.jtrv_KA21->setEnabled(false);
    items_.mniRangeItems(TKA21Items::Action(context().state.PopActionItems), from, to);
    tool_.jtrv_KA21->setEnabled(true);
    ui_->dbg_Articles->fitColumns();
    ArticlesControls();
}

void TKA21ItemsPage::runSelected()
{
    items_.mniSelectedItems(TKA21Items::Action(context().state.PopActionItems), TRecordGrid::selectedRows(ui_->dbg_Articles));
    ui_->dbg_Articles->clearSelection();
    ArticlesControls();
}

void TKA21ItemsPage::exportItems()
{
    TfmSelect dialog(this);
    dialog.rbtn_All()->show();
    dialog.rbtn_Selected()->show();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = csvToExport();
    if (path.isEmpty())
        return;
    auto choice = TKA21Items::ExportChoice::Range;
    if (dialog.rbtn_All()->isChecked())
        choice = TKA21Items::ExportChoice::All;
    else if (dialog.rbtn_Selected()->isChecked())
        choice = TKA21Items::ExportChoice::Selected;
    items_.CreateCSV(path, choice, dialog.ledFromPLU()->text().trimmed().toLongLong(),
                     dialog.ledToPLU()->text().trimmed().toLongLong(), TRecordGrid::selectedRows(ui_->dbg_Articles));
}

void TKA21ItemsPage::importItems()
{
    if (const QString path = csvToImport(items_.table()); !path.isEmpty())
        items_.importFromCsv(path);
    ui_->dbg_Articles->fitColumns();
    ArticlesControls();
}
