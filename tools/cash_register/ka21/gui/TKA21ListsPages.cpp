#include "tools/cash_register/ka21/gui/TKA21ListsPages.h"

#include "tools/common/TToolDecimal.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21CorrectionsPage.h"
#include "ui_TKA21CurrencyPage.h"
#include "ui_TKA21DepartmentsPage.h"
#include "ui_TKA21KeysPage.h"
#include "ui_TKA21OperatorsPage.h"
#include "ui_TKA21PaymentsPage.h"
#include "ui_TKA21StockPage.h"

#include <QComboBox>
#include <QItemDelegate>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

namespace {

QString yesNo(bool on)
{
    return on ? QStringLiteral("Да") : QStringLiteral("Не");
}

// The password column shows "*" and edits masked.
class TPasswordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(8);
        return e;
    }
};

// A column picked from a list of texts.
class TPickDelegate : public QStyledItemDelegate {
public:
    TPickDelegate(QStringList items, QObject* parent) : QStyledItemDelegate(parent), items_(std::move(items)) { }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(items_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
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

// ---- "Стокови групи" ---------------------------------------------------------------

TKA21StockPage::TKA21StockPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21StockPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    limitText(ui_->dbgStock, 1, 22);
    onClick(ui_->btnReadStock, QStringLiteral("readStockGrps"), [this] { read(); });
    onClick(ui_->btnSaveStock, QStringLiteral("btnSaveStockClick"), [this] {
        std::vector<TKA21_StockGroup> rows;
        for (const QStringList& r : gridRows(ui_->dbgStock))
            rows.push_back({r.value(0).toInt(), r.value(1)});
        logic_.btnSaveStockClick(rows);
    });
    show();
}

TKA21StockPage::~TKA21StockPage() = default;

void TKA21StockPage::formShow()
{
    rows_.clear();
    show();
}

void TKA21StockPage::read()
{
    logic_.readStockGrps(rows_);
    show();
}

void TKA21StockPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_StockGroup& g : rows_)
        rows.push_back({QString::number(g.ID), g.Name});
    fillGrid(ui_->dbgStock, {QStringLiteral("Стокова група"), QStringLiteral("Наименование")}, rows, {0});
}

// ---- "Департаменти" ----------------------------------------------------------------

namespace {

constexpr int kPriceColumn = 2;

} // namespace

TKA21DepartmentsPage::TKA21DepartmentsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21DepartmentsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    limitText(ui_->dbgDepartment, 1, 22);
    // A price holds two decimals: a typed 0.999 shows as the 0.99 the device gets.
    connect(ui_->dbgDepartment, &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
        if (item->column() != kPriceColumn)
            return;
        const std::optional<TToolDecimal> price = TToolDecimal::parse(item->text());
        if (price && price->decimals() > 2) {
            const QSignalBlocker quiet(item->tableWidget());
            item->setText(price->format(2));
        }
    });
    onClick(ui_->btnReadDept, QStringLiteral("readDepartment"), [this] { read(); });
    onClick(ui_->btnSetDept, QStringLiteral("btnSetDeptClick"), [this] { logic_.btnSetDeptClick(values()); });
    show();
}

TKA21DepartmentsPage::~TKA21DepartmentsPage() = default;

void TKA21DepartmentsPage::formShow()
{
    rows_.clear();
    show();
}

void TKA21DepartmentsPage::read()
{
    logic_.readDepartment(rows_);
    show();
}

void TKA21DepartmentsPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_Department& d : rows_)
        rows.push_back({QString::number(d.ID), d.Text, QString::asprintf("%.2f", d.Price), QString::number(d.VAT)});
    fillGrid(ui_->dbgDepartment,
             {QStringLiteral("Департамент"), QStringLiteral("Име"), QStringLiteral("Цена"), QStringLiteral("Данъчна група")},
             rows, {0});
}

std::vector<TKA21_Department> TKA21DepartmentsPage::values() const
{
    std::vector<TKA21_Department> out;
    for (const QStringList& r : gridRows(ui_->dbgDepartment))
        out.push_back({r.value(0).toInt(), r.value(1), int(TKA21_Exchange::toInteger(r.value(3))),
                       TKA21_Exchange::toNumber(r.value(2))});
    return out;
}

// ---- "Плащания" --------------------------------------------------------------------

TKA21PaymentsPage::TKA21PaymentsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21PaymentsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    limitText(ui_->dbgPayment, 1, 10);
    limitText(ui_->dbgPaymentNew, 1, 10);
    ui_->dbgPaymentNew->setItemDelegateForColumn(2, new TPickDelegate({QStringLiteral("Да"), QStringLiteral("Не")}, this));
    ui_->dbgPaymentNew->setItemDelegateForColumn(3, new TPickDelegate({QStringLiteral("Да"), QStringLiteral("Не")}, this));
    ui_->dbgPaymentNew->setItemDelegateForColumn(4, new TPickDelegate(TKA21_Lists::napFieldTexts(), this));
    onClick(ui_->btnReadPayment, QStringLiteral("readPayments"), [this] { read(); });
    onClick(ui_->btnSavePayment, QStringLiteral("btnSavePaymentClick"), [this] { logic_.btnSavePaymentClick(values()); });
    formShow();
}

TKA21PaymentsPage::~TKA21PaymentsPage() = default;

void TKA21PaymentsPage::formShow()
{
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
        for (const QStringList& r : gridRows(ui_->dbgPaymentNew))
            out.push_back({r.value(0).toInt(), r.value(1), r.value(2) == QStringLiteral("Да"),
                           r.value(3) == QStringLiteral("Да"), TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(r.value(4))});
    } else {
        for (const QStringList& r : gridRows(ui_->dbgPayment))
            out.push_back({r.value(0).toInt(), r.value(1), true, true, 0});
    }
    return out;
}

// ---- "Валути" ----------------------------------------------------------------------

TKA21CurrencyPage::TKA21CurrencyPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CurrencyPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    onClick(ui_->btnReadCurrency, QStringLiteral("readCurrency"), [this] { read(); });
    onClick(ui_->btnSetCurrency, QStringLiteral("btnSetCurrencyClick"), [this] { logic_.btnSetCurrencyClick(values()); });
}

TKA21CurrencyPage::~TKA21CurrencyPage() = default;

void TKA21CurrencyPage::read()
{
    TKA21_Currency v = values();
    if (!logic_.readCurrency(v))
        return;
    ui_->ledLocalCurrency->setText(v.ledLocalCurrency);
    ui_->ledForeignCurrency->setText(v.ledForeignCurrency);
    ui_->ledExchangeRate->setText(v.ledExchangeRate);
}

TKA21_Currency TKA21CurrencyPage::values() const
{
    return {ui_->ledLocalCurrency->text(), ui_->ledForeignCurrency->text(), ui_->ledExchangeRate->text()};
}

// ---- "Оператори" -------------------------------------------------------------------

namespace {

const QStringList kOperatorColumns{
    QStringLiteral("Оператор"),         QStringLiteral("Име"),           QStringLiteral("Парола"),
    QStringLiteral("Брой фискални бонове"), QStringLiteral("Брой продажби"), QStringLiteral("Сума по продажби"),
    QStringLiteral("Брой отстъпки"),    QStringLiteral("Сума по отстъпки"), QStringLiteral("Брой надбавки"),
    QStringLiteral("Сума по надбавки"), QStringLiteral("Брой корекции"), QStringLiteral("Сума по корекции")};

} // namespace

TKA21OperatorsPage::TKA21OperatorsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21OperatorsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    limitText(ui_->dbgOperators, 1, 30);
    ui_->dbgOperators->setItemDelegateForColumn(2, new TPasswordDelegate(this));
    onClick(ui_->btnReadOper, QStringLiteral("readOperator"), [this] { read(); });
    onClick(ui_->btnSaveOper, QStringLiteral("btnSaveOperClick"), [this] {
        takeEdits();
        logic_.btnSaveOperClick(rows_);
    });
    show();
}

TKA21OperatorsPage::~TKA21OperatorsPage() = default;

void TKA21OperatorsPage::formShow()
{
    rows_.clear();
    show();
}

void TKA21OperatorsPage::read()
{
    logic_.readOperator(rows_);
    show();
}

void TKA21OperatorsPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_Operator& o : rows_)
        rows.push_back({QString::number(o.ID), o.Name, o.NewPass, o.cnt_FReceipts, o.cnt_Sales, o.sum_Sales,
                        o.cnt_Discounts, o.sum_Discounts, o.cnt_Surcharges, o.sum_Surcharges, o.cnt_Voids,
                        o.sum_Voids});
    fillGrid(ui_->dbgOperators, kOperatorColumns, rows, {3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// The grid's editable columns back into the rows (the old passwords stay as the device knows them).
void TKA21OperatorsPage::takeEdits()
{
    const std::vector<QStringList> grid = gridRows(ui_->dbgOperators);
    for (std::size_t i = 0; i < rows_.size() && i < grid.size(); ++i) {
        rows_[i].ID = grid[i].value(0).toInt();
        rows_[i].Name = grid[i].value(1);
        rows_[i].NewPass = grid[i].value(2);
    }
}

// ---- "Клавиши" ---------------------------------------------------------------------

TKA21KeysPage::TKA21KeysPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21KeysPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    onClick(ui_->btnReadDkeys, QStringLiteral("readKeys"), [this] { read(); });
    onClick(ui_->btnSaveDkeys, QStringLiteral("btnSaveDkeysClick"), [this] {
        std::vector<TKA21_Key> rows;
        for (const QStringList& r : gridRows(ui_->dbgDKeys))
            rows.push_back({r.value(0).toInt(), r.value(1)});
        logic_.btnSaveDkeysClick(rows);
    });
    show();
}

TKA21KeysPage::~TKA21KeysPage() = default;

void TKA21KeysPage::formShow()
{
    rows_.clear();
    show();
}

void TKA21KeysPage::read()
{
    logic_.readKeys(rows_);
    show();
}

void TKA21KeysPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_Key& k : rows_)
        rows.push_back({QString::number(k.key), k.item});
    fillGrid(ui_->dbgDKeys, {QStringLiteral("Клавиш"), QStringLiteral("Код на артикул")}, rows, {0});
}

// ---- "Надбавки / Отстъпки" ---------------------------------------------------------

TKA21CorrectionsPage::TKA21CorrectionsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CorrectionsPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    connect(ui_->chbxSurchEnabled, &QCheckBox::toggled, this, [this] { valueBoxes(); });
    connect(ui_->chbxDiscEnabled, &QCheckBox::toggled, this, [this] { valueBoxes(); });
    onClick(ui_->btnReadCorrections, QStringLiteral("readCorrections"), [this] { read(); });
    onClick(ui_->btnSaveCorrections, QStringLiteral("btnSaveCorrectionsClick"),
            [this] { logic_.btnSaveCorrectionsClick(values()); });
}

TKA21CorrectionsPage::~TKA21CorrectionsPage() = default;

void TKA21CorrectionsPage::valueBoxes()
{
    ui_->ledSurchargeValue->setEnabled(!ui_->chbxSurchEnabled->isChecked());
    ui_->ledDiscountValue->setEnabled(!ui_->chbxDiscEnabled->isChecked());
}

void TKA21CorrectionsPage::read()
{
    TKA21_Corrections v = values();
    logic_.readCorrections(v);
    ui_->chbxSurchEnabled->setChecked(v.chbxSurchEnabled);
    ui_->ledSurchargeValue->setText(v.ledSurchargeValue);
    ui_->chbxDiscEnabled->setChecked(v.chbxDiscEnabled);
    ui_->ledDiscountValue->setText(v.ledDiscountValue);
    valueBoxes();
}

TKA21_Corrections TKA21CorrectionsPage::values() const
{
    return {ui_->chbxSurchEnabled->isChecked(), ui_->ledSurchargeValue->text(), ui_->chbxDiscEnabled->isChecked(),
            ui_->ledDiscountValue->text()};
}
