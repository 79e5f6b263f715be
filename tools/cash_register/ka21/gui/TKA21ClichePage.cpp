/*
 * Edits the header and footer lines in two grids, and the device's date and time in two editors.
 * The member v_ is the state between them: fromGrids copies the grids into it, the logic or the
 * alignment changes it, and toGrids rebuilds both grids from it. An action that uses the typed
 * lines must therefore call fromGrids first, or edits made since the last rebuild are lost.
 */
#include "tools/cash_register/ka21/gui/TKA21ClichePage.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ClichePage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

TKA21ClichePage::TKA21ClichePage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ClichePage>()), x_(tool.context().access), logic_(x_)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSetCliche, ui_->btnGetDatePC, ui_->btnGetDateECR, ui_->btnSetDateECR,
                       ui_->btnPrintDiag1, ui_->btnCenterAll, ui_->btnLeftAlign, ui_->btnCenterAlign,
                       ui_->btnRightAlign, ui_->btnExportCliche, ui_->btnImportCliche});
    setReadButton(ui_->btnReadClishe);
    // Column 1 holds the text, column 0 the line number. fromGrids cuts to the same length once
    // more.
    limitText(ui_->dbgHeader, 1, TKA21_Cliche::kLineSize, TTextWidth::WholeField);
    limitText(ui_->dbgFooter, 1, TKA21_Cliche::kLineSize, TTextWidth::WholeField);
    onClick(ui_->btnReadClishe, QStringLiteral("readCliche"), [this] { read(); });
    onClick(ui_->btnSetCliche, QStringLiteral("btnSetClicheClick"), [this] {
        fromGrids();
        logic_.btnSetClicheClick(v_);
    });
    onClick(ui_->btnLeftAlign, QStringLiteral("btnLeftAlignClick"), [this] { align(0); });
    onClick(ui_->btnCenterAlign, QStringLiteral("btnCenterAlignClick"), [this] { align(1); });
    onClick(ui_->btnRightAlign, QStringLiteral("btnRightAlignClick"), [this] { align(2); });
    onClick(ui_->btnCenterAll, QStringLiteral("btnCenterAllClick"), [this] { centerAll(); });
    onClick(ui_->btnExportCliche, QStringLiteral("btnExportClicheClick"), [this] { exportCliche(); });
    onClick(ui_->btnImportCliche, QStringLiteral("btnImportClicheClick"), [this] { importCliche(); });
    onClick(ui_->btnGetDatePC, QStringLiteral("btnGetDatePCClick"), [this] {
        ui_->dtpDate->setDate(QDate::currentDate());
        ui_->dtpTime->setTime(QTime::currentTime());
    });
    onClick(ui_->btnGetDateECR, QStringLiteral("btnGetDateECRClick"), [this] {
        logic_.btnGetDateECRClick(v_);
        ui_->dtpDate->setDate(v_.date);
        ui_->dtpTime->setTime(v_.time);
    });
    // Only the date and time are taken from the form here; line edits stay in the grids until an
    // action calls fromGrids.
    onClick(ui_->btnSetDateECR, QStringLiteral("btnSetDateECRClick"), [this] {
        v_.date = ui_->dtpDate->date();
        v_.time = ui_->dtpTime->time();
        logic_.btnSetDateECRClick(v_);
    });
    onClick(ui_->btnPrintDiag1, QStringLiteral("btnPrintDiag1Click"), [this] {
        TCommandsItem* c = x_.named(QStringLiteral("Print_Diagnostic_0"));
        if (c)
            x_.execute(*c);
    });
    // Gives the grids their rows from the default values before anything is read.
    toGrids();
}

TKA21ClichePage::~TKA21ClichePage() = default;

// Starts from fresh values, so lines left from an earlier showing disappear. The date and time
// come from the computer, not from the device.
void TKA21ClichePage::formShow()
{
    v_ = TKA21_ClicheValues();
    v_.date = QDate::currentDate();
    v_.time = QTime::currentTime();
    toGrids();
    ui_->dtpDate->setDate(v_.date);
    ui_->dtpTime->setTime(v_.time);
}

void TKA21ClichePage::toGrids()
{
    const auto fill = [](QTableWidget* grid, const QStringList& lines) {
        std::vector<QStringList> rows;
        for (int i = 0; i < int(lines.size()); ++i)
            rows.push_back({QString::number(i + 1), lines[i]});
        fillGrid(grid, {QStringLiteral("Ред"), QStringLiteral("Текст")}, rows, {0});
    };
    fill(ui_->dbgHeader, v_.header);
    fill(ui_->dbgFooter, v_.footer);
}

// The number of lines is set by v_, not by the grid: a missing row becomes an empty line and extra
// rows are ignored.
void TKA21ClichePage::fromGrids()
{
    const auto take = [](const QTableWidget* grid, QStringList& lines) {
        const std::vector<QStringList> rows = gridRows(grid);
        for (int i = 0; i < int(lines.size()); ++i)
            lines[i] = i < int(rows.size()) ? rows[i].value(1).left(TKA21_Cliche::kLineSize) : QString();
    };
    take(ui_->dbgHeader, v_.header);
    take(ui_->dbgFooter, v_.footer);
    // currentRow() is -1 when no cell is current; the first line is then used.
    v_.headerCurrent = std::max(0, ui_->dbgHeader->currentRow());
    v_.footerCurrent = std::max(0, ui_->dbgFooter->currentRow());
}

// The grids are taken over first, so v_ carries the current edits and the current rows into the
// call. The grids are then rebuilt whatever the call returned.
void TKA21ClichePage::read()
{
    fromGrids();
    logic_.readCliche(v_);
    toGrids();
    // Without a valid date or time in v_ the editors keep what they show.
    if (v_.date.isValid())
        ui_->dtpDate->setDate(v_.date);
    if (v_.time.isValid())
        ui_->dtpTime->setTime(v_.time);
}

void TKA21ClichePage::align(int how)
{
    fromGrids();
    const bool header = ui_->pgcCliche->currentWidget() == ui_->tsHeader;
    QTableWidget* grid = header ? ui_->dbgHeader : ui_->dbgFooter;
    QStringList& lines = header ? v_.header : v_.footer;
    // A row with several selected cells yields several indexes. The set keeps each row once, so
    // its line is aligned a single time.
    std::set<int> rows;
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
        rows.insert(i.row());
    // Alignment uses the width held in the shared state, not the kLineSize limit on typing.
    const int width = context().state.MaxCharCliche;
    for (int r : rows) {
        // Guards the list against a grid that has more rows than v_ has lines.
        if (r >= lines.size())
            continue;
        lines[r] = how == 0 ? TKA21_Cliche::memoTxt_Left(lines[r], width)
            : how == 1      ? TKA21_Cliche::memoTxt_Center(lines[r], width)
                            : TKA21_Cliche::memoTxt_Right(lines[r], width);
    }
    toGrids();
}

// align() works on the selected rows of the tab shown, so selecting the whole grid first makes it
// centre every line. The other tab's lines are not aligned.
void TKA21ClichePage::centerAll()
{
    QTableWidget* grid = ui_->pgcCliche->currentWidget() == ui_->tsHeader ? ui_->dbgHeader : ui_->dbgFooter;
    grid->selectAll();
    align(1);
    // Puts the cursor back on the text of the first line.
    grid->setCurrentCell(0, 1);
}

void TKA21ClichePage::exportCliche()
{
    const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    // Taken after the dialog, so the file gets the lines as they stand on the screen and a
    // cancelled export changes nothing.
    fromGrids();
    QString error;
    if (!TKA21_Cliche::exportLines(file, v_, error)) {
        tool_.messages().alert(error);
        return;
    }
    tool_.showInfo(QStringLiteral("Успешен експорт към\r\n") + file);
}

void TKA21ClichePage::importCliche()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    QString error;
    if (!TKA21_Cliche::importLines(file, v_, error))
        tool_.messages().alert(error);
    // The grids are filled before the question, so the user sees the lines when deciding. The
    // write can then use v_ directly, without fromGrids.
    toGrids();
    if (tool_.messages().question(QStringLiteral("Искате ли да запишете заредените редове във фиск. устройство?"), true,
                                  crcaption::import))
        logic_.btnSetClicheClick(v_);
}
