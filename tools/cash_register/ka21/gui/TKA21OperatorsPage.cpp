/*
 * Shows the operators in a grid and writes the edited ones back. The base list page is given
 * TKA21_Lists::readOperator as its reader, and show() turns rows_ into grid cells. On save the
 * path runs the other way: takeEdits() copies the cells into rows_, then the logic gets rows_.
 * Grid and rows are matched by position, so their order must not change between show() and
 * takeEdits().
 */
#include "tools/cash_register/ka21/gui/TKA21OperatorsPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21OperatorsPage.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

namespace {

// The password column shows "*" and edits masked.
class TPasswordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes just what is painted: a cell holding "1234" is drawn as "****". The item keeps the
    // real text, so gridRows() still reads the password itself.
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The inherited setEditorData and setModelData work on a QLineEdit through its text
        // property, so the masked editor needs no overrides of its own for them.
        auto* e = new QLineEdit(parent);
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(TKA21_Lists::kOperatorPasswordLength);
        return e;
    }
};

} // namespace

namespace {

// The order is a contract: show() builds its rows in it, takeEdits() reads columns 0 to 2 by
// number, and the delegates sit on columns 1 and 2.
const QStringList kOperatorColumns{
    QStringLiteral("Оператор"),         QStringLiteral("Име"),           QStringLiteral("Парола"),
    QStringLiteral("Брой фискални бонове"), QStringLiteral("Брой продажби"), QStringLiteral("Сума по продажби"),
    QStringLiteral("Брой отстъпки"),    QStringLiteral("Сума по отстъпки"), QStringLiteral("Брой надбавки"),
    QStringLiteral("Сума по надбавки"), QStringLiteral("Брой корекции"), QStringLiteral("Сума по корекции")};

} // namespace

TKA21OperatorsPage::TKA21OperatorsPage(Tfm_Tallion_KA21& tool)
    : TKA21ListPage(tool, &TKA21_Lists::readOperator), ui_(std::make_unique<Ui::TKA21OperatorsPage>())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadOper, ui_->btnSaveOper});
    setReadButton(ui_->btnReadOper);
    limitText(ui_->dbgOperators, 1, TKA21_Lists::kOperatorNameLength);
    // A view does not own its delegates, so the page is made the parent that deletes it.
    ui_->dbgOperators->setItemDelegateForColumn(2, new TPasswordDelegate(this));
    onClick(ui_->btnReadOper, QStringLiteral("readOperator"), [this] { read(); });
    onClick(ui_->btnSaveOper, QStringLiteral("btnSaveOperClick"), [this] {
        // Must come first: the logic sees rows_, not the grid, and would otherwise get the values
        // from before the edits.
        takeEdits();
        logic_.btnSaveOperClick(rows_);
    });
    // Gives the grid its headings before any read. Called from a constructor, it runs this class's
    // version.
    show();
}

TKA21OperatorsPage::~TKA21OperatorsPage() = default;

void TKA21OperatorsPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_Operator& o : rows_)
        rows.push_back({QString::number(o.ID), o.Name, o.NewPass, o.cnt_FReceipts, o.cnt_Sales, o.sum_Sales,
                        o.cnt_Discounts, o.sum_Discounts, o.cnt_Surcharges, o.sum_Surcharges, o.cnt_Voids,
                        o.sum_Voids});
    // The nine counts and sums are read-only; number, name and password stay editable.
    fillGrid(ui_->dbgOperators, kOperatorColumns, rows, {3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// The grid's editable columns back into the rows (the old passwords stay as the device knows them).
void TKA21OperatorsPage::takeEdits()
{
    const std::vector<QStringList> grid = gridRows(ui_->dbgOperators);
    // Stops at the shorter of the two: with 3 rows and 2 grid lines, the third row keeps its
    // values. A number cell that is not an integer gives ID 0.
    for (std::size_t i = 0; i < rows_.size() && i < grid.size(); ++i) {
        rows_[i].ID = grid[i].value(0).toInt();
        rows_[i].Name = grid[i].value(1);
        rows_[i].NewPass = grid[i].value(2);
    }
}
