// Operators, payments, departments, keys, stock groups, corrections and currency.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"

using namespace ka21test;

namespace {

class ListsPages : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
    QString row(int table, int r) { return rowText(table, r); }
};

} // namespace

TEST_F(ListsPages, OperatorsAreReadUntilTheFirstMissingRow)
{
    std::vector<TKA21_Operator> ops;
    ASSERT_TRUE(TKA21_Lists(*x).readOperator(ops));
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(sentText(255).first(), QStringLiteral("„2;1;"));
    EXPECT_EQ(sentText(255).last(), QStringLiteral("„2;6;"));
    EXPECT_EQ(sentBytes(112).first(), QByteArray("1"));
    EXPECT_EQ(ops[1].Name, QStringLiteral("Мария"));
    EXPECT_EQ(ops[1].OldPass, QStringLiteral("2222"));
    EXPECT_EQ(ops[1].NewPass, QStringLiteral("2222"));
    EXPECT_EQ(ops[1].cnt_Sales, QStringLiteral("20"));
}

TEST_F(ListsPages, OperatorPasswordsNeverShowInTheTraffic)
{
    QStringList shown;
    const auto record = [&](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                            const QString&, const QString& text, const QString&, const QString&) { shown << text; };
    dm->fCore().OnSendCommand = record;
    dm->fCore().OnReceiveAnswer = record;
    dm->fCore().TrafficWatched = nullptr; // these handlers look at every exchange
    std::vector<TKA21_Operator> ops;
    ASSERT_TRUE(TKA21_Lists(*x).readOperator(ops));
    ops[0].NewPass = QStringLiteral("9876");
    ASSERT_TRUE(TKA21_Lists(*x).btnSaveOperClick(ops));
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& t : shown) {
        EXPECT_FALSE(t.contains(QStringLiteral("1111"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("9876"))) << t.toStdString();
    }
    // The delimiter list is back as it was.
    EXPECT_EQ(dm->fCore().delimitersList, QStringList({QStringLiteral(",")}));
}

// After a change the device accepted, the new password is the one it knows: a second
// change presents it as the old one.
TEST_F(ListsPages, ASecondPasswordChangePresentsTheNewPasswordAsTheOldOne)
{
    TKA21_Lists page(*x);
    std::vector<TKA21_Operator> ops;
    ASSERT_TRUE(page.readOperator(ops));
    ops.resize(1);
    ops[0].NewPass = QStringLiteral("4321");
    ASSERT_TRUE(page.btnSaveOperClick(ops));
    ops[0].NewPass = QStringLiteral("5678");
    ASSERT_TRUE(page.btnSaveOperClick(ops));
    EXPECT_EQ(sentBytes(101), QByteArrayList({"1,1111,4321", "1,4321,5678"}));
    EXPECT_EQ(sentText(102), QStringList({QStringLiteral("1,4321,Иван"), QStringLiteral("1,5678,Иван")}));
    EXPECT_EQ(row(2, 1), QStringLiteral("Иван;5678;"));
}

TEST_F(ListsPages, PaymentsNewerReadKindsFromTable21AndWriteThemBack)
{
    TKA21_Lists page(*x);
    std::vector<TKA21_Payment> pays;
    ASSERT_TRUE(page.readPaymentsNew(pays));
    ASSERT_EQ(pays.size(), 6u);
    EXPECT_EQ(sentText(255).first(), QStringLiteral("„21;1;"));
    // Table 21 "7;1;5;0;0;0;0;0;0;1;7;0;0;0;...": kinds 1, 7, 0, 0, 0 for payments 2..6.
    EXPECT_EQ(pays[0].NAPfields, 0);
    EXPECT_EQ(pays[1].NAPfields, 1);
    EXPECT_EQ(pays[2].NAPfields, 7);
    EXPECT_FALSE(pays[1].EnabledChange);

    simulator.clearRequests();
    pays[0].Text = QStringLiteral("НЕ СЕ ПИШЕ");
    pays[3].NAPfields = TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(QStringLiteral("10 - Резервирано"));
    pays[4].Enabled = false;
    ASSERT_TRUE(page.btnSavePaymentClick(pays));
    // table 21 read before the first payment is written
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 7);
    EXPECT_EQ(sent[0], QStringLiteral("„21;1;"));
    EXPECT_EQ(sent[1], QStringLiteral("†3;2;ЧЕК;0;1;"));
    EXPECT_EQ(sent[4], QStringLiteral("†3;5;КРЕДИТ;1;1;"));
    EXPECT_EQ(sent[6], QStringLiteral("†21;1;7;1;5;0;0;0;0;0;1;7;10;0;0;1;2;3;4;5;6;"));
    EXPECT_EQ(row(3, 1), QStringLiteral("В БРОЙ;0;0;"));
}

TEST_F(ListsPages, APaymentsGridWithARowMissingKeepsThatPaymentAndItsKind)
{
    TKA21_Lists page(*x);
    std::vector<TKA21_Payment> pays;
    ASSERT_TRUE(page.readPaymentsNew(pays));
    pays.erase(pays.begin() + 2); // payment 3
    simulator.clearRequests();
    ASSERT_TRUE(page.btnSavePaymentClick(pays));
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[0], QStringLiteral("„21;1;"));
    EXPECT_EQ(sent[2], QStringLiteral("†3;4;КАРТА;0;1;"));
    EXPECT_EQ(sent[5], QStringLiteral("†21;1;7;1;5;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;"));
}

TEST_F(ListsPages, NapKindFromText)
{
    EXPECT_EQ(TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(QStringLiteral("7 - Сума по кредитни/дебитни карти")), 7);
    EXPECT_EQ(TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(QStringLiteral("x")), 0);
    EXPECT_EQ(TKA21_Lists::napFieldTexts().size(), 11);
}

TEST_F(ListsPages, PaymentsOlderWriteNamesOfPayments2To6)
{
    x->NewDevice = false;
    TKA21_Lists page(*x);
    std::vector<TKA21_Payment> pays;
    ASSERT_TRUE(page.readPayments(pays));
    simulator.clearRequests();
    pays[5].Text = QStringLiteral("НОВО");
    ASSERT_TRUE(page.btnSavePaymentClick(pays));
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent[0], QStringLiteral("†3;2;ЧЕК;"));
    EXPECT_EQ(sent[4], QStringLiteral("†3;6;НОВО;"));
}

TEST_F(ListsPages, DepartmentsPricesInHundredths)
{
    TKA21_Lists page(*x);
    std::vector<TKA21_Department> deps;
    ASSERT_TRUE(page.readDepartment(deps));
    ASSERT_EQ(deps.size(), 9u);
    EXPECT_EQ(deps[0].Text, QStringLiteral("Отдел 1"));
    EXPECT_DOUBLE_EQ(deps[0].Price, 1.5);
    deps.resize(4);
    deps[0].Price = 12.50;
    deps[1].Price = 0.999;
    deps[2].Price = 0.29;
    simulator.clearRequests();
    ASSERT_TRUE(page.btnSetDeptClick(deps));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("†8;1;Отдел 1;2;1250;0.00;"),
                                          QStringLiteral("†8;2;Отдел 2;1;99;0.00;"),
                                          QStringLiteral("†8;3;Отдел 3;2;29;0.00;"),
                                          QStringLiteral("†8;4;Отдел 4;1;450;0.00;")}));
}

TEST_F(ListsPages, ARefusedKeyIsLeftOutAndTheOthersShown)
{
    data->tables().forceAnswer(sim::SimTableSide::kRead, 12, 3, "E2");
    std::vector<TKA21_Key> keys;
    ASSERT_TRUE(TKA21_Lists(*x).readKeys(keys));
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_EQ(keys[2].key, 4);
    simulator.clearRequests();
    keys.resize(1);
    keys[0].item = QStringLiteral("555");
    ASSERT_TRUE(TKA21_Lists(*x).btnSaveDkeysClick(keys));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("†12;1;555;")}));
}

TEST_F(ListsPages, StockGroupsWriteWithoutAMessage)
{
    std::vector<TKA21_StockGroup> groups;
    ASSERT_TRUE(TKA21_Lists(*x).readStockGrps(groups));
    ASSERT_EQ(groups.size(), 9u);
    groups.resize(2);
    groups[1].Name = QStringLiteral("Напитки");
    simulator.clearRequests();
    ASSERT_TRUE(TKA21_Lists(*x).btnSaveStockClick(groups));
    EXPECT_EQ(sentText(255),
              QStringList({QStringLiteral("†13;1;Група 1;0.00;"), QStringLiteral("†13;2;Напитки;0.00;")}));
    EXPECT_TRUE(messages.said.isEmpty());
}

// A refused field in the last row of a grid's write sends none of its rows.
TEST_F(ListsPages, ARefusedFieldInTheLastRowSendsNothing)
{
    TKA21_Lists page(*x);
    std::vector<TKA21_StockGroup> groups{{1, QStringLiteral("Група 1")}, {2, QStringLiteral("Плодове;зеленчуци")}};
    std::vector<TKA21_Department> departments(2);
    departments[0].Text = QStringLiteral("Отдел 1");
    departments[1].Text = QStringLiteral("Отдел ☺");
    std::vector<TKA21_Key> keys{{1, QStringLiteral("5")}, {2, QStringLiteral("6;7")}};
    simulator.clearRequests();
    EXPECT_FALSE(page.btnSaveStockClick(groups));
    EXPECT_FALSE(page.btnSetDeptClick(departments));
    EXPECT_FALSE(page.btnSaveDkeysClick(keys));
    EXPECT_TRUE(sentText(255).isEmpty());
    EXPECT_EQ(messages.said.filter(QStringLiteral("alert: ")),
              (QStringList{QStringLiteral("alert: Полето \"Наименование (група 2)\" не може да съдържа знака \";\""),
                           QStringLiteral("alert: Полето \"Име (департамент 2)\" съдържа знак, който устройството не може да изпише: \"☺\""),
                           QStringLiteral("alert: Полето \"Код на артикул (клавиш 2)\" не може да съдържа знака \";\"")}));
}

// A department or key grid left empty (its read failed) sends nothing and does not
// claim the data written.
TEST_F(ListsPages, AnEmptyDepartmentOrKeyGridWritesNothingAndSaysSo)
{
    TKA21_Lists page(*x);
    simulator.clearRequests();
    EXPECT_FALSE(page.btnSetDeptClick({}));
    EXPECT_FALSE(page.btnSaveDkeysClick({}));
    EXPECT_TRUE(sentText(255).isEmpty());
    EXPECT_EQ(messages.said, QStringList(2, QStringLiteral("info: Таблицата е празна: нищо не е записано.")));
}

TEST_F(ListsPages, CorrectionsAndCurrency)
{
    TKA21_Lists page(*x);
    TKA21_Corrections c;
    ASSERT_TRUE(page.readCorrections(c));
    EXPECT_FALSE(c.chbxSurchEnabled);
    EXPECT_EQ(c.ledSurchargeValue, QStringLiteral("5.00"));
    EXPECT_TRUE(c.chbxDiscEnabled);
    c.ledDiscountValue = QStringLiteral("2.5");
    simulator.clearRequests();
    ASSERT_TRUE(page.btnSaveCorrectionsClick(c));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("†4;1;0;5.00;"), QStringLiteral("†4;2;1;2.50;")}));

    TKA21_Currency cur;
    ASSERT_TRUE(page.readCurrency(cur));
    EXPECT_EQ(cur.ledForeignCurrency, QStringLiteral("EUR"));
    cur.ledExchangeRate = QStringLiteral("2");
    simulator.clearRequests();
    ASSERT_TRUE(page.btnSetCurrencyClick(cur));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("†9;1;ЛВ;EUR;2.00000;")}));
}
