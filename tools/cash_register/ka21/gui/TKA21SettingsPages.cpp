/*
 * Ties five settings pages to their logic. The VAT, parameter and receipt-format pages use
 * values() to collect the widgets into a record and show() to write one back; the service page
 * does the writing back inside readService. The cliché page instead keeps a record v_ and syncs it
 * with two grids: fromGrids collects edits, toGrids redraws from v_. Edits that are to survive a
 * redraw must therefore be collected first.
 */
#include "tools/cash_register/ka21/gui/TKA21SettingsPages.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21FiscalPages.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ClichePage.h"
#include "ui_TKA21ParamsPage.h"
#include "ui_TKA21ReceiptFormatPage.h"
#include "ui_TKA21ServicePage.h"
#include "ui_TKA21VatsPage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

// ---- "Дата и клише" ----------------------------------------------------------------

TKA21ClichePage::TKA21ClichePage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ClichePage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // Column 1 holds the line text. fromGrids cuts to the same length again when it collects the
    // rows.
    limitText(ui_->dbgHeader, 1, TKA21_Cliche::kLineSize);
    limitText(ui_->dbgFooter, 1, TKA21_Cliche::kLineSize);
    onClick(ui_->btnReadClishe, QStringLiteral("readCliche"), [this] { read(); });
    onClick(ui_->btnSetCliche, QStringLiteral("btnSetClicheClick"), [this] {
        // Edits live only in the grids until they are collected; without this call the lines last
        // stored in v_ would be sent.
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
        // Changes the editors only. v_ and the device keep their time until btnSetDateECR is
        // clicked.
        ui_->dtpDate->setDate(QDate::currentDate());
        ui_->dtpTime->setTime(QTime::currentTime());
    });
    onClick(ui_->btnGetDateECR, QStringLiteral("btnGetDateECRClick"), [this] {
        logic_.btnGetDateECRClick(v_);
        ui_->dtpDate->setDate(v_.date);
        ui_->dtpTime->setTime(v_.time);
    });
    onClick(ui_->btnSetDateECR, QStringLiteral("btnSetDateECRClick"), [this] {
        // The editors are not tied to v_, so their date and time have to be copied in before the
        // call.
        v_.date = ui_->dtpDate->date();
        v_.time = ui_->dtpTime->time();
        logic_.btnSetDateECRClick(v_);
    });
    onClick(ui_->btnPrintDiag1, QStringLiteral("btnPrintDiag1Click"), [this] {
        TCommandsItem* c = x_.named(QStringLiteral("Print_Diagnostic_0"));
        // named() may give null, in which case the click does nothing.
        if (c)
            x_.run(*c);
    });
    // Gives both grids their column titles and the default lines of v_ before anything has been
    // read.
    toGrids();
}

TKA21ClichePage::~TKA21ClichePage() = default;

// Starts over with a new record, so lines typed or read earlier are dropped from v_ and the grids.
// The PC clock is stored after the reset, which would otherwise wipe it.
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
        grid->horizontalHeader()->setStretchLastSection(true);
    };
    fill(ui_->dbgHeader, v_.header);
    fill(ui_->dbgFooter, v_.footer);
}

void TKA21ClichePage::fromGrids()
{
    const auto take = [](const QTableWidget* grid, QStringList& lines) {
        const std::vector<QStringList> rows = gridRows(grid);
        // The list in v_ sets the number of lines, not the grid. With 8 lines and 6 rows, lines[6]
        // and lines[7] become empty; surplus rows are ignored. value(1) gives an empty string when
        // a row has no text column.
        for (int i = 0; i < int(lines.size()); ++i)
            lines[i] = i < int(rows.size()) ? rows[i].value(1).left(TKA21_Cliche::kLineSize) : QString();
    };
    take(ui_->dbgHeader, v_.header);
    take(ui_->dbgFooter, v_.footer);
    // currentRow is -1 when no cell is current; the record then names the first line.
    v_.headerCurrent = std::max(0, ui_->dbgHeader->currentRow());
    v_.footerCurrent = std::max(0, ui_->dbgFooter->currentRow());
}

// Collects the grids first, so a line the logic does not replace keeps what the user typed when
// toGrids redraws.
void TKA21ClichePage::read()
{
    fromGrids();
    logic_.readCliche(v_);
    toGrids();
    // An invalid date or time leaves its editor as it was; the two are tested separately.
    if (v_.date.isValid())
        ui_->dtpDate->setDate(v_.date);
    if (v_.time.isValid())
        ui_->dtpTime->setTime(v_.time);
}

// Aligns the selected lines of the tab on view: 0 is left, 1 is centre, any other value is right.
// Edits are collected first, since the work is done on v_ and both grids are redrawn from it.
void TKA21ClichePage::align(int how)
{
    fromGrids();
    const bool header = ui_->pgcCliche->currentWidget() == ui_->tsHeader;
    QTableWidget* grid = header ? ui_->dbgHeader : ui_->dbgFooter;
    QStringList& lines = header ? v_.header : v_.footer;
    // The selection lists cells, not rows. Cells (2,0) and (2,1) collapse into the single row 2,
    // so a line is aligned once.
    std::set<int> rows;
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
        rows.insert(i.row());
    // The padding width comes from the context's state, while the limit on stored text is the
    // constant kLineSize.
    const int width = context().state.MaxCharCliche;
    for (int r : rows) {
        // Keeps the index inside the list in case the grid has more rows than v_ has lines.
        if (r >= lines.size())
            continue;
        lines[r] = how == 0 ? TKA21_Cliche::memoTxt_Left(lines[r], width)
            : how == 1      ? TKA21_Cliche::memoTxt_Center(lines[r], width)
                            : TKA21_Cliche::memoTxt_Right(lines[r], width);
    }
    toGrids();
}

// Reuses align by selecting the whole grid first, so the selection the user had is not kept.
// Afterwards the first text cell becomes current.
void TKA21ClichePage::centerAll()
{
    QTableWidget* grid = ui_->pgcCliche->currentWidget() == ui_->tsHeader ? ui_->dbgHeader : ui_->dbgFooter;
    grid->selectAll();
    align(1);
    grid->setCurrentCell(0, 1);
}

void TKA21ClichePage::exportCliche()
{
    const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    // Collected only after a file is chosen, so the export holds the text on screen, including
    // edits not yet sent to the device.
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
    // Here v_ is newer than the grids. Calling fromGrids at this point would overwrite the
    // imported lines with the old text.
    toGrids();
    // Importing changes only v_ and the grids; the lines are sent on only if the user agrees.
    if (tool_.messages().question(QStringLiteral("Искате ли да запишете заредените редове във фиск. устройство?"), true,
                                  crcaption::import))
        logic_.btnSetClicheClick(v_);
}

// ---- "Данъчни ставки" --------------------------------------------------------------

namespace {

// Turns a group number into its box so that loops can be used: 0 gives cbxVAT1 and 7 gives
// cbxVAT8. The index is not checked, so callers must stay within 0 to 7.
QComboBox* vatBox(Ui::TKA21VatsPage& ui, int i)
{
    QComboBox* boxes[] = {ui.cbxVAT1, ui.cbxVAT2, ui.cbxVAT3, ui.cbxVAT4, ui.cbxVAT5, ui.cbxVAT6, ui.cbxVAT7, ui.cbxVAT8};
    return boxes[i];
}

// Must keep the same order as vatBox, because a box and a rate field belong together by index.
QLineEdit* vatEdit(Ui::TKA21VatsPage& ui, int i)
{
    QLineEdit* edits[] = {ui.edVAT_1, ui.edVAT_2, ui.edVAT_3, ui.edVAT_4, ui.edVAT_5, ui.edVAT_6, ui.edVAT_7, ui.edVAT_8};
    return edits[i];
}

} // namespace

TKA21VatsPage::TKA21VatsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21VatsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    for (int i = 0; i < 8; ++i) {
        // Position 0 is the not-allowed state, which goes with a closed rate field. It is set
        // before the handler is connected, so no change is reported yet.
        vatBox(*ui_, i)->setCurrentIndex(0);
        vatEdit(*ui_, i)->setEnabled(false);
        // i is captured by value, so each handler keeps its own group number after the loop has
        // moved on.
        connect(vatBox(*ui_, i), &QComboBox::currentIndexChanged, this, [this, i] { cbxVAT1Change(i); });
    }
    onClick(ui_->btnReadVATs, QStringLiteral("readVATs"), [this] { read(); });
    onClick(ui_->btnSetVAT, QStringLiteral("btnSetVATClick"), [this] { logic_.btnSetVATClick(values()); });
}

TKA21VatsPage::~TKA21VatsPage() = default;

// Only position 1 opens the rate field, the same position that values() reads as allowed and
// show() sets for an allowed group.
void TKA21VatsPage::cbxVAT1Change(int group)
{
    vatEdit(*ui_, group)->setEnabled(vatBox(*ui_, group)->currentIndex() == 1);
}

void TKA21VatsPage::read()
{
    TKA21_VatValues v = values();
    // A failed read skips show, so the rates on screen stay as they were.
    if (logic_.readVATs(v))
        show(v);
}

void TKA21VatsPage::show(const TKA21_VatValues& v)
{
    for (int i = 0; i < 8; ++i) {
        vatBox(*ui_, i)->setCurrentIndex(v.allowed[i] ? 1 : 0);
        vatEdit(*ui_, i)->setText(v.rates[i]);
        // Called directly because the box reports nothing when its position stays the same, for
        // example when a group at 0 is again not allowed.
        cbxVAT1Change(i);
    }
}

TKA21_VatValues TKA21VatsPage::values() const
{
    TKA21_VatValues v;
    for (int i = 0; i < 8; ++i) {
        v.allowed[i] = vatBox(*ui_, i)->currentIndex() == 1;
        // The text is taken even from a disabled field, so a rate can accompany a group that is
        // not allowed; allowed[i] tells them apart.
        v.rates[i] = vatEdit(*ui_, i)->text();
    }
    return v;
}

// ---- "Параметри" -------------------------------------------------------------------

TKA21ParamsPage::TKA21ParamsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ParamsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // Hidden at first; formShow decides by the selected model.
    ui_->ledTimetoOFF->setVisible(false);
    ui_->lbTimetoOFF->setVisible(false);
    onClick(ui_->btnReadParams, QStringLiteral("readParamsTab"), [this] { read(); });
    onClick(ui_->btnSetParameters, QStringLiteral("btnSetParametersClick"),
            [this] { logic_.btnSetParametersClick(values()); });
}

TKA21ParamsPage::~TKA21ParamsPage() = default;

// Looks up the model on each call, so the power-off field follows a changed setting. Hiding it
// does not take it out of the record: values() still reads its text.
void TKA21ParamsPage::formShow()
{
    const bool autoOff = modelTraits(context().dm.settings().Model).autoPowerOff;
    ui_->ledTimetoOFF->setVisible(autoOff);
    ui_->lbTimetoOFF->setVisible(autoOff);
}

// The record begins as a copy of the widgets and is shown again whatever the outcome, so a
// parameter the logic leaves alone keeps its state on screen.
void TKA21ParamsPage::read()
{
    TKA21_ParamValues v = values();
    logic_.readParamsTab(v);
    show(v);
}

// Counterpart of values(): a new parameter has to be added to both, or a read would lose it or a
// save would not send it.
void TKA21ParamsPage::show(const TKA21_ParamValues& v)
{
    ui_->ledLogical->setText(v.ledLogical);
    ui_->chbxOpenDrawer->setChecked(v.chbxOpenDrawer);
    ui_->chbxExtendedBon->setChecked(v.chbxExtendedBon);
    ui_->chbxDoveriteli->setChecked(v.chbxDoveriteli);
    ui_->chbxNoPasswords->setChecked(v.chbxNoPasswords);
    ui_->chbxZnullItems->setChecked(v.chbxZnullItems);
    ui_->chbxZconnectKasa->setChecked(v.chbxZconnectKasa);
    ui_->chbxZconnectOperator->setChecked(v.chbxZconnectOperator);
    ui_->chbxZconnectItems->setChecked(v.chbxZconnectItems);
    ui_->chbxZconnectDept->setChecked(v.chbxZconnectDept);
    ui_->chbxZconnectStock->setChecked(v.chbxZconnectStock);
    ui_->cbxPeriodicRep->setCurrentIndex(v.cbxPeriodicRep);
    ui_->chbxAutoOffAfterBON->setChecked(v.chbxAutoOffAfterBON);
    ui_->chbxRemindReport->setChecked(v.chbxRemindReport);
    ui_->chbxOfferReport->setChecked(v.chbxOfferReport);
    ui_->ledTimetoOFF->setText(v.ledTimetoOFF);
    ui_->chbx_PrintAutoZreport->setChecked(v.chbx_PrintAutoZreport);
    ui_->cbx_BlockOnAutoZreport->setCurrentIndex(v.cbx_BlockOnAutoZreport);
}

TKA21_ParamValues TKA21ParamsPage::values() const
{
    TKA21_ParamValues v;
    v.ledLogical = ui_->ledLogical->text();
    v.chbxOpenDrawer = ui_->chbxOpenDrawer->isChecked();
    v.chbxExtendedBon = ui_->chbxExtendedBon->isChecked();
    v.chbxDoveriteli = ui_->chbxDoveriteli->isChecked();
    v.chbxNoPasswords = ui_->chbxNoPasswords->isChecked();
    v.chbxZnullItems = ui_->chbxZnullItems->isChecked();
    v.chbxZconnectKasa = ui_->chbxZconnectKasa->isChecked();
    v.chbxZconnectOperator = ui_->chbxZconnectOperator->isChecked();
    v.chbxZconnectItems = ui_->chbxZconnectItems->isChecked();
    v.chbxZconnectDept = ui_->chbxZconnectDept->isChecked();
    v.chbxZconnectStock = ui_->chbxZconnectStock->isChecked();
    // No selection becomes position 0 here, whereas cbx_BlockOnAutoZreport below passes -1 through
    // unchanged.
    v.cbxPeriodicRep = std::max(0, ui_->cbxPeriodicRep->currentIndex());
    v.chbxAutoOffAfterBON = ui_->chbxAutoOffAfterBON->isChecked();
    v.chbxRemindReport = ui_->chbxRemindReport->isChecked();
    v.chbxOfferReport = ui_->chbxOfferReport->isChecked();
    v.ledTimetoOFF = ui_->ledTimetoOFF->text();
    v.chbx_PrintAutoZreport = ui_->chbx_PrintAutoZreport->isChecked();
    v.cbx_BlockOnAutoZreport = ui_->cbx_BlockOnAutoZreport->currentIndex();
    return v;
}

// ---- "Формат на бона" --------------------------------------------------------------

TKA21ReceiptFormatPage::TKA21ReceiptFormatPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ReceiptFormatPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    // Both boxes start without a selection, so a default is not mistaken for a setting that was
    // read. values() reports this state as an empty string.
    ui_->cbxPrintContrast->setCurrentIndex(-1);
    ui_->cbxServiceBons->setCurrentIndex(-1);
    onClick(ui_->btnReadFormat, QStringLiteral("readBONFormat"), [this] { read(); });
    onClick(ui_->btnSetBonFormat, QStringLiteral("btnSetBonFormatClick"),
            [this] { logic_.btnSetBonFormatClick(values()); });
    onClick(ui_->btnLogo, QStringLiteral("btnLogoClick"), [this] {
        // The logo page is looked up by name in the tool. The cast gives null if there is no such
        // page or it has another type, and the click then does nothing.
        if (auto* logo = dynamic_cast<TKA21LogoPage*>(tool_.page(QStringLiteral("jvpg_Sub_24_Logo"))))
            logo->btnLogoClick();
    });
}

TKA21ReceiptFormatPage::~TKA21ReceiptFormatPage() = default;

void TKA21ReceiptFormatPage::read()
{
    // The current widget state goes in with the call, and the widgets are rewritten only if it
    // succeeds.
    TKA21_FormatValues v = values();
    if (logic_.readBONFormat(v))
        show(v);
}

void TKA21ReceiptFormatPage::show(const TKA21_FormatValues& v)
{
    // These two settings travel as text, not as positions, so the record does not depend on the
    // order of the box entries.
    ka21page::selectText(ui_->cbxPrintContrast, v.cbxPrintContrast);
    ka21page::selectText(ui_->cbxServiceBons, v.cbxServiceBons);
    ui_->chbxPrintDuplicate->setChecked(v.chbxPrintDuplicate);
    ui_->chbxPrintBarcode->setChecked(v.chbxPrintBarcode);
    ui_->chbxPrintLogo->setChecked(v.chbxPrintLogo);
    ui_->chbxPrintDoveritel->setChecked(v.chbxPrintDoveritel);
    ui_->chbxPrintCurrency->setChecked(v.chbxPrintCurrency);
    ui_->chbxPrintExchange->setChecked(v.chbxPrintExchange);
    ui_->chbxPrintVAT->setChecked(v.chbxPrintVAT);
    ui_->chbxCoding->setChecked(v.chbxCoding);
}

TKA21_FormatValues TKA21ReceiptFormatPage::values() const
{
    TKA21_FormatValues v;
    // The index is tested first, so that without a selection the record gets an empty string and
    // not whatever text the box displays.
    v.cbxPrintContrast = ui_->cbxPrintContrast->currentIndex() < 0 ? QString() : ui_->cbxPrintContrast->currentText();
    v.cbxServiceBons = ui_->cbxServiceBons->currentIndex() < 0 ? QString() : ui_->cbxServiceBons->currentText();
    v.chbxPrintDuplicate = ui_->chbxPrintDuplicate->isChecked();
    v.chbxPrintBarcode = ui_->chbxPrintBarcode->isChecked();
    v.chbxPrintLogo = ui_->chbxPrintLogo->isChecked();
    v.chbxPrintDoveritel = ui_->chbxPrintDoveritel->isChecked();
    v.chbxPrintCurrency = ui_->chbxPrintCurrency->isChecked();
    v.chbxPrintExchange = ui_->chbxPrintExchange->isChecked();
    v.chbxPrintVAT = ui_->chbxPrintVAT->isChecked();
    v.chbxCoding = ui_->chbxCoding->isChecked();
    return v;
}

// ---- "Сервизна информация" ----------------------------------------------------------

TKA21ServicePage::TKA21ServicePage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ServicePage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    ui_->dtpServiceDate->setDate(QDate::currentDate());
    // The button passes false, so a failed read with a blank password can send the user to the
    // password field.
    onClick(ui_->btnReadService, QStringLiteral("readServiceTab"), [this] { readService(false); });
    onClick(ui_->btnSaveService, QStringLiteral("btnSaveServiceClick"),
            [this] { logic_.btnSaveServiceClick(values()); });
}

TKA21ServicePage::~TKA21ServicePage() = default;

void TKA21ServicePage::read()
{
    // The frame's refresh reads without asking for the password.
    readService(!context().state.pageListCahnged);
}

// The password goes in through the same record that brings back the date and message. After a
// failed read neither is written, so text typed but not saved survives.
void TKA21ServicePage::readService(bool refreshCycle)
{
    TKA21_ServiceValues v = values();
    if (!logic_.readServiceTab(v, refreshCycle)) {
        // Only spaces count as no password. During a refresh the focus is left alone, so typing on
        // another control is not interrupted.
        if (v.password.trimmed().isEmpty() && !refreshCycle)
            ui_->ed_Tallion_ServicePassword->setFocus();
        return;
    }
    ui_->dtpServiceDate->setDate(v.dtpServiceDate);
    ui_->mmoServiceMsg->setPlainText(v.mmoServiceMsg.join(QLatin1Char('\n')));
}

TKA21_ServiceValues TKA21ServicePage::values() const
{
    TKA21_ServiceValues v;
    v.password = ui_->ed_Tallion_ServicePassword->text();
    v.dtpServiceDate = ui_->dtpServiceDate->date();
    const QString text = ui_->mmoServiceMsg->toPlainText();
    // An empty memo has to give zero lines, while split would return one empty line.
    v.mmoServiceMsg = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return v;
}
