/*
 * Wires a single button to TKA21_Fiscal::btnPanicOpClick as one operation of the tool.
 */
#include "tools/cash_register/ka21/gui/TKA21PanicPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21PanicPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

TKA21PanicPage::TKA21PanicPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21PanicPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    // Listed as an action control, so the button is switched off while an operation runs.
    setActionControls({ui_->btnPanicOp});
    onClick(ui_->btnPanicOp, QStringLiteral("btnPanicOpClick"), [this] { logic_.btnPanicOpClick(); });
}

TKA21PanicPage::~TKA21PanicPage() = default;
