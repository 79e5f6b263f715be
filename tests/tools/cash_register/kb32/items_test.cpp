// The X-series items page below its grid, against the simulated device: the requests
// byte for byte and what reads back.
#include "tests/tools/cash_register/kb32/KB32Rig.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Items.h"

#include <functional>

namespace kb32test {
namespace {

// Drives TKB32Items against the simulated device and checks three things after an operation: the
// requests sent under command 107, the rows left in the grid, and the texts shown to the user.
// Items are put on the device through `side` and rows into the grid through addRow, so a test can
// make the two differ. The requests pile up until simulator.clearRequests(), which a test calls
// before it checks a second operation. messages.onStatus serves as a hook into a running
// operation, to ask for a stop or to silence the device part-way. SetUp has to connect before it
// builds the device, and build the device before the items page.
class Items : public KB32Test {
protected:
    void SetUp() override
    {
        connectTo();
        device = std::make_unique<TKB32Device>(*dm, messages);
        items = std::make_unique<TKB32Items>(*device, work);
    }
    sim::SimItem item(const QString& name, const char* unit = "0") const
    {
        // The unit defaults to 0 on the device side, which the grid shows as 1, because reading
        // adds one.
        sim::SimItem i;
        i.name = cp1251(name);
        i.price = "1.50";
        i.stockQty = "10.000";
        i.unit = unit;
        return i;
    }
    TRecordTable& table() { return items->fdmt_Articles(); }
    // Gives the numbers in row order, so comparing the list checks the order of the rows as well
    // as their presence.
    QList<int> plus()
    {
        QList<int> p;
        for (int r = 0; r < table().rowCount(); ++r)
            p << table().value(r, QStringLiteral("PLU")).toInt();
        return p;
    }
    // Rows typed into the grid.
    void addRow(int plu, const QString& name, const QString& unit = QStringLiteral("1"))
    {
        TRecordTable::Record r = table().newRecord();
        table().setText(r, QStringLiteral("PLU"), QString::number(plu));
        table().setText(r, QStringLiteral("VAT"), QStringLiteral("2"));
        table().setText(r, QStringLiteral("Name"), name);
        // Price and quantity are typed short; the requests carry them as 1.50 and 10.000, so the
        // tests also cover the formatting.
        table().setText(r, QStringLiteral("Price"), QStringLiteral("1.5"));
        table().setText(r, QStringLiteral("StockQty"), QStringLiteral("10"));
        table().setText(r, QStringLiteral("Barcode1"), QStringLiteral("3800001"));
        table().setText(r, QStringLiteral("mUnit"), unit);
        // setText fills the local record; the table gets the row here.
        table().append(r);
    }

    // Members are destroyed in reverse order, so items goes before the device and the work object
    // it was built on.
    TLongWork work;
    std::unique_ptr<TKB32Device> device;
    std::unique_ptr<TKB32Items> items;
};

TEST_F(Items, ReadingAllReadsEveryNumberFromTheFirstToTheLastItem)
{
    // Numbers 4 and 6 are left free, so that the read meets gaps between its first and last item.
    side->setItem(3, item(QStringLiteral("Хляб"), "2"));
    side->setItem(5, item(QStringLiteral("Мляко")));
    side->setItem(7, item(QStringLiteral("Сирене")));
    items->readAll();
    // The f request finds 3 and the l request finds 7; then each number from 3 to 7 is asked, the
    // free ones included.
    const QList<QByteArray> expected{"f\t1\t", "l\t99999\t", "R\t3\t", "R\t4\t", "R\t5\t", "R\t6\t", "R\t7\t"};
    EXPECT_EQ(sent(107), expected);
    EXPECT_EQ(plus(), (QList<int>{3, 5, 7}));
    EXPECT_EQ(table().text(0, QStringLiteral("Name")), QStringLiteral("Хляб"));
    EXPECT_EQ(table().text(0, QStringLiteral("mUnit")), QStringLiteral("3")); // the device's 2, plus one
    EXPECT_EQ(table().text(0, QStringLiteral("Price")), QStringLiteral("1.50"));
    EXPECT_EQ(table().text(0, QStringLiteral("StockQty")), QStringLiteral("10.000"));
    // The free numbers fail silently: no box, the status bar left empty.
    EXPECT_TRUE(messages.alerts.isEmpty());
    EXPECT_EQ(messages.lastStatus(), QString());
    // Progress counts the numbers asked, 7 - 3 + 1 = 5, and not the three rows found.
    EXPECT_EQ(work.done(), 5);
    EXPECT_EQ(work.total(), 5);
}

TEST_F(Items, ReadingAllStopsWhenTheDeviceReportsNoFirstItem)
{
    side->setItem(3, item(QStringLiteral("Хляб")));
    side->setFirstItemFails(true);
    items->readAll();
    // Item 3 is on the device, so the empty grid comes from the failed first-item request alone:
    // neither the l request nor a read follows it.
    EXPECT_EQ(sent(107), QList<QByteArray>{"f\t1\t"});
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(Items, AStopDuringAReadKeepsTheRowsReadSoFar)
{
    for (int plu = 1; plu <= 20; ++plu)
        side->setItem(plu, item(QStringLiteral("Артикул %1").arg(plu)));
    int exchanges = 0;
    // The stop is asked for in the fourth status update. The item in hand still becomes a row, and
    // number 5 is not requested.
    messages.onStatus = [&] {
        if (++exchanges == 4)
            work.requestStop();
    };
    items->ReadItems_inRange(1, 20);
    EXPECT_EQ(plus(), (QList<int>{1, 2, 3, 4}));
    // Four requests for four rows: with the range given, no f or l request goes out first.
    EXPECT_EQ(sent(107).size(), 4);
    EXPECT_FALSE(work.running());
}

TEST_F(Items, AnAnswerWithoutTheUnitEndsTheReadWithTheExceptionReport)
{
    side->setItem(1, item(QStringLiteral("Хляб")));
    // The empty unit cannot be read as a number. Item 3 after it is good, so its absence from the
    // grid shows that the read ended and did not skip one item.
    side->setItem(2, item(QStringLiteral("Мляко"), ""));
    side->setItem(3, item(QStringLiteral("Сирене")));
    items->ReadItems_inRange(1, 3);
    EXPECT_EQ(plus(), QList<int>{1});
    ASSERT_EQ(messages.plain.size(), 1);
    // readItem's exception is wrapped by ReadItems_inRange, so the outer method comes first in the
    // text. The report lands in messages.plain, not in the alerts.
    EXPECT_TRUE(messages.plain.first().startsWith(
        QStringLiteral("Exception in method \"ReadItems_inRange\":Exception in method \"readItem\":")))
        << messages.plain.first().toStdString();
}

// An answer short of the fields its row writes reads nothing of the item: the read ends
// there with the exception report, and no row with empty values is left to be written.
TEST_F(Items, AnAnswerShortOfTheWrittenFieldsEndsTheReadAndLeavesNoRow)
{
    for (int plu = 1; plu <= 3; ++plu)
        side->setItem(plu, item(QStringLiteral("Артикул %1").arg(plu)));
    // The simulator still answers everything itself; the answer for number 2 alone is cut.
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        const std::optional<QByteArray> whole = side->answer(cmd, data);
        if (cmd != 107 || data != "R\t2\t" || !whole)
            return whole;
        // join puts no tab after the last piece, so it is added back; otherwise the answer would
        // also differ in how its last field ends.
        return whole->split('\t').mid(0, 4).join('\t') + '\t'; // the result code and three fields
    });
    items->ReadItems_inRange(1, 3);
    EXPECT_EQ(plus(), QList<int>{1});
    ASSERT_EQ(messages.plain.size(), 1);
    // The 3 leaves out the result code. The number of fields expected is not checked here.
    EXPECT_TRUE(messages.plain.first().contains(QStringLiteral("\"readItem\":ПЛУ 2: полетата са 3 вместо ")))
        << messages.plain.first().toStdString();
}

TEST_F(Items, WritesTheRowWithOrWithoutItsUnitAndReadsItBack)
{
    addRow(5, QStringLiteral("Кафе „Арабика“"), QStringLiteral("1"));
    addRow(6, QStringLiteral("Чай"), QString());
    items->SaveAllInGrid();
    // Unit 1 in the grid goes out as 0. With an empty unit the last field is left out altogether,
    // so the second request ends after the name.
    const QList<QByteArray> expected{
        "P\t5\t2\t0\t1\t0\t1.50\t\t10.000\t3800001\t\t\t\t" + cp1251(QStringLiteral("Кафе „Арабика“")) + "\t0\t",
        "P\t6\t2\t0\t1\t0\t1.50\t\t10.000\t3800001\t\t\t\t" + cp1251(QStringLiteral("Чай")) + "\t",
    };
    EXPECT_EQ(sent(107), expected);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Данните записани успешно")});
    // Emptied so that the name and unit checked below can come from nowhere but the device.
    table().clear();
    items->ReadItems_inRange(5, 5);
    ASSERT_EQ(plus(), QList<int>{5});
    EXPECT_EQ(table().text(0, QStringLiteral("Name")), QStringLiteral("Кафе „Арабика“"));
    EXPECT_EQ(table().text(0, QStringLiteral("mUnit")), QStringLiteral("1"));
}

TEST_F(Items, ATextThatWouldShiftTheFieldsIsRefusedNamingTheFieldAndTheItem)
{
    addRow(5, QStringLiteral("Кафе"));
    // The grid itself refuses a TAB typed into a name.
    TRecordTable::Record r = table().record(0);
    EXPECT_THROW(table().setText(r, QStringLiteral("Name"), QStringLiteral("a\tb")), TRecordError);
    // A control character that reached a row some other way is refused before sending.
    r = table().record(0);
    // Assigning by index goes round the check in setText, and replaceRecord takes the row as it
    // is; the check before sending is then the one left to catch it.
    r[size_t(table().fieldIndex(QStringLiteral("Barcode2")))] = QStringLiteral("12\n34");
    table().replaceRecord(0, r);
    items->SaveAllInGrid();
    EXPECT_TRUE(sent(107).isEmpty());
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("ПЛУ 5")));
    // The alert names the column by its Bulgarian caption, not by its field name Barcode2.
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("\"Баркод 2\"")));
    EXPECT_TRUE(messages.infos.isEmpty()); // no success text
}

TEST_F(Items, WritingARangeWhoseBoundsAreNoRowsWritesFromTheFirstToTheLastRow)
{
    for (int plu : {1, 4, 6, 9})
        addRow(plu, QStringLiteral("А%1").arg(plu));
    // Neither 3 nor 7 is a row, so the bounds fall back to the ends of the grid and 1 and 9 are
    // written too. The range delete, by contrast, keeps to the typed numbers.
    items->SaveInRange(3, 7);
    ASSERT_EQ(sent(107).size(), 4);
    EXPECT_TRUE(sent(107).at(0).startsWith("P\t1\t"));
    EXPECT_TRUE(sent(107).at(3).startsWith("P\t9\t"));
    simulator.clearRequests();
    // Both bounds are rows now, so just 4 and 6 go out.
    items->SaveInRange(4, 6);
    ASSERT_EQ(sent(107).size(), 2);
    EXPECT_TRUE(sent(107).at(1).startsWith("P\t6\t"));
}

TEST_F(Items, AStopWhileTheSelectedRowsAreWrittenStopsAfterTheCurrentRow)
{
    for (int plu : {1, 2, 3, 4})
        addRow(plu, QStringLiteral("А"));
    messages.onStatus = [&] { work.requestStop(); };
    // Row 3 holds PLU 4 and goes first; the stop comes with its status update, so rows 1 and 0 are
    // not sent.
    items->SaveSelected_inGrid({3, 1, 0});
    ASSERT_EQ(sent(107).size(), 1);
    EXPECT_TRUE(sent(107).first().startsWith("P\t4\t"));
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(Items, TheRangeDeleteDeletesTheTypedRangeOnly)
{
    // The device and the grid hold different numbers: 3 and 7 are on the device but have no row.
    for (int plu : {1, 3, 4, 7, 8, 9})
        side->setItem(plu, item(QStringLiteral("А")));
    for (int plu : {1, 4, 9})
        addRow(plu, QStringLiteral("А"));
    items->DelInRange(7, 3); // neither bound is a row; typed backwards
    // The bounds are put in order before sending, and one request covers the whole range.
    EXPECT_EQ(sent(107), QList<QByteArray>{"D\t3\t7\t"});
    // Of the rows, just 4 lies within 3 to 7, while the device loses 3, 4 and 7.
    EXPECT_EQ(plus(), (QList<int>{1, 9}));
    QList<int> left;
    for (const auto& [plu, i] : side->items())
        left << plu;
    EXPECT_EQ(left, (QList<int>{1, 8, 9}));
    EXPECT_EQ(messages.infos, QStringList{TKB32Items::kDeletedText});
}

TEST_F(Items, DeletingOneSelectedAndAll)
{
    for (int plu : {2, 5, 8})
        side->setItem(plu, item(QStringLiteral("А")));
    for (int plu : {2, 5, 8})
        addRow(plu, QStringLiteral("А"));
    items->DelSelectedInGrid({2, 0});
    // One request for each selected row, in the order of the indexes passed: row 2 is PLU 8, row 0
    // is PLU 2.
    EXPECT_EQ(sent(107), (QList<QByteArray>{"D\t8\t\t", "D\t2\t\t"}));
    EXPECT_EQ(plus(), QList<int>{5});
    // A failed delete (no such item) stops without the closing text.
    messages.clear();
    side->setItem(7, item(QStringLiteral("Б")));
    addRow(7, QStringLiteral("Б"));
    addRow(99, QStringLiteral("Б"));
    // The grid is now 5, 7, 99, so these indexes mean 7 and 99, and 99 is not on the device.
    items->DelSelectedInGrid({1, 2});
    // The row of 7 is gone although the operation failed as a whole: a delete already made is not
    // taken back.
    EXPECT_EQ(plus(), (QList<int>{5, 99}));
    EXPECT_TRUE(messages.infos.isEmpty());
    simulator.clearRequests();
    items->DelAll();
    EXPECT_EQ(sent(107), QList<QByteArray>{"D\tA\t\t"});
    // The row of 99 goes as well, though the device had no such item.
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(side->items().empty());
}

TEST_F(Items, AQuantityChangeSendsThreeDecimalsAndAddsTwoInTheGrid)
{
    side->setItem(5, item(QStringLiteral("А")));
    addRow(5, QStringLiteral("А"));
    struct Case {
        double q;
        QByteArray sent;
        const char* grid;
    };
    // The cases build on each other: 10.000 - 2.5 gives 7.500, then 1.256 is rounded to 1.26 for
    // the grid, giving 8.760.
    for (const Case& c : {Case{-2.5, "A\t5\t-2.500\t", "7.500"}, Case{1.256, "A\t5\t1.256\t", "8.760"}}) {
        simulator.clearRequests();
        ASSERT_TRUE(items->changeQuantity(0, c.q));
        EXPECT_EQ(sent(107), QList<QByteArray>{c.sent});
        EXPECT_EQ(table().text(0, QStringLiteral("StockQty")), QLatin1String(c.grid));
    }
    // The device added the full 1.256 to 7.500, so it holds 8.756 where the grid shows 8.760.
    EXPECT_EQ(side->items().at(5).stockQty, QByteArray("8.756"));
    // A failed change leaves the grid alone.
    addRow(6, QStringLiteral("Б"));
    // PLU 6 has a row but no item on the device, so the change is refused there.
    EXPECT_FALSE(items->changeQuantity(1, 3));
    EXPECT_EQ(table().text(1, QStringLiteral("StockQty")), QStringLiteral("10.000"));
}

} // namespace
} // namespace kb32test

namespace kb32test {
namespace {

// A device that falls silent in the middle of a read: the numbers after it are not
// asked one by one in vain; the read ends with an alert naming where it stopped.
TEST_F(Items, ADeviceFallingSilentEndsTheReadWithAnAlert)
{
    for (int plu = 1; plu <= 20; ++plu)
        side->setItem(plu, item(QStringLiteral("Артикул %1").arg(plu)));
    int exchanges = 0;
    // The silence starts with the third status update: numbers 1 to 3 are answered and number 4 is
    // the first to get nothing.
    messages.onStatus = [&] {
        if (++exchanges == 3)
            simulator.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}});
    };
    items->ReadItems_inRange(1, 20);
    simulator.clearFaults();
    EXPECT_EQ(plus(), (QList<int>{1, 2, 3}));
    const QList<QByteArray> requests = sent(107); // number 4 (and the core's one repeat of it) is the last
    // Three answered requests, number 4 and its one repeat make at most five.
    EXPECT_LE(requests.size(), 5);
    EXPECT_EQ(requests.last(), QByteArray("R\t4\t"));
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("ПЛУ 4"))) << messages.alerts.first().toStdString();
    EXPECT_FALSE(work.running());
}

// An item answer the tool cannot take says what failed and where, in Bulgarian, and
// adds no row.
TEST_F(Items, AGarbledItemAnswerIsReportedWithItsNumberAndAddsNoRow)
{
    // Held as UTF-8 here and turned into cp1251 by the handler, the encoding the other item names
    // are sent in.
    const QByteArray good = "0\t2\t1\t1\t1\t0\t1.50\t0\t0\t0\t\t\t\t\tИме\t0\t";
    struct Case {
        const char* what;
        QByteArray answer;
    };
    // The NUL case passes its length of 4, because a QByteArray built from the bare literal would
    // end at the NUL.
    const Case cases[] = {
        {"too few fields", "0\t1\t1\t"},
        {"a number that is none", "0\t1\tА\t1\t1\t0\t1.50\t0\t0\t0\t\t\t\t\tX\t0\t"},
        {"twenty digits", "0\t1\t1\t1\t1\t0\t12345678901234567890\t0\t0\t0\t\t\t\t\tX\t0\t"},
        {"NUL", QByteArray("0\t\0\t", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        simulator.setHandler([&](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
            if (cmd != 107)
                return std::nullopt;
            // Number 2 gets a good answer, so an empty grid also shows that the read did not go on
            // past number 1.
            return data.startsWith("R\t1\t") ? c.answer : kb32test::cp1251(QString::fromUtf8(good));
        });
        items->ReadItems_inRange(1, 2);
        // A case may report through either list; together they must hold exactly one text.
        const QStringList shown = messages.alerts + messages.plain;
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.first().contains(QStringLiteral("ПЛУ 1:"))) << shown.first().toStdString();
        // The English wording of a failed number conversion must not reach the user.
        EXPECT_FALSE(shown.first().contains(QStringLiteral("not a valid"))) << shown.first().toStdString();
        EXPECT_EQ(items->fdmt_Articles().rowCount(), 0);
    }
}

// Every row of a write is checked before the first goes: a name that may not go out in
// the last row sends nothing, for all rows, a range and the selected ones.
TEST_F(Items, ARefusedNameInTheLastRowSendsNoRow)
{
    // The smiley has no code in cp1251, so this name cannot be sent; the two rows before it can.
    for (int plu = 1; plu <= 3; ++plu)
        addRow(plu, plu == 3 ? QStringLiteral("усмивка ☺") : QStringLiteral("Кафе %1").arg(plu));
    // The three ways of writing cover the same rows. The requests need no clearing between them,
    // as none may ever have been sent.
    const std::function<void()> writes[] = {
        [&] { items->SaveAllInGrid(); },
        [&] { items->SaveInRange(1, 3); },
        [&] { items->SaveSelected_inGrid({0, 1, 2}); },
    };
    for (const auto& write : writes) {
        messages.clear();
        write();
        EXPECT_TRUE(sent(107).isEmpty());
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.first().startsWith(QStringLiteral("ПЛУ 3: "))) << messages.alerts.first().toStdString();
        EXPECT_TRUE(messages.infos.isEmpty());
    }
}

} // namespace
} // namespace kb32test
