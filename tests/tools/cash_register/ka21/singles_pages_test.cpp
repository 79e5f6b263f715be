// Invoice range, date-check interval and warning time, EIK and MOL.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"

using namespace ka21test;

namespace {

// Exercises TKA21_Singles, a page of small independent reads and writes. Invoice numbers travel by
// command 66, the identifier and its name by 98 and the MOL by 140, while the check interval and
// the warning time are two fields of one row of table 21, reached by command 255. Input that is
// refused must leave the request log empty, and texts are trimmed before they are sent.
class SinglesPages : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

} // namespace

TEST_F(SinglesPages, InvoiceRangeReadAndWrite)
{
    TKA21_Singles page(*x);
    TKA21_InvoiceValues v;
    ASSERT_TRUE(page.readInvoice(v));
    EXPECT_EQ(sentBytes(66), QByteArrayList({QByteArray()}));
    EXPECT_EQ(v.ledInvoiceCurrent, QStringLiteral("17"));
    v.ledInvoiceStart = QStringLiteral(" 500 ");
    v.ledInvoiceEnd = QStringLiteral("100");
    simulator.clearRequests();
    ASSERT_TRUE(page.btnSaveInvRangeClick(v)); // an end below the start is the device's business
    EXPECT_EQ(sentBytes(66), QByteArrayList({"500,100"}));
    // The trimmed text is also put back into the caller's struct, which then holds exactly what
    // was sent.
    EXPECT_EQ(v.ledInvoiceStart, QStringLiteral("500"));
}

TEST_F(SinglesPages, InvoiceNumbersAreValidatedFirst)
{
    struct Case {
        const char* start;
        const char* end;
        const char16_t* alert;
    };
    // Three rows pair a bad start with a good end and the last a good start with an empty end, so
    // the alert shows which field was refused. Zero and negative numbers are refused just like
    // text.
    const Case cases[] = {
        {"0", "5", u"alert: Моля въведете правилна стойност за начален номер"},
        {"-5", "5", u"alert: Моля въведете правилна стойност за начален номер"},
        {"abc", "5", u"alert: Моля въведете правилна стойност за начален номер"},
        {"1", "", u"alert: Моля въведете правилна стойност за краен номер"},
    };
    for (const Case& c : cases) {
        messages.said.clear();
        TKA21_InvoiceValues v;
        v.ledInvoiceStart = QString::fromLatin1(c.start);
        v.ledInvoiceEnd = QString::fromLatin1(c.end);
        EXPECT_FALSE(TKA21_Singles(*x).btnSaveInvRangeClick(v));
        EXPECT_EQ(messages.said, QStringList({QString::fromUtf16(c.alert)}));
    }
    EXPECT_TRUE(simulator.requests().empty());
}

TEST_F(SinglesPages, IntervalReadTicksTheSwitchForZero)
{
    // Field 1 is the number of days and field 3 the warning time: here 0 ticks the switch and 5
    // chooses item 5.
    data->tables().setRow(21, 1, "0;1;5;0;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;");
    TKA21_IntervalValues v;
    ASSERT_TRUE(TKA21_Singles(*x).readIntervalDate(v));
    EXPECT_EQ(v.ledIntervalDays, QStringLiteral("0"));
    EXPECT_TRUE(v.chbxDisableIntervalDate);
    ASSERT_TRUE(TKA21_Singles(*x).read_WarningTime(v));
    EXPECT_EQ(v.cbx_WarningTime, 5);
    // The item's index is the hour itself, with no offset: index 5 reads "05", and 23 items make
    // the indices 0 to 22.
    EXPECT_EQ(TKA21_Singles::warningTimeItems().value(5), QStringLiteral("05 часа"));
    EXPECT_EQ(TKA21_Singles::warningTimeItems().size(), 23);
    // A later read of a device that checks again unticks the switch: else the next
    // write would send "0" and switch the check off.
    data->tables().setRow(21, 1, "7;1;5;0;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;");
    ASSERT_TRUE(TKA21_Singles(*x).readIntervalDate(v));
    EXPECT_EQ(v.ledIntervalDays, QStringLiteral("7"));
    EXPECT_FALSE(v.chbxDisableIntervalDate);
}

// Table 21 also holds the payments' tax-agency kinds: both writes read the row first
// and change only their own field.
TEST_F(SinglesPages, IntervalAndWarningWritesKeepTheOtherFieldsOfTable21)
{
    TKA21_Singles page(*x);
    TKA21_IntervalValues v;
    v.ledIntervalDays = QStringLiteral("30");
    ASSERT_TRUE(page.btnSaveIntervalClick(v));
    // The row is read first, then sent back whole with field 1 replaced by 30.
    EXPECT_EQ(sentText(255),
              QStringList({QStringLiteral("„21;1;"), QStringLiteral("†21;1;30;1;5;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;")}));
    simulator.clearRequests();
    v.chbxDisableIntervalDate = true; // "0" whatever the days box holds
    ASSERT_TRUE(page.btnSaveIntervalClick(v));
    EXPECT_EQ(sentText(255).last(), QStringLiteral("†21;1;0;1;5;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;"));
    simulator.clearRequests();
    v.cbx_WarningTime = 0;
    ASSERT_TRUE(page.btn_Write_WarningTimeClick(v));
    // Field 1 is still 0 because the write before stored it in the register and this write reads
    // it back. Item 0 turns field 3 from 5 into 0.
    EXPECT_EQ(sentText(255).last(), QStringLiteral("†21;1;0;1;0;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;"));
    EXPECT_EQ(rowText(21, 1), QStringLiteral("0;1;0;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;"));
    // No item chosen: nothing is sent.
    simulator.clearRequests();
    v.cbx_WarningTime = -1;
    EXPECT_FALSE(page.btn_Write_WarningTimeClick(v));
    EXPECT_TRUE(simulator.requests().empty());
}

TEST_F(SinglesPages, AWarningFieldThatIsNoNumberClearsTheListWithAnAlert)
{
    data->tables().setRow(21, 1, "7;1;x;");
    TKA21_IntervalValues v;
    // Starts on a real item, so the -1 expected below proves that the failed read clears the
    // choice.
    v.cbx_WarningTime = 3;
    EXPECT_FALSE(TKA21_Singles(*x).read_WarningTime(v));
    EXPECT_EQ(v.cbx_WarningTime, -1);
    EXPECT_EQ(messages.said,
              QStringList({QStringLiteral("alert: Програмата не успява да прочете полето от фискалното устройство.")}));
}

TEST_F(SinglesPages, EikAndMol)
{
    TKA21_Singles page(*x);
    TKA21_EikValues e{QStringLiteral(" 123456789 "), QStringLiteral("Фирма ООД "), 0};
    ASSERT_TRUE(page.btnSetEIKClick(e, true));
    // Spaces around both texts are gone, while the one inside the name stays.
    EXPECT_EQ(sentText(98), QStringList({QStringLiteral("123456789,Фирма ООД")}));
    EXPECT_EQ(rowText(18, 1), QStringLiteral("123456789;Фирма ООД;"));
    // With false as the second argument the click sends nothing, so the count stays at the 1 of
    // the write above.
    EXPECT_FALSE(page.btnSetEIKClick(e, false));
    EXPECT_EQ(sentText(98).size(), 1);

    simulator.clearRequests();
    // An empty name is refused before anything is sent.
    EXPECT_FALSE(page.btnMOLClick(QString()));
    EXPECT_TRUE(simulator.requests().empty());
    ASSERT_TRUE(page.btnMOLClick(QStringLiteral("Иван Петров")));
    EXPECT_EQ(sentText(140), QStringList({QStringLiteral("^Иван Петров")}));
}

