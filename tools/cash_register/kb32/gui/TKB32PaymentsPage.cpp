#include "tools/cash_register/kb32/gui/TKB32PaymentsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_13_Payments.h"

using namespace kb32page;

namespace {

const QString kYes = QStringLiteral("Да");
const QString kNo = QStringLiteral("Не");

} // namespace

TKB32PaymentsPage::TKB32PaymentsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_13_Payments>(page))
{
    limitColumn(ui_.dbgPayments, 1, TKB32Page::kPaymentLength);
    pickFrom(ui_.dbgPayments, 2, {kYes, kNo});
    pickFrom(ui_.dbgPayments, 3, TKB32Lists::napPickList());
    onClick(ui_.bbtnReadPayment, [this] { readPayments(); });
    onClick(ui_.bbtnSavePayment, [this] { savePayments(); });
    readWith([this] { readPayments(); });
}

void TKB32PaymentsPage::readPayments()
{
    std::vector<TKB32PaymentRow> rows;
    logic_.lists.readPayments(rows);
    QList<QStringList> table;
    const QStringList& nap = TKB32Lists::napPickList();
    // a value not read stays an empty cell
    for (const TKB32PaymentRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Text,
                             !r.Forbidden ? QString() : *r.Forbidden ? kYes : kNo,
                             !r.NAPfields                                    ? QString()
                             : *r.NAPfields >= 0 && *r.NAPfields < nap.size() ? nap.at(*r.NAPfields)
                                                                               : QString::number(*r.NAPfields)};
    setRows(ui_.dbgPayments, table, {0});
}

void TKB32PaymentsPage::savePayments()
{
    const QTableWidget* t = ui_.dbgPayments;
    std::vector<TKB32PaymentRow> rows;
    for (int r = 0; r < t->rowCount(); ++r) {
        TKB32PaymentRow row{number(cell(t, r, 0)), cell(t, r, 1), std::nullopt, std::nullopt};
        if (const QString forbidden = cell(t, r, 2); forbidden == kYes || forbidden == kNo)
            row.Forbidden = forbidden == kYes;
        if (const QString nap = cell(t, r, 3); !nap.isEmpty())
            row.NAPfields = TKB32Lists::napFieldsOf(nap);
        rows.push_back(row);
    }
    logic_.lists.bbtnSavePaymentClick(rows);
}
