/*
 * Moves the service date, message and password between widgets and TKA21_Settings. The button and
 * the frame's read() both end in readService; its refreshCycle argument tells the two kinds of
 * read apart.
 */
#include "tools/cash_register/ka21/gui/TKA21ServicePage.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ServicePage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

TKA21ServicePage::TKA21ServicePage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ServicePage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSaveService});
    setReadButton(ui_->btnReadService);
    ui_->dtpServiceDate->setDate(QDate::currentDate());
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

void TKA21ServicePage::readService(bool refreshCycle)
{
    // Starts from the widgets because the password is an input. Date and message are written back
    // only on success.
    TKA21_ServiceValues v = values();
    if (!logic_.readServiceTab(v, refreshCycle)) {
        // A blank password, spaces included, draws focus to its field, but not during a refresh,
        // when the user may be working elsewhere.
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
    // Splitting an empty string gives one empty entry, so an empty memo is turned into an empty
    // list explicitly.
    v.mmoServiceMsg = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return v;
}
