#include "tools/cash_register/kb32/gui/TKB32PaymentsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_13_Payments.h"

using namespace kb32page;

TKB32PaymentsPage::TKB32PaymentsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_13_Payments>(page))
{
    limitColumn(ui_.dbgPayments, 1, TKB32Page::kPaymentLength);
    pickFrom(ui_.dbgPayments, 2, {QStringLiteral("Да"), QStringLiteral("Не")});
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
    for (const TKB32PaymentRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Text, r.Forbidden ? QStringLiteral("Да") : QStringLiteral("Не"),
                             r.NAPfields >= 0 && r.NAPfields < nap.size() ? nap.at(r.NAPfields)
                                                                           : QString::number(r.NAPfields)};
    setRows(ui_.dbgPayments, table, {0});
}

void TKB32PaymentsPage::savePayments()
{
    const QTableWidget* t = ui_.dbgPayments;
    std::vector<TKB32PaymentRow> rows;
    for (int r = 0; r < t->rowCount(); ++r)
        rows.push_back({number(cell(t, r, 0)), cell(t, r, 1), cell(t, r, 2) == QStringLiteral("Да"),
                        TKB32Lists::napFieldsOf(cell(t, r, 3))});
    logic_.lists.bbtnSavePaymentClick(rows);
}
