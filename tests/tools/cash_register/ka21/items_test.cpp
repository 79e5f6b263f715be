// The items page's logic against the simulated register: every action byte for
// byte from the request log, the stop button, the row limit, and the ranges (a write
// takes the rows whose numbers lie between the bounds, in an unsorted grid too; a
// delete needs both bounds to be rows of the grid).
#include "tests/tools/cash_register/rig/CrRig.h"
#include "core/links/TTCPIPConnector.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Items.h"

using namespace crtest;

namespace {

class ItemsTest : public CashRegisterTest {
protected:
    void SetUp() override
    {
        connect();
        context = std::make_unique<TKA21Context>(*dm, messages);
        items = std::make_unique<TKA21Items>(*context);
    }
    std::vector<qint64> plus()
    {
        std::vector<qint64> out;
        for (int r = 0; r < items->table().rowCount(); ++r)
            out.push_back(items->table().value(r, "PLU").toLongLong());
        return out;
    }
    void addRow(qint64 plu, const QString& name = QStringLiteral("Артикул"), const QString& price = QStringLiteral("1.5"))
    {
        TRecordTable& t = items->table();
        TRecordTable::Record r = t.newRecord();
        t.setText(r, "PLU", QString::number(plu));
        t.setText(r, "Name", name);
        t.setText(r, "Price", price);
        t.append(r);
    }
    QStringList infos() const { return messages.said.filter(QStringLiteral("info: ")); }

    std::unique_ptr<TKA21Context> context;
    std::unique_ptr<TKA21Items> items;
};

QByteArray read(qint64 plu)
{
    return "\x84" "0;" + QByteArray::number(plu) + ';';
}
QByteArray next(qint64 plu)
{
    return "\x89" "0;" + QByteArray::number(plu) + ';';
}

} // namespace

TEST_F(ItemsTest, ReadAllAsksForFirstAndLastThenWalksTheProgrammedRows)
{
    device->setItem(5, cp1251(QStringLiteral("Хляб")), 2, 3, "1.20", "3800001", 1, 4);
    device->setItem(9, "Milk", 1, 1, "2.05");
    device->setItem(12, "Salt", 8, 9, "0.99");
    device->setItemSales(9, "20.50", "10.000");
    items->mniAllItems(TKA21Items::Read);

    EXPECT_EQ(plus(), (std::vector<qint64>{5, 9, 12}));
    const TRecordTable& t = items->table();
    EXPECT_EQ(t.value(0, "Name").toString(), QStringLiteral("Хляб"));
    EXPECT_EQ(t.value(0, "VAT").toLongLong(), 2); // the letter "Б"
    EXPECT_EQ(t.value(0, "Stock").toLongLong(), 3);
    EXPECT_EQ(t.text(0, "Price"), "1.20");
    EXPECT_EQ(t.value(0, "Barcode").toString(), "3800001");
    EXPECT_EQ(t.value(0, "TypePrice").toLongLong(), 1);
    EXPECT_EQ(t.value(0, "Departament").toLongLong(), 4);
    EXPECT_EQ(t.text(1, "Turnover"), "20.50");
    EXPECT_EQ(t.text(1, "SoldQty"), "10.000");
    EXPECT_EQ(t.value(2, "VAT").toLongLong(), 8);

    EXPECT_EQ(sent(simulator, 107), (QByteArrayList{"F1", "L999999999999999", "R5", "R9", "R12"}));
    // the find-next answer is the item's row: no second read of it
    EXPECT_EQ(sent(simulator, 255), (QByteArrayList{next(5), next(6), next(10)}));
    EXPECT_TRUE(messages.said.isEmpty()) << messages.said.join("|").toStdString();
    EXPECT_EQ(context->work.done(), 100);
}

TEST_F(ItemsTest, ARangeReadStopsAtItsBound)
{
    for (qint64 plu : {3, 9, 15})
        device->setItem(plu, "x");
    items->mniRangeItems(TKA21Items::Read, 1, 10);
    EXPECT_EQ(plus(), (std::vector<qint64>{3, 9})); // 15 lies above the range
    EXPECT_EQ(sent(simulator, 255), (QByteArrayList{next(1), next(4), next(10)}));
}

TEST_F(ItemsTest, AnErrorAnswerToTheNextRowQueryEndsTheRun)
{
    device->setItem(3, "x");
    device->setItem(9, "y");
    device->tables().forceAnswer(sim::SimTableSide::kFindNext, 0, 4, "E7");
    items->mniRangeItems(TKA21Items::Read, 1, 100);
    EXPECT_EQ(plus(), (std::vector<qint64>{3}));
    EXPECT_EQ(sent(simulator, 255), (QByteArrayList{next(1), next(4)})); // asked once, not until Stop
    EXPECT_EQ(messages.status, QStringLiteral("Препълване на данните, системна грешка"));
    EXPECT_FALSE(context->work.running());
}

TEST_F(ItemsTest, AFindNextAnswerBehindTheAskedRowEndsTheRun)
{
    device->setItem(3, "x");
    device->tables().forceAnswer(sim::SimTableSide::kFindNext, 0, 4, "0;2;y;1;;1.00;0;0;1;0;");
    items->mniRangeItems(TKA21Items::Read, 1, 100);
    EXPECT_EQ(plus(), (std::vector<qint64>{3}));
    EXPECT_EQ(sent(simulator, 255), (QByteArrayList{next(1), next(4)}));
    EXPECT_FALSE(messages.status.isEmpty());
}

// An answer short of the fields its row writes reads nothing of the item: the run ends
// there with the exception report, and no row with empty values is left to be written.
TEST_F(ItemsTest, AnAnswerShortOfTheWrittenFieldsEndsTheRunAndLeavesNoRow)
{
    device->setItem(1, "a");
    device->setItem(2, "b");
    device->tables().forceAnswer(sim::SimTableSide::kFindNext, 0, 2, "0;2;b;1;");
    items->mniRangeItems(TKA21Items::Read, 1, 100);
    EXPECT_EQ(plus(), (std::vector<qint64>{1}));
    const QString said = messages.said.join(u'|');
    EXPECT_TRUE(said.contains(QStringLiteral("Грешен отговор за таблица 0, ред 2: 5 полета вместо 8"))) << said.toStdString();
}

TEST_F(ItemsTest, StopEndsTheReadBetweenTwoItems)
{
    for (qint64 plu = 1; plu <= 20; ++plu)
        device->setItem(plu, "x");
    QObject::connect(&context->work, &TLongWork::progress, [this](int, int) {
        if (items->table().rowCount() == 4)
            context->work.requestStop(); // as the "Стоп" button does
    });
    items->mniAllItems(TKA21Items::Read);
    EXPECT_EQ(items->table().rowCount(), 4);
    EXPECT_LT(context->work.done(), 100); // the gauge stays where it was
    EXPECT_FALSE(context->work.stopRequested());
}

TEST_F(ItemsTest, AnItemTheDeviceCannotReadIsSkipped)
{
    device->setItem(2, "a");
    device->setItem(4, "b");
    device->refuseItemData(2); // "R2" answers "F"
    context->access.ShowErr = true;
    items->mniAllItems(TKA21Items::Read);
    EXPECT_EQ(plus(), (std::vector<qint64>{4}));
    EXPECT_TRUE(infos().isEmpty()); // readItem reports on the status bar only
    EXPECT_TRUE(context->access.ShowErr);

    // readItem on its own reads the row first
    simulator.clearRequests();
    EXPECT_TRUE(items->readItem(4));
    EXPECT_EQ(sent(simulator, 255), QByteArrayList{read(4)});
    EXPECT_FALSE(items->readItem(7));
}

TEST_F(ItemsTest, WritesOneAllARangeAndTheSelectedRows)
{
    addRow(5, QStringLiteral("Хляб"), QStringLiteral("1.5"));
    ASSERT_TRUE(items->SaveItem(0));
    EXPECT_EQ(sent(simulator, 255).value(0), "\x86" "0;5;" + cp1251(QStringLiteral("Хляб")) + ";1;;1.50;0;0;1;0;");
    EXPECT_EQ(device->tables().row(0, 5), cp1251(QStringLiteral("Хляб")) + ";1;;1.50;0;0;1;0;");

    // an unsorted grid, range bounds that are not rows: the rows whose numbers lie between
    items->table().clear();
    for (qint64 plu : {9, 1, 6, 4, 12})
        addRow(plu);
    simulator.clearRequests();
    items->mniRangeItems(TKA21Items::Write, 3, 7);
    QByteArrayList wrote;
    for (const QByteArray& r : sent(simulator, 255))
        wrote << r.left(r.indexOf(';', 3) + 1);
    EXPECT_EQ(wrote, (QByteArrayList{"\x86" "0;4;", "\x86" "0;6;"}));
    EXPECT_EQ(infos(), QStringList{QStringLiteral("info: Данните за записани успешно.")});

    // a range with no row: said, nothing sent
    simulator.clearRequests();
    messages.said.clear();
    items->mniRangeItems(TKA21Items::Write, 100, 200);
    EXPECT_TRUE(sent(simulator, 255).isEmpty());
    ASSERT_EQ(infos().size(), 1);
    EXPECT_TRUE(infos()[0].contains(QStringLiteral("нищо не е записано")));

    // all rows in table order
    simulator.clearRequests();
    items->mniAllItems(TKA21Items::Write);
    EXPECT_EQ(sent(simulator, 255).size(), 5);
    EXPECT_TRUE(sent(simulator, 255)[0].startsWith("\x86" "0;9;"));

    // the selected rows, a number above 2147483647 among them
    addRow(4294967301);
    simulator.clearRequests();
    items->mniSelectedItems(TKA21Items::Write, {5, 1});
    EXPECT_EQ(sent(simulator, 255).size(), 2);
    EXPECT_TRUE(sent(simulator, 255)[0].startsWith("\x86" "0;4294967301;"));
}

TEST_F(ItemsTest, AFailedWriteEndsTheRunWithoutTheClosingMessage)
{
    for (qint64 plu : {1, 2, 3})
        addRow(plu);
    device->tables().forceAnswer(sim::SimTableSide::kWrite, 0, 2, "E5");
    items->mniAllItems(TKA21Items::Write);
    EXPECT_EQ(sent(simulator, 255).size(), 2);
    EXPECT_TRUE(infos().isEmpty());
    EXPECT_EQ(messages.status, QStringLiteral("Грешна стойност на поле за данни в таблица 255"));
    // the write cut off says so, and where
    EXPECT_EQ(messages.said.filter(QStringLiteral("alert: ")),
              QStringList{QStringLiteral("alert: Записът на артикулите спря при ПЛУ 2: Грешна стойност на поле за данни в таблица 255")});

    // an empty answer confirms nothing either
    device->tables().forceAnswer(sim::SimTableSide::kWrite, 0, 2, "");
    simulator.clearRequests();
    messages.said.clear();
    items->mniAllItems(TKA21Items::Write);
    EXPECT_EQ(sent(simulator, 255).size(), 2);
    EXPECT_TRUE(infos().isEmpty());
    EXPECT_FALSE(messages.status.isEmpty());
    EXPECT_EQ(messages.said.filter(QStringLiteral("alert: ")),
              QStringList{QStringLiteral("alert: Записът на артикулите спря при ПЛУ 2: устройството не потвърди записа")});
}

TEST_F(ItemsTest, Deletes)
{
    for (qint64 plu : {1, 2, 3, 4, 5, 6})
        device->setItem(plu, "x");
    for (qint64 plu : {1, 2, 3, 4, 5, 6})
        addRow(plu);
    items->mniSelectedItems(TKA21Items::Delete, {1, 3});
    EXPECT_EQ(sent(simulator, 107), (QByteArrayList{"D2", "D4"}));
    EXPECT_EQ(plus(), (std::vector<qint64>{1, 3, 5, 6}));

    // a range whose bound is not a row of the grid sends nothing
    simulator.clearRequests();
    items->mniRangeItems(TKA21Items::Delete, 2, 5);
    EXPECT_TRUE(sent(simulator, 107).isEmpty());
    items->mniRangeItems(TKA21Items::Delete, 3, 5);
    EXPECT_EQ(sent(simulator, 107), QByteArrayList{"D3,5"});
    EXPECT_EQ(plus(), (std::vector<qint64>{1, 6}));
    EXPECT_EQ(device->tables().rows(0).size(), 2u); // 1 and 6 remain on the device

    simulator.clearRequests();
    items->mniAllItems(TKA21Items::Delete);
    EXPECT_EQ(sent(simulator, 107), QByteArrayList{"DA"});
    EXPECT_TRUE(device->tables().rows(0).empty());
    EXPECT_EQ(items->table().rowCount(), 0);
    EXPECT_EQ(infos().back(), QStringLiteral("info: Артикулите са изтрити"));
}

TEST_F(ItemsTest, TheRowLimitEndsAReadWithItsMessage)
{
    for (qint64 plu = 1; plu <= TKA21Items::kRowLimit - 1; ++plu)
        addRow(plu);
    EXPECT_THROW(
        {
            addRow(100000);
            addRow(100001);
        },
        TRecordError);
    EXPECT_EQ(items->table().rowCount(), TKA21Items::kRowLimit);

    // a read that goes past the limit: reported, the limit's rows kept
    device->setItem(1, "a");
    device->setItem(2, "b");
    TRecordTable& t = items->table();
    t.clear();
    for (qint64 plu = 10; plu < 10 + TKA21Items::kRowLimit - 1; ++plu)
        addRow(plu);
    // readItem appends to the grid (ReadItems_inRange would empty it first)
    EXPECT_TRUE(items->readItem(1));
    try {
        items->readItem(2);
        ADD_FAILURE();
    } catch (const TRecordError& e) {
        // raised under the routine's own name
        EXPECT_EQ(e.text(), QStringLiteral("Exception in method \"readItem\":Таблицата може да съдържа най-много 2500 реда."));
    }
    EXPECT_EQ(t.rowCount(), 2500);
}

TEST_F(ItemsTest, ASecondRunIsRefusedWhileOneGoes)
{
    addRow(1);
    TLongWork::Run outer(context->work, 1);
    items->mniAllItems(TKA21Items::Write);
    EXPECT_TRUE(sent(simulator, 255).isEmpty());
}

TEST_F(CashRegisterTest, ItemsReadAndWriteOverASerialLine)
{
    connect(true);
    TKA21Context context(*dm, messages);
    TKA21Items items(context);
    device->setItem(3, cp1251(QStringLiteral("Сирене")), 2, 1, "9.80");
    device->setItem(8, "Salt", 1, 1, "0.50");
    items.mniAllItems(TKA21Items::Read);
    ASSERT_EQ(items.table().rowCount(), 2);
    EXPECT_EQ(items.table().text(0, "Name"), QStringLiteral("Сирене"));
    items.table().setData(items.table().index(1, items.table().fieldIndex("Price")), "0.55", Qt::EditRole);
    items.mniAllItems(TKA21Items::Write);
    EXPECT_EQ(device->tables().row(0, 8), QByteArray("Salt;1;;0.55;0;0;1;0;"));
}

// A device that falls silent: the read ends at once with one alert naming the item
// where it stopped, the rows read so far kept.
TEST_F(ItemsTest, ASilentDeviceEndsTheReadWithAnAlertNamingWhereItStopped)
{
    for (qint64 plu = 1; plu <= 10; ++plu)
        device->setItem(plu, "x");
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    int answers = 0;
    simulator.setHandler([&](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 107 && ++answers == 5) { // after "F1", "L…", "R1", "R2": the third item's data ("R3")
            sim::SimFaults silent;
            silent.silence = true;
            simulator.setFaults(silent, -1);
        }
        return device->answer(cmd, data);
    });
    items->mniAllItems(TKA21Items::Read);
    simulator.clearFaults();
    EXPECT_EQ(plus(), (std::vector<qint64>{1, 2})) << messages.said.join('|').toStdString();
    const QStringList alerts = messages.said.filter(QStringLiteral("alert: "));
    ASSERT_EQ(alerts.size(), 1) << messages.said.join('|').toStdString();
    EXPECT_TRUE(alerts[0].startsWith(QStringLiteral("alert: Четенето на артикулите е прекъснато при ПЛУ 3: ")));
    EXPECT_EQ(sent(simulator, 255).size(), 3); // no row asked for after the unanswered one
}

// The grid is emptied only once the device has answered: a read over a dead link
// keeps the rows not yet written.
TEST_F(ItemsTest, AReadThatCannotReachTheDeviceKeepsTheGrid)
{
    addRow(7);
    addRow(8);
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    sim::SimFaults silent;
    silent.silence = true;
    simulator.setFaults(silent, -1);
    items->ReadItems_inRange(1, 100);
    simulator.clearFaults();
    EXPECT_EQ(plus(), (std::vector<qint64>{7, 8}));
    EXPECT_EQ(messages.said.filter(QStringLiteral("alert: ")).size(), 1);
}

// A first item number that is no number fails the first-and-last query: reported as it,
// the "L" query not sent.
TEST_F(ItemsTest, AFirstItemAnswerThatIsNoNumberFailsTheQuery)
{
    simulator.setHandler([](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 107 && data == "F1")
            return QByteArray("Pabc");
        return std::nullopt;
    });
    qint64 first = 0, last = 0;
    items->items_findFirstAndLast(first, last);
    EXPECT_EQ(sent(simulator, 107), QByteArrayList{"F1"});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, TKA21Items::kMaxPlu);
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("plain: findFirstAndLast: отговорът \"Pabc\" не е номер на артикул")});
}
