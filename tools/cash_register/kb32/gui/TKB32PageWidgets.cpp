#include "tools/cash_register/kb32/gui/TKB32PageWidgets.h"

#include "tools/cash_register/kb32/gui/TKB32PageUi.h"

#include "ui_jvpg_Sub_01_Clishe.h"
#include "ui_jvpg_Sub_02_Vats.h"
#include "ui_jvpg_Sub_03_Params.h"
#include "ui_jvpg_Sub_04_ReceiptFormat.h"
#include "ui_jvpg_Sub_05_ServiceInfo.h"
#include "ui_jvpg_Sub_06_Fiscalization.h"
#include "ui_jvpg_Sub_07_EndOfDay.h"
#include "ui_jvpg_Sub_08_Reports.h"
#include "ui_jvpg_Sub_09_FiscalReports.h"
#include "ui_jvpg_Sub_11_KLEN.h"
#include "ui_jvpg_Sub_12_Departments.h"
#include "ui_jvpg_Sub_13_Payments.h"
#include "ui_jvpg_Sub_14_Currency.h"
#include "ui_jvpg_Sub_15_Operators.h"
#include "ui_jvpg_Sub_16_Keys.h"
#include "ui_jvpg_Sub_17_Corrections.h"
#include "ui_jvpg_Sub_19_CashINOUT.h"
#include "ui_jvpg_Sub_20_Invoices.h"
#include "ui_jvpg_Sub_21_Test.h"
#include "ui_jvpg_Sub_22_StockGrp.h"
#include "ui_jvpg_Sub_24_Communication.h"
#include "ui_jvpg_Sub_25_MeasureUnits.h"
#include "ui_jvpg_Sub_26_PinPad.h"
#include "ui_jvpg_Sub_27_Clients.h"
#include "ui_jvpg_Sub__Root_03_Items.h"

#include <functional>

namespace {

using Widgets = QList<QWidget*>;
using Dates = QList<QDateTimeEdit*>;

// One page: its action controls, its read button and its date pickers, from its form.
struct PageRow {
    const char* page;
    std::function<Widgets(QWidget*)> controls;
    std::function<QWidget*(QWidget*)> readButton;
    std::function<Dates(QWidget*)> dates;
};

template <typename Ui, typename Controls, typename Read = std::nullptr_t, typename DateList = std::nullptr_t>
PageRow row(const char* page, Controls controls, Read read = nullptr, DateList dates = nullptr)
{
    PageRow r{page, [controls](QWidget* w) { return Widgets(controls(kb32Ui<Ui>(w))); }, {}, {}};
    if constexpr (!std::is_same_v<Read, std::nullptr_t>)
        r.readButton = [read](QWidget* w) -> QWidget* { return read(kb32Ui<Ui>(w)); };
    if constexpr (!std::is_same_v<DateList, std::nullptr_t>)
        r.dates = [dates](QWidget* w) { return Dates(dates(kb32Ui<Ui>(w))); };
    return r;
}

using namespace Ui;

// clang-format off
const PageRow kRows[] = {
        row<jvpg_Sub_01_Clishe>(
            "jvpg_Sub_01_Clishe",
            [](auto& u) {
                return Widgets{u.bbtnSetCliche,    u.bbtnGetDatePC,    u.bbtnGetDateECR, u.bbtnSetDateECR,
                               u.bbtnPrintDiag1,   u.bbtnExportCliche, u.bbtnImportCliche, u.btnReadClishe};
            },
            [](auto& u) { return u.btnReadClishe; }, [](auto& u) { return Dates{u.dtpDate, u.dtpTime}; }),
        row<jvpg_Sub_02_Vats>(
            "jvpg_Sub_02_Vats", [](auto& u) { return Widgets{u.bbtnSetVAT, u.btnReadVATs}; },
            [](auto& u) { return u.btnReadVATs; }),
        row<jvpg_Sub_03_Params>(
            "jvpg_Sub_03_Params", [](auto& u) { return Widgets{u.bbtnSetParameters, u.btnReadParams}; },
            [](auto& u) { return u.btnReadParams; }),
        row<jvpg_Sub_04_ReceiptFormat>(
            "jvpg_Sub_04_ReceiptFormat",
            [](auto& u) { return Widgets{u.bbtnSetBonFormat, u.btnReadFormat, u.bbtnLogo, u.btn_CenterLogo}; },
            [](auto& u) { return u.btnReadFormat; }),
        row<jvpg_Sub_05_ServiceInfo>(
            "jvpg_Sub_05_ServiceInfo", [](auto& u) { return Widgets{u.btnSaveService, u.btnReadService}; },
            [](auto& u) { return u.btnReadService; }, [](auto& u) { return Dates{u.dtpServiceDate}; }),
        row<jvpg_Sub_06_Fiscalization>(
            "jvpg_Sub_06_Fiscalization",
            [](auto& u) { return Widgets{u.bbtnSetEIK, u.bbtnPrintDiag2, u.bbtnFiscalize, u.btnReadFiscalize}; },
            [](auto& u) { return u.btnReadFiscalize; }),
        row<jvpg_Sub_07_EndOfDay>("jvpg_Sub_07_EndOfDay", [](auto& u) { return Widgets{u.bbtnPrintZ, u.bbtnPrintX}; }),
        row<jvpg_Sub_08_Reports>(
            "jvpg_Sub_08_Reports",
            [](auto& u) { return Widgets{u.btnPrintOperReport, u.btnPLUreport, u.btnGrpDeptReport}; }),
        row<jvpg_Sub_09_FiscalReports>(
            "jvpg_Sub_09_FiscalReports", [](auto& u) { return Widgets{u.bbtnFMrepDate, u.bbtnFMbyNumber}; }, nullptr,
            [](auto& u) { return Dates{u.dtpFromFMdate, u.dtpToFMdate}; }),
        row<jvpg_Sub_11_KLEN>(
            "jvpg_Sub_11_KLEN", [](auto& u) { return Widgets{u.bbtnGetKLEN}; }, nullptr,
            [](auto& u) { return Dates{u.dtpKLstartDate, u.dtpKLstartTime, u.dtpKLtoDate, u.dtpKLtoTime}; }),
        row<jvpg_Sub__Root_03_Items>("jvpg_Sub__Root_03_Items",
                                     [](auto& u) {
                                         return Widgets{u.bbtnReadItems, u.bbtnSendItems, u.bbtnDelete, u.bbtnClear,
                                                        u.bbtnExport,    u.bbtnImport,    u.btnChangeQTY};
                                     }),
        row<jvpg_Sub_12_Departments>(
            "jvpg_Sub_12_Departments", [](auto& u) { return Widgets{u.btnReadDept, u.bbtnSetDept}; },
            [](auto& u) { return u.btnReadDept; }),
        row<jvpg_Sub_13_Payments>(
            "jvpg_Sub_13_Payments", [](auto& u) { return Widgets{u.bbtnReadPayment, u.bbtnSavePayment}; },
            [](auto& u) { return u.bbtnReadPayment; }),
        row<jvpg_Sub_14_Currency>(
            "jvpg_Sub_14_Currency", [](auto& u) { return Widgets{u.btnReadCurrency, u.bbtnSetCurrency}; },
            [](auto& u) { return u.btnReadCurrency; }),
        row<jvpg_Sub_15_Operators>(
            "jvpg_Sub_15_Operators", [](auto& u) { return Widgets{u.bbtnReadOper, u.bbtnSaveOper}; },
            [](auto& u) { return u.bbtnReadOper; }),
        row<jvpg_Sub_16_Keys>(
            "jvpg_Sub_16_Keys", [](auto& u) { return Widgets{u.bbtnReadDkeys, u.bbtnSaveDkeys}; },
            [](auto& u) { return u.bbtnReadDkeys; }),
        row<jvpg_Sub_17_Corrections>(
            "jvpg_Sub_17_Corrections", [](auto& u) { return Widgets{u.btnSaveCorrections, u.btnReadCorrections}; },
            [](auto& u) { return u.btnReadCorrections; }),
        row<jvpg_Sub_19_CashINOUT>("jvpg_Sub_19_CashINOUT", [](auto& u) { return Widgets{u.bbtnCashIn, u.bbtnCashOut}; }),
        row<jvpg_Sub_20_Invoices>(
            "jvpg_Sub_20_Invoices", [](auto& u) { return Widgets{u.bbtnSaveInvRange, u.btnReadInvoice}; },
            [](auto& u) { return u.btnReadInvoice; }),
        row<jvpg_Sub_21_Test>("jvpg_Sub_21_Test", [](auto& u) { return Widgets{u.btnPanicOp}; }),
        row<jvpg_Sub_22_StockGrp>(
            "jvpg_Sub_22_StockGrp", [](auto& u) { return Widgets{u.btnReadStock, u.btnSaveStock}; },
            [](auto& u) { return u.btnReadStock; }),
        row<jvpg_Sub_24_Communication>(
            "jvpg_Sub_24_Communication",
            [](auto& u) { return Widgets{u.btnSaveCommunication, u.btnReadCommunication}; },
            [](auto& u) { return u.btnReadCommunication; }),
        row<jvpg_Sub_25_MeasureUnits>(
            "jvpg_Sub_25_MeasureUnits", [](auto& u) { return Widgets{u.btnSaveMeasures, u.btnReadMeasures}; },
            [](auto& u) { return u.btnReadMeasures; }),
        row<jvpg_Sub_26_PinPad>(
            "jvpg_Sub_26_PinPad", [](auto& u) { return Widgets{u.btnReadPPad, u.btnSavePPad}; },
            [](auto& u) { return u.btnReadPPad; }),
        row<jvpg_Sub_27_Clients>("jvpg_Sub_27_Clients",
                                 [](auto& u) {
                                     return Widgets{u.btnReadClientInfo, u.btnWriteClientInfo, u.btnDelClients,
                                                    u.btnMOL,            u.btnClearClient,     u.btnExportClients,
                                                    u.btnImportClients};
                                 }),
};
// clang-format on

const PageRow* rowOf(const QString& pageName)
{
    for (const PageRow& r : kRows)
        if (pageName.compare(QLatin1String(r.page), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace

QList<QWidget*> kb32PageControls(const QString& pageName, QWidget* page)
{
    const PageRow* r = rowOf(pageName);
    return r && page ? r->controls(page) : QList<QWidget*>{};
}

QWidget* kb32ReadButton(const QString& pageName, QWidget* page)
{
    const PageRow* r = rowOf(pageName);
    return r && page && r->readButton ? r->readButton(page) : nullptr;
}

QList<QDateTimeEdit*> kb32DateEdits(const QString& pageName, QWidget* page)
{
    const PageRow* r = rowOf(pageName);
    return r && page && r->dates ? r->dates(page) : QList<QDateTimeEdit*>{};
}
