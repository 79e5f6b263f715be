/*
 * Carries the device parameters between the form's controls and TKA21_Settings. One plain struct,
 * TKA21_ParamValues, goes both ways: values() collects it from the controls, show() spreads it
 * over them. Reading sends the collected values through the logic and shows the result; saving
 * hands them over as they stand. The automatic power-off time appears only for models that have
 * it, which formShow() decides.
 */
#include "tools/cash_register/ka21/gui/TKA21ParamsPage.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ParamsPage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

TKA21ParamsPage::TKA21ParamsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ParamsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSetParameters});
    setReadButton(ui_->btnReadParams);
    // Hidden until formShow() has looked at the model.
    ui_->ledTimetoOFF->setVisible(false);
    ui_->lbTimetoOFF->setVisible(false);
    onClick(ui_->btnReadParams, QStringLiteral("readParamsTab"), [this] { read(); });
    onClick(ui_->btnSetParameters, QStringLiteral("btnSetParametersClick"),
            [this] { logic_.btnSetParametersClick(values()); });
}

TKA21ParamsPage::~TKA21ParamsPage() = default;

void TKA21ParamsPage::formShow()
{
    // Looked up at each formShow(), so a changed model setting takes effect the next time it runs.
    const bool autoOff = modelTraits(context().dm.settings().Model).autoPowerOff;
    ui_->ledTimetoOFF->setVisible(autoOff);
    ui_->lbTimetoOFF->setVisible(autoOff);
}

void TKA21ParamsPage::read()
{
    // Starts from what the controls show, so a field that the read leaves alone keeps its present
    // value instead of a default.
    TKA21_ParamValues v = values();
    logic_.readParamsTab(v);
    show(v);
}

// Fills controls; it does not make the page visible. Its name hides QWidget::show() in this class,
// so use setVisible(true) for that.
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

// Must name the same fields as show(). One left out here would reach both the read and the save
// with its default.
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
    // With nothing selected the index is -1, which is passed on as 0, the first item.
    v.cbxPeriodicRep = std::max(0, ui_->cbxPeriodicRep->currentIndex());
    v.chbxAutoOffAfterBON = ui_->chbxAutoOffAfterBON->isChecked();
    v.chbxRemindReport = ui_->chbxRemindReport->isChecked();
    v.chbxOfferReport = ui_->chbxOfferReport->isChecked();
    // Taken even while the field is hidden, so the logic gets its text for models without
    // automatic power-off too.
    v.ledTimetoOFF = ui_->ledTimetoOFF->text();
    v.chbx_PrintAutoZreport = ui_->chbx_PrintAutoZreport->isChecked();
    v.cbx_BlockOnAutoZreport = ui_->cbx_BlockOnAutoZreport->currentIndex();
    return v;
}
