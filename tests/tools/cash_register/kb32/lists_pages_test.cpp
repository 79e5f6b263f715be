// The operators, payments, departments, keys and stock-group pages of the X-series
// tool against the simulated device, byte for byte.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Lists.h"

#include <functional>

namespace kb32test {
namespace {

// Checks the list pages of TKB32Lists by reading a table into a vector of rows, editing the rows,
// saving them, and comparing the requests and the simulator's stored values. Most fields travel
// under command 255 as named variables with an index counted from 0; r() and w() build the
// expected read and write requests. Operators also use command 112 for their counters and 101 for
// a password change. A save reports success by its return value and an info text, and it may alter
// the rows passed to it. open() comes first in SetUp, as the page is built on the device.
class ListsPages : public KB32PagesTest {
protected:
    void SetUp() override
    {
        open();
        page = std::make_unique<TKB32Lists>(*device, controls());
    }
    std::unique_ptr<TKB32Lists> page;
};

TEST_F(ListsPages, OperatorsReadWithCountersAndPasswordsHiddenInTheTraffic)
{
    // The same eight counters answer for each operator. The blanks around 345.60 are there to show
    // that reading trims them.
    x->setAnswer(112, {"12", " 345.60 ", "1", "2.00", "0", "0.00", "3", "4.50"});
    TrafficRecorder traffic(dm->fCore());
    std::vector<TKB32OperatorRow> rows;
    ASSERT_TRUE(page->readOperator(rows));
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.at(29).Name, QStringLiteral("Оператор 30"));
    EXPECT_EQ(rows.at(29).OldPass, QStringLiteral("0030"));
    EXPECT_EQ(rows.at(29).NewPass, QStringLiteral("0030"));
    EXPECT_EQ(rows.at(0).counters[1], QStringLiteral("345.60"));
    const QList<QByteArray> requests = sent();
    // Thirty operators with three requests each: name, password, counters.
    ASSERT_EQ(requests.size(), 90);
    EXPECT_EQ(requests.at(0), r("OperName", 0));
    EXPECT_EQ(requests.at(1), r("OperPasw", 0));
    // The counters request numbers operators from 1, while the variables above use index 0 for the
    // same operator.
    EXPECT_EQ(requests.at(2), "1\t");
    // This is the password of operator 17, which was read from the device but must not show in the
    // recorded traffic.
    EXPECT_FALSE(traffic.all().contains(QStringLiteral("0017")));
}

TEST_F(ListsPages, OperatorsWrittenWithThePasswordChangeAndAnEmptiedNameClears)
{
    x->setAnswer(112, QList<QByteArray>(8, "0"));
    std::vector<TKB32OperatorRow> rows;
    ASSERT_TRUE(page->readOperator(rows));
    rows[0].NewPass = QStringLiteral("4321");
    rows[1].Name.clear();
    simulator.clearRequests();
    TrafficRecorder traffic(dm->fCore());
    ASSERT_TRUE(page->bbtnSaveOperClick(rows));
    EXPECT_EQ(sent(255).at(0), w("OperName", 0, QStringLiteral("Оператор 1")));
    // An emptied name goes out as one blank, and the device then holds that blank.
    EXPECT_EQ(sent(255).at(1), w("OperName", 1, QStringLiteral(" ")));
    EXPECT_EQ(value("OperName", 1), " ");
    // Command 101 takes the operator number from 1, then the old and the new password.
    EXPECT_EQ(sent(101).at(0), "1\t0001\t4321\t");
    EXPECT_EQ(value("OperPasw", 0), "4321");
    // The old password follows the change, so a later save of the same rows starts from what the
    // device now holds.
    EXPECT_EQ(rows[0].OldPass, QStringLiteral("4321"));
    EXPECT_FALSE(traffic.all().contains(QStringLiteral("4321")));
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});

    // A wrong old password: the name is written, the password not, OldPass kept.
    rows[2].OldPass = QStringLiteral("9999");
    // The device still has this operator's first password, so the old one typed above does not
    // match.
    rows[2].NewPass = QStringLiteral("5555");
    rows[2].Name = QStringLiteral("Нов");
    simulator.clearRequests();
    // The save returns false although the name was written: a failure does not undo the fields
    // already sent.
    EXPECT_FALSE(page->bbtnSaveOperClick(rows));
    EXPECT_EQ(value("OperName", 2), cp1251(QStringLiteral("Нов")));
    EXPECT_EQ(value("OperPasw", 2), "0003");
    EXPECT_EQ(rows[2].OldPass, QStringLiteral("9999"));
}

TEST_F(ListsPages, PaymentsReadZeroToFiveAndWriteOneToFive)
{
    std::vector<TKB32PaymentRow> rows;
    ASSERT_TRUE(page->readPayments(rows));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(2).Forbidden, true);
    EXPECT_EQ(rows.at(4).NAPfields, 7);
    // The grid holds the pick-list text; its leading number is what is stored and sent.
    rows[1].NAPfields = TKB32Lists::napFieldsOf(QStringLiteral("10 - Резервирано"));
    simulator.clearRequests();
    ASSERT_TRUE(page->bbtnSavePaymentClick(rows));
    const QList<QByteArray> writes = sent(255);
    // Five payments with three variables each; payment 0 is read but left out of the write.
    ASSERT_EQ(writes.size(), 15);
    EXPECT_EQ(writes.at(0), w("PayName", 1, QStringLiteral("ЧЕК")));
    EXPECT_EQ(writes.at(2), w("PYxx_Server", 1, QStringLiteral("10")));
    // The index is the second field of a write request, after the variable's name.
    for (const QByteArray& request : writes)
        EXPECT_NE(request.split('\t').at(1), "0") << request.constData(); // payment 0 never
    EXPECT_EQ(value("PYxx_Server", 1), "10");
}

TEST_F(ListsPages, ARefusedRevenueAgencyTypeIsReportedAndTheRestStillWritten)
{
    std::vector<TKB32PaymentRow> rows;
    ASSERT_TRUE(page->readPayments(rows));
    // Without the variable the device refuses this one field for each payment, while the name and
    // the remaining field still go through.
    side->removeVariable("PYxx_Server");
    simulator.clearRequests();
    EXPECT_FALSE(page->bbtnSavePaymentClick(rows));
    EXPECT_EQ(sent(255).size(), 15);
    EXPECT_TRUE(messages.infos.isEmpty());
    // The refusals of the five payments are gathered into a single alert that names the field.
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.at(0).contains(QStringLiteral("\"НАП полета\"")));
}

TEST_F(ListsPages, NapPickListEntriesGiveTheirNumber)
{
    // Eleven entries, for the numbers 0 to 10.
    EXPECT_EQ(TKB32Lists::napPickList().size(), 11);
    EXPECT_EQ(TKB32Lists::napFieldsOf(TKB32Lists::napPickList().at(7)), 7);
    EXPECT_EQ(TKB32Lists::napFieldsOf(TKB32Lists::napPickList().at(10)), 10);
    EXPECT_EQ(TKB32Lists::napFieldsOf(QStringLiteral("5")), 5);
    // A text without a leading number gives 0.
    EXPECT_EQ(TKB32Lists::napFieldsOf(QStringLiteral("В брой")), 0);
}

TEST_F(ListsPages, DepartmentsPricesInHundredthsTruncatedAndAnEmptyNameAsABlank)
{
    std::vector<TKB32DepartmentRow> rows;
    ASSERT_TRUE(page->readDepartment(rows));
    ASSERT_EQ(rows.size(), 99u);
    EXPECT_EQ(rows.at(0).Price, QStringLiteral("1.99"));
    EXPECT_EQ(rows.at(0).VAT, QStringLiteral("2"));
    // 12.345 is 1234.5 hundredths and must go out as 1234, not rounded up to 1235.
    rows[0].Price = QStringLiteral("12.345");
    // 1.15 * 100 in binary floating point is slightly below 115, so plain truncation of the
    // product would give 114; 115 is required.
    rows[1].Price = QStringLiteral("1.15");
    rows[2].Text.clear();
    simulator.clearRequests();
    ASSERT_TRUE(page->bbtnSetDeptClick(rows));
    // 99 departments with three writes each. The name comes first and the price second, so the
    // name of index 2 is request 2 * 3 = 6.
    EXPECT_EQ(sent(255).size(), 297);
    EXPECT_EQ(sent(255).at(1), w("Dept_price", 0, QStringLiteral("1234")));
    EXPECT_EQ(value("Dept_price", 1), "115");
    EXPECT_EQ(sent(255).at(6), w("Dept_name", 2, QStringLiteral(" ")));
}

TEST_F(ListsPages, KeysFollowTheModelsCountAndStockGroupsTheRowPosition)
{
    std::vector<TKB32KeyRow> keys;
    // A model without such keys is no failure: the read succeeds with no rows and sends nothing.
    ASSERT_TRUE(page->readKeys(0, keys));
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_TRUE(page->readKeys(36, keys));
    EXPECT_EQ(keys.size(), 36u);
    // The index runs from 0, so the last of 36 keys is 35.
    EXPECT_EQ(sent(255).last(), r("KAxx_PluCode", 35));
    keys[0].plu = QStringLiteral("777");
    simulator.clearRequests();
    ASSERT_TRUE(page->bbtnSaveDkeysClick(keys));
    EXPECT_EQ(sent(255).at(0), w("KAxx_PluCode", 0, QStringLiteral("777")));

    std::vector<TKB32StockRow> groups;
    ASSERT_TRUE(page->readStockGrps(groups));
    ASSERT_EQ(groups.size(), 99u);
    std::swap(groups[0], groups[1]); // sorted differently: still written by position
    // After the swap this is the row read as group 2; its emptied name goes to index 0, and the
    // name of group 1 goes to index 1.
    groups[0].Name.clear();
    simulator.clearRequests();
    ASSERT_TRUE(page->btnSaveStockClick(groups));
    EXPECT_EQ(sent(255).at(0), w("ItemGroups_name", 0, QStringLiteral(" ")));
    EXPECT_EQ(sent(255).at(1), w("ItemGroups_name", 1, QStringLiteral("Група 1")));
    EXPECT_EQ(value("ItemGroups_name", 0), " ");
    // An empty grid writes nothing and says so rather than claiming success.
    std::vector<TKB32StockRow> none;
    messages.clear();
    EXPECT_FALSE(page->btnSaveStockClick(none));
    EXPECT_TRUE(messages.infos.isEmpty());
}

// Every row of a grid is checked before the first goes out: a name longer than the
// device's field, in the last row too, sends nothing; an empty grid says so.
TEST_F(ListsPages, AGridWriteChecksEveryRowFirstAndAnEmptyGridWritesNothing)
{
    // Has to stay longer than the largest limit below plus one, 73, or left() would give a name
    // that fits.
    const QString tooLong = QStringLiteral("x").repeated(100);
    struct Case {
        const char* grid;
        int length;
        std::function<bool(int rows, int longRow)> write; // longRow from 0; -1: none
    };
    const auto names = [&](int rows, int longRow, int length) {
        QStringList n;
        // The chosen row gets a name exactly one character over the limit, so the check is tested
        // at its edge.
        for (int i = 0; i < rows; ++i)
            n << (i == longRow ? tooLong.left(length + 1) : QStringLiteral("Име %1").arg(i + 1));
        return n;
    };
    const Case cases[] = {
        {"operators", 30,
         [&](int rows, int longRow) {
             std::vector<TKB32OperatorRow> r;
             for (const QString& n : names(rows, longRow, 30))
                 r.push_back(TKB32OperatorRow{int(r.size()) + 1, n, QStringLiteral("1"), QStringLiteral("1"), {}});
             return page->bbtnSaveOperClick(r);
         }},
        {"payments", 16,
         [&](int rows, int longRow) {
             std::vector<TKB32PaymentRow> r;
             // Payments are numbered from 0, so the fifth row is payment 4; the alert still has to
             // call it row 5.
             for (const QString& n : names(rows, longRow, 16))
                 r.push_back(TKB32PaymentRow{int(r.size()), n, false, 0});
             return page->bbtnSavePaymentClick(r);
         }},
        {"departments", 72,
         [&](int rows, int longRow) {
             std::vector<TKB32DepartmentRow> r;
             for (const QString& n : names(rows, longRow, 72))
                 r.push_back(TKB32DepartmentRow{int(r.size()) + 1, n, QStringLiteral("1.00"), QStringLiteral("1")});
             return page->bbtnSetDeptClick(r);
         }},
        {"stock groups", 32,
         [&](int rows, int longRow) {
             std::vector<TKB32StockRow> r;
             for (const QString& n : names(rows, longRow, 32))
                 r.push_back(TKB32StockRow{int(r.size()) + 1, n});
             return page->btnSaveStockClick(r);
         }},
        {"keys", 0,
         [&](int rows, int) {
             // Keys have no name to overrun; the length of 0 in this case skips the first half of
             // the loop below.
             std::vector<TKB32KeyRow> r;
             for (int i = 0; i < rows; ++i)
                 r.push_back(TKB32KeyRow{i + 1, QString::number(i + 1)});
             return page->bbtnSaveDkeysClick(r);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        if (c.length > 0) {
            messages.clear();
            simulator.clearRequests();
            // Index 4 is row 5 in the alert. The four rows before it are valid, so an empty
            // request list shows that they were held back too.
            EXPECT_FALSE(c.write(5, 4)); // the last row is too long
            EXPECT_TRUE(sent().isEmpty());
            ASSERT_EQ(messages.alerts.size(), 1);
            EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("ред 5"))) << messages.alerts.first().toStdString();
            EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("най-много %1").arg(c.length)));
            EXPECT_TRUE(messages.infos.isEmpty());
        }
        // The refused write above left its alert behind, and the comparison below expects the
        // empty-grid text alone.
        messages.clear();
        simulator.clearRequests();
        EXPECT_FALSE(c.write(0, -1));
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(messages.alerts, QStringList{QStringLiteral("Таблицата е празна: нищо не е записано.")});
        EXPECT_TRUE(messages.infos.isEmpty());
    }
}

} // namespace
} // namespace kb32test
