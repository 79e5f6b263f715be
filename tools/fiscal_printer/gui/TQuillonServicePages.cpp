#include "tools/fiscal_printer/gui/TQuillonServicePages.h"

#include "tools/fiscal_printer/TQuillonDepartments.h"
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/TQuillonReports.h"
#include "tools/fiscal_printer/gui/TQuillonCashPage.h"
#include "tools/fiscal_printer/gui/TQuillonDailyReportsPage.h"
#include "tools/fiscal_printer/gui/TQuillonJournalPage.h"
#include "tools/fiscal_printer/gui/TQuillonNetworkPage.h"
#include "tools/fiscal_printer/gui/TQuillonOperatorsPage.h"
#include "tools/fiscal_printer/gui/TQuillonPanicPage.h"
#include "tools/fiscal_printer/gui/TQuillonPaymentsPage.h"
#include "tools/fiscal_printer/gui/TQuillonRemotePage.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_08_Otcheti_01.h"
#include "ui_jvpg_08_Otcheti_02.h"
#include "ui_jvpg_08_Otcheti_03.h"
#include "ui_jvpg_09_KLEN_01.h"
#include "ui_jvpg_09_KLEN_02.h"
#include "ui_jvpg_10_Other_01_Departments.h"
#include "ui_jvpg_10_Other_02_Invoices.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// The number edits take digits only.
void digitsOnly(QWidget* page, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (auto* e = page->findChild<QLineEdit*>(QLatin1String(name)))
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
}

using Reports1 = TQuillonUiPage<Ui::jvpg_08_Otcheti_01, TQuillonReports>;
using Reports2 = TQuillonUiPage<Ui::jvpg_08_Otcheti_02, TQuillonReports>;
using Reports3 = TQuillonUiPage<Ui::jvpg_08_Otcheti_03, TQuillonReports>;
using Klen1 = TQuillonUiPage<Ui::jvpg_09_KLEN_01, TQuillonJournal>;
using Klen2 = TQuillonUiPage<Ui::jvpg_09_KLEN_02, TQuillonJournal>;
using Departments = TQuillonUiPage<Ui::jvpg_10_Other_01_Departments, TQuillonDepartments>;
using Invoices = TQuillonUiPage<Ui::jvpg_10_Other_02_Invoices, TQuillonDepartments>;


} // namespace

TQuillonPage* make_ZXReportsPage(Tfm_Quillon& tool)
{
    return new TQuillonDailyReportsPage(tool);
}

TQuillonPage* make_Otcheti01Page(Tfm_Quillon& tool)
{
    return new Reports1(tool, {{"btn_22H_REPORT", [](TQuillonReports& r) { r.btn_22H_REPORTClick(); }},
                               {"btn_32H_REPORT", [](TQuillonReports& r) { r.btn_32H_REPORTClick(); }}});
}

TQuillonPage* make_Otcheti02Page(Tfm_Quillon& tool)
{
    auto* page = new Reports2(tool, {{"btn_49H", [](TQuillonReports& r) { r.btn_49HClick(); }},
                                     {"btn_5EH_REPORT", [](TQuillonReports& r) { r.btn_5EH_REPORTClick(); }}});
    digitsOnly(page, {"ed_49H_START", "ed_49H_END"});
    return page;
}

TQuillonPage* make_Otcheti03Page(Tfm_Quillon& tool)
{
    auto* page = new Reports3(tool, {{"btn_6FH_REPORT", [](TQuillonReports& r) { r.btn_6FH_REPORTClick(); }},
                                     {"btn_68H_REPORT", [](TQuillonReports& r) { r.btn_68H_REPORTClick(); }},
                                     {"chbx_6FH_RANGEONLY", [](TQuillonReports& r) { r.chbx_6FH_RANGEONLYClick(); }},
                                     {"chbx_6FH_GROUPONLY", [](TQuillonReports& r) { r.chbx_6FH_GROUPONLYClick(); }}});
    digitsOnly(page, {"ed_6FH_RANGE_START", "ed_6FH_RANGE_END", "ed_6FH_GROUP"});
    return page;
}

TQuillonPage* make_CashInOutPage(Tfm_Quillon& tool)
{
    return new TQuillonCashPage(tool);
}

TQuillonPage* make_KLEN01Page(Tfm_Quillon& tool)
{
    auto* page = new Klen1(tool, {{"btn_119I", [](TQuillonJournal& j) { j.btn_119IClick(); }},
                                  {"btn_119_CP", [](TQuillonJournal& j) { j.btn_119_CPClick(); }},
                                  {"btn_119_CRZ", [](TQuillonJournal& j) { j.btn_119_CRZClick(); }}});
    digitsOnly(page, {"ed_119CRZ"});
    return page;
}

TQuillonPage* make_KLEN02Page(Tfm_Quillon& tool)
{
    auto* page = new Klen2(tool, {{"btn_119PDATES", [](TQuillonJournal& j) { j.btn_119PDATESClick(); }},
                                  {"btn_119PNUMS", [](TQuillonJournal& j) { j.btn_119PNUMSClick(); }}});
    digitsOnly(page, {"ed_119P_ZNUM", "ed_119P_D1", "ed_119P_D2"});
    return page;
}

TQuillonPage* make_KLEN03Page(Tfm_Quillon& tool)
{
    return new TQuillonJournalPage(tool);
}

TQuillonPage* make_DepartmentsPage(Tfm_Quillon& tool)
{
    auto* page = new Departments(tool, {{"btn_GET_DEPTINFO", [](TQuillonDepartments& d) { d.btn_GET_DEPTINFOClick(); }},
                                        {"btn_SAVE_DEPTINFO", [](TQuillonDepartments& d) { d.btn_SAVE_DEPTINFOClick(); }}});
    digitsOnly(page, {"ed_DEPT_NUMB"});
    return page;
}

TQuillonPage* make_InvoicesPage(Tfm_Quillon& tool)
{
    auto* page = new Invoices(tool, {{"btn_GET_INVOICES", [](TQuillonDepartments& d) { d.btn_GET_INVOICESClick(); }},
                                     {"btn_SAVE_INVOICES", [](TQuillonDepartments& d) { d.btn_SAVE_INVOICESClick(); }}});
    digitsOnly(page, {"ed_FAKTURI_START", "ed_FAKTURI_END", "ed_FAKTURI_CURRENT"});
    return page;
}

TQuillonPage* make_ExtPaymentsPage(Tfm_Quillon& tool)
{
    return new TQuillonPaymentsPage(tool);
}

TQuillonPage* make_OperatorsPage(Tfm_Quillon& tool)
{
    return new TQuillonOperatorsPage(tool);
}

TQuillonPage* make_TCPIPPage(Tfm_Quillon& tool)
{
    return new TQuillonNetworkPage(tool);
}

TQuillonPage* make_PanickOperationPage(Tfm_Quillon& tool)
{
    return new TQuillonPanicPage(tool);
}

TQuillonPage* make_RemmoteServicesPage(Tfm_Quillon& tool)
{
    return new TQuillonRemotePage(tool);
}
