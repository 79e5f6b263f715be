#include "tools/cash_register/kb32/gui/TKB32OperatorsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_15_Operators.h"

using namespace kb32page;

namespace {

// An operator's counter as the grid shows it: the counts as whole numbers, the amounts
// (every second counter, from the sales on) with two decimals; a value that is no
// number stays as the device sent it (the refusal, which names no field here, is not shown).
QString counterText(std::size_t counter, const QString& value)
{
    try {
        if (counter % 2 == 1)
            return TKB32Page::fixedDecimal(TKB32Page::scaledDown(QString(), value, 2), 2);
        return QString::number(TKB32Page::toInt(QString(), value));
    } catch (const TKB32Error&) {
        return value;
    }
}

} // namespace

TKB32OperatorsPage::TKB32OperatorsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_15_Operators>(page))
{
    limitColumn(ui_.dbgOperators, 1, TKB32Page::kOperatorLength);
    secretColumn(ui_.dbgOperators, 2);
    fitColumns(ui_.dbgOperators); // the titles whole before any read
    onClick(ui_.bbtnReadOper, [this] { readOperator(); });
    onClick(ui_.bbtnSaveOper, [this] { saveOperators(); });
    readWith([this] { readOperator(); });
}

void TKB32OperatorsPage::readOperator()
{
    logic_.lists.readOperator(operators_);
    QList<QStringList> table;
    for (const TKB32OperatorRow& r : operators_) {
        QStringList row{QString::number(r.ID), r.Name, r.NewPass};
        for (std::size_t c = 0; c < r.counters.size(); ++c)
            row << counterText(c, r.counters[c]);
        table << row;
    }
    QList<int> readOnly{0};
    for (int c = 3; c < 11; ++c)
        readOnly << c;
    setRows(ui_.dbgOperators, table, readOnly);
}

void TKB32OperatorsPage::saveOperators()
{
    const QTableWidget* t = ui_.dbgOperators;
    for (int r = 0; r < t->rowCount() && r < int(operators_.size()); ++r) {
        operators_[std::size_t(r)].Name = cell(t, r, 1);
        operators_[std::size_t(r)].NewPass = cell(t, r, 2);
    }
    logic_.lists.bbtnSaveOperClick(operators_);
}
