/*
 * Shows the payments in one of two grids and saves them from it. The NewDevice flag of the tool's
 * state picks the grid, the reader and the way values() interprets cells, so formShow() must run
 * after the flag changes. Reads go into rows_ and from there to the grids; a save takes the cells
 * directly and leaves rows_ as last read, so edits live in the grid alone until saved.
 */
#include "tools/cash_register/ka21/gui/TKA21PaymentsPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21PaymentsPage.h"

#include <QComboBox>
#include <QStyledItemDelegate>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

namespace {

// The same "Да" is compared in values() to turn the cell back into a flag, so both places must
// change together.
QString yesNo(bool on)
{
    return on ? QStringLiteral("Да") : QStringLiteral("Не");
}

// A column picked from a list of texts.
class TPickDelegate : public QStyledItemDelegate {
public:
    TPickDelegate(QStringList items, QObject* parent) : QStyledItemDelegate(parent), items_(std::move(items)) { }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        // The list is a help, not a limit: other text can be typed as well.
        box->setEditable(true);
        box->addItems(items_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast holds because createEditor() above makes nothing but combo boxes. As the box is
        // editable, a cell text missing from the list is still shown in it.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList items_;
};

} // namespace

TKA21PaymentsPage::TKA21PaymentsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21PaymentsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadPayment, ui_->btnSavePayment});
    setReadButton(ui_->btnReadPayment);
    limitText(ui_->dbgPayment, 1, TKA21_Lists::kPaymentTextLength);
    limitText(ui_->dbgPaymentNew, 1, TKA21_Lists::kPaymentTextLength);
    // Both flag columns get a delegate owned by the page, since the grid does not delete it.
    ui_->dbgPaymentNew->setItemDelegateForColumn(2, new TPickDelegate({QStringLiteral("Да"), QStringLiteral("Не")}, this));
    ui_->dbgPaymentNew->setItemDelegateForColumn(3, new TPickDelegate({QStringLiteral("Да"), QStringLiteral("Не")}, this));
    ui_->dbgPaymentNew->setItemDelegateForColumn(4, new TPickDelegate(TKA21_Lists::napFieldTexts(), this));
    onClick(ui_->btnReadPayment, QStringLiteral("readPayments"), [this] { read(); });
    onClick(ui_->btnSavePayment, QStringLiteral("btnSavePaymentClick"), [this] { logic_.btnSavePaymentClick(values()); });
    // Picks the visible grid and sets the headings at once, before any read.
    formShow();
}

TKA21PaymentsPage::~TKA21PaymentsPage() = default;

void TKA21PaymentsPage::formShow()
{
    // Rows read earlier are dropped, so they cannot appear in the grid of the other device kind.
    // Unsaved edits go with them.
    rows_.clear();
    ui_->dbgPaymentNew->setVisible(context().state.NewDevice);
    ui_->dbgPayment->setVisible(!context().state.NewDevice);
    show();
}

void TKA21PaymentsPage::read()
{
    if (context().state.NewDevice)
        logic_.readPaymentsNew(rows_);
    else
        logic_.readPayments(rows_);
    show();
}

void TKA21PaymentsPage::show()
{
    // Both grids are filled whichever is visible; the older one simply lacks the two flags and the
    // last column.
    std::vector<QStringList> older, newer;
    for (const TKA21_Payment& p : rows_) {
        older.push_back({QString::number(p.ID), p.Text});
        newer.push_back({QString::number(p.ID), p.Text, yesNo(p.Enabled), yesNo(p.EnabledChange),
                         QString::number(p.NAPfields)});
    }
    fillGrid(ui_->dbgPayment, {QStringLiteral("Плащане"), QStringLiteral("Текст")}, older, {0});
    fillGrid(ui_->dbgPaymentNew,
             {QStringLiteral("Плащане"), QStringLiteral("Име"), QStringLiteral("Разрешено плащане"),
              QStringLiteral("Разрешено ресто"), QStringLiteral("НАП полета")},
             newer, {0});
}

std::vector<TKA21_Payment> TKA21PaymentsPage::values() const
{
    std::vector<TKA21_Payment> out;
    if (context().state.NewDevice) {
        // Only the exact text "Да" means true; "Не", an empty cell or "да" gives false.
        for (const QStringList& r : gridRows(ui_->dbgPaymentNew))
            out.push_back({r.value(0).toInt(), r.value(1), r.value(2) == QStringLiteral("Да"),
                           r.value(3) == QStringLiteral("Да"), TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(r.value(4))});
    } else {
        // This grid has no columns for the flags and the fields value, so they are filled with
        // true, true and 0.
        for (const QStringList& r : gridRows(ui_->dbgPayment))
            out.push_back({r.value(0).toInt(), r.value(1), true, true, 0});
    }
    return out;
}
