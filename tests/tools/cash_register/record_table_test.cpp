// The record table: typed columns refuse what they cannot hold before anything
// changes, defaults fill a new record, the row limit refuses the insert whole.
#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TLongWork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

std::vector<TFieldDef> fields()
{
    TFieldDef id = intField("ID", "ID", 1, 0);
    id.readOnly = true;
    return {int64Field("PLU", "ПЛУ", 1, 999999999999999), textField("Name", "Име на артикул", 22, ";"),
            intField("VAT", "Дан. група", 1, 8, "1"), currencyField("Price", "Цена", 2, "0"), id};
}

} // namespace

TEST(RecordTable, ColumnsConvertAndRefuseByTheirType)
{
    TRecordTable t(fields(), 10);
    TRecordTable::Record r = t.newRecord();
    EXPECT_TRUE(r[0].isNull());
    EXPECT_EQ(r[2].toLongLong(), 1); // default expression
    EXPECT_EQ(r[3].toDouble(), 0.0);

    t.setText(r, "PLU", " 999999999999999 ");
    t.setText(r, "Name", "Хляб бял добре изпечен 700г"); // cut to 22
    t.setText(r, "Price", "1.23456");
    EXPECT_EQ(r[0].toLongLong(), 999999999999999);
    EXPECT_EQ(r[1].toString().size(), 22);
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 1.2346); // four decimals kept

    struct Case {
        const char* field;
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"VAT", "9", "извън обхвата"}, Case{"VAT", "0", "извън обхвата"}, Case{"VAT", "A", "не е цяло"},
                          Case{"PLU", "1000000000000000", "извън обхвата"}, Case{"Price", "1,5", "не е число"},
                          Case{"Name", "a;b", "\";\""}}) {
        TRecordTable::Record before = r;
        try {
            t.setText(r, c.field, QString::fromUtf8(c.text));
            ADD_FAILURE() << c.field << " took " << c.text;
        } catch (const TRecordError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.says))) << e.text().toStdString();
        }
        EXPECT_EQ(r, before) << c.field;
    }
    t.setText(r, "VAT", " ");
    EXPECT_TRUE(r[2].isNull()); // a blank number is empty
}

// A new record takes the column defaults as they stand when it is made; a default the
// column refuses fails every new record until it is put right.
TEST(RecordTable, ANewRecordTakesTheDefaultsAsTheyStandNow)
{
    TRecordTable t(fields(), 10);
    TRecordTable::Record first = t.newRecord();
    t.setText(first, 2, "5"); // a record's own value leaves the defaults as they are
    EXPECT_EQ(t.newRecord()[2].toLongLong(), 1);
    t.setDefaultExpr("VAT", "3");
    EXPECT_EQ(t.newRecord()[2].toLongLong(), 3);
    // A default the column refuses is refused by every new record until it is put right.
    t.setDefaultExpr("VAT", "9");
    EXPECT_THROW((void)t.newRecord(), TRecordError);
    EXPECT_THROW((void)t.newRecord(), TRecordError);
    t.setDefaultExpr("VAT", QString());
    EXPECT_TRUE(t.newRecord()[2].isNull());
    EXPECT_EQ(first[2].toLongLong(), 5);
    EXPECT_THROW(t.setText(first, 2, "9"), TRecordError);
    EXPECT_EQ(first[2].toLongLong(), 5);
}

// A currency column holds what four decimals in 64 bits hold; a larger amount is
// refused before its rounding could make it infinite.
TEST(RecordTable, ACurrencyColumnRefusesAnAmountPastItsRange)
{
    TRecordTable t(fields(), 10);
    TRecordTable::Record r = t.newRecord();
    for (const char* kept : {"922337203685477", "-922337203685477", "0.0001"}) {
        t.setText(r, "Price", QString::fromLatin1(kept));
        EXPECT_TRUE(std::isfinite(r[3].toDouble())) << kept;
    }
    t.setText(r, "Price", "12.5");
    for (const char* refused : {"922337203685478", "-1e16", "1.8e304", "2e305", "-1.7e308"}) {
        try {
            t.setText(r, "Price", QString::fromLatin1(refused));
            ADD_FAILURE() << "took " << refused;
        } catch (const TRecordError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("извън обхвата на полето \"Цена\""))) << e.text().toStdString();
        }
        EXPECT_EQ(r[3].toDouble(), 12.5) << refused;
    }
    EXPECT_THROW(t.setValue(r, "Price", 1e305), TRecordError); // a device's answer, too
    EXPECT_EQ(r[3].toDouble(), 12.5);
}

// What a currency column reads from a device's or a file's text, kept to four decimals.
TEST(RecordTable, ACurrencyColumnReadsSignsDecimalsAndRefusesTheRest)
{
    struct Case {
        const char* text;
        std::optional<double> value; // none: refused
    };
    const Case cases[] = {
        {"0", 0.0},
        {"12.5", 12.5},
        {"+3", 3.0},
        {"-0.5", -0.5},
        {"5.", 5.0},
        {".5", 0.5},
        {"+.25", 0.25},
        {"-.75", -0.75},
        {"  7.25\t", 7.25},
        {"0001.10", 1.1},
        {"1.23456", 1.2346},
        {"2.00004", 2.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"922337203685477", 922337203685477.0},
        {"-922337203685477.58", -922337203685477.58},
        {"922337203685478", std::nullopt}, // past what the column holds
        {"99999999999999999999999999999999999999999999999999999999999999999999999999", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // a digit of another script
    };
    TRecordTable t(fields(), 10);
    for (const Case& c : cases) {
        TRecordTable::Record r = t.newRecord();
        if (c.value) {
            t.setText(r, "Price", QString::fromUtf8(c.text));
            EXPECT_EQ(r[3].toDouble(), *c.value) << c.text;
        } else {
            EXPECT_THROW(t.setText(r, "Price", QString::fromUtf8(c.text)), TRecordError) << c.text;
            EXPECT_EQ(r[3].toDouble(), 0.0) << c.text; // the default stays
        }
    }
    TRecordTable::Record r = t.newRecord();
    t.setText(r, "Price", "-0");
    t.append(r);
    EXPECT_EQ(t.text(0, "Price"), QStringLiteral("0.00"));
    t.setText(r, "Price", "   ");
    EXPECT_TRUE(r[3].isNull());
}

TEST(RecordTable, TheRowLimitRefusesTheInsertWhole)
{
    TRecordTable t(fields(), 3);
    for (int i = 1; i <= 3; ++i) {
        TRecordTable::Record r = t.newRecord();
        t.setText(r, "PLU", QString::number(i));
        t.append(r);
    }
    EXPECT_TRUE(t.isFull());
    try {
        t.append(t.newRecord());
        ADD_FAILURE();
    } catch (const TRecordError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Таблицата може да съдържа най-много 3 реда."));
    }
    EXPECT_EQ(t.rowCount(), 3);

    // a row added in the grid is refused with the same text
    QStringList refused;
    QObject::connect(&t, &TRecordTable::refused, [&](const QString& text) { refused << text; });
    EXPECT_FALSE(t.insertRows(3, 1));
    EXPECT_EQ(refused, QStringList{t.limitMessage()});
    EXPECT_EQ(t.rowCount(), 3);
    t.removeAt(0);
    EXPECT_TRUE(t.insertRows(2, 1));
    EXPECT_EQ(t.value(2, "VAT").toLongLong(), 1);
}

TEST(RecordTable, TheGridEditsThroughTheChecks)
{
    TRecordTable t(fields(), 10);
    t.append(t.newRecord());
    QStringList refused;
    QObject::connect(&t, &TRecordTable::refused, [&](const QString& text) { refused << text; });
    EXPECT_FALSE(t.setData(t.index(0, 2), "12", Qt::EditRole));
    EXPECT_EQ(refused.size(), 1);
    EXPECT_TRUE(t.setData(t.index(0, 2), "8", Qt::EditRole));
    EXPECT_EQ(t.data(t.index(0, 2), Qt::DisplayRole).toString(), "8");
    EXPECT_EQ(t.data(t.index(0, 3), Qt::DisplayRole).toString(), "0.00");
    EXPECT_FALSE(t.flags(t.index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_FALSE(t.setData(t.index(0, 4), "3", Qt::EditRole));
    EXPECT_EQ(t.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Име на артикул");
    EXPECT_EQ(t.findRow("VAT", qint64(8)), 0);
    EXPECT_EQ(t.findRow("VAT", qint64(7)), -1);
}

// A text typed in a grid cell is checked as every field of a write is: a character code
// page 1251 cannot carry (it would go out as "?") is refused naming the column, also in
// a column that refuses no separator, and the cell keeps what it held.
TEST(RecordTable, AGridCellRefusesWhatTheDeviceCannotCarry)
{
    std::vector<TFieldDef> columns = fields();
    columns.push_back(textField("Note", "Бележка", 10));
    TRecordTable t(columns, 10);
    t.append(t.newRecord());
    ASSERT_TRUE(t.setData(t.index(0, 1), QStringLiteral("Хляб"), Qt::EditRole));
    ASSERT_TRUE(t.setData(t.index(0, 5), QStringLiteral("добре"), Qt::EditRole));
    struct Case {
        int column;
        const char16_t* text;
        const char16_t* says;
    };
    const Case cases[] = {
        {1, u"Хляб ☺", u"Полето \"Име на артикул\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {1, u"中", u"Полето \"Име на артикул\" съдържа знак, който устройството не може да изпише: \"中\""},
        {1, u"a;b", u"Полето \"Име на артикул\" не може да съдържа знака \";\""},
        {1, u"a\tb", u"Полето \"Име на артикул\" не може да съдържа управляващ знак"},
        {1, u"a\x7f", u"Полето \"Име на артикул\" не може да съдържа управляващ знак"},
        {5, u"☺", u"Полето \"Бележка\" съдържа знак, който устройството не може да изпише: \"☺\""},
        {5, u"😀", u"Полето \"Бележка\" съдържа знак, който устройството не може да изпише: \"😀\""},
    };
    for (const Case& c : cases) {
        QStringList refused;
        const QMetaObject::Connection seen =
            QObject::connect(&t, &TRecordTable::refused, [&](const QString& text) { refused << text; });
        const QVariant before = t.value(0, c.column);
        EXPECT_FALSE(t.setData(t.index(0, c.column), QString::fromUtf16(c.text), Qt::EditRole));
        EXPECT_EQ(refused, QStringList{QString::fromUtf16(c.says)});
        EXPECT_EQ(t.value(0, c.column), before);
        QObject::disconnect(seen);
    }
    // what code page 1251 carries goes in
    EXPECT_TRUE(t.setData(t.index(0, 5), QStringLiteral("№ „€“"), Qt::EditRole));
}

namespace {

// A view's side of the model: the rows it was told of.
struct InsertCounter {
    int inserts = 0;
    int rowsTold = 0;
    explicit InsertCounter(TRecordTable& t)
    {
        QObject::connect(&t, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            ++inserts;
            rowsTold += last - first + 1;
        });
        QObject::connect(&t, &QAbstractItemModel::modelReset, [this] { rowsTold = 0; });
    }
};

TEST(RecordBatch, RowsJoinAtOnceButTheViewsAreToldOncePerPump)
{
    TRecordTable table({intField(QStringLiteral("PLU"), QStringLiteral("Код"), 1, 1000)}, 100);
    InsertCounter view(table);
    const QAbstractItemModel& model = table;
    TLongWork work;
    {
        TRecordBatch batch(table, work);
        for (int i = 1; i <= 10; ++i) {
            TRecordTable::Record r = table.newRecord();
            table.setText(r, QStringLiteral("PLU"), QString::number(i));
            table.append(r);
            EXPECT_EQ(table.rowCount(), i); // the logic sees every row at once
            // a view that lays itself out meanwhile counts the rows it was told of
            EXPECT_EQ(model.rowCount(), view.rowsTold);
            if (i == 4)
                work.pump();
        }
        EXPECT_EQ(view.inserts, 1);
        EXPECT_EQ(view.rowsTold, 4);
        table.removeAt(0); // the views learn of the held rows before one goes
        EXPECT_EQ(view.rowsTold, 10);
        EXPECT_EQ(model.rowCount(), 9);
    }
    TRecordTable::Record r = table.newRecord();
    table.append(r);
    EXPECT_EQ(view.inserts, 3); // out of a batch, one insert a row again
    EXPECT_EQ(table.rowCount(), 10);
}

} // namespace
