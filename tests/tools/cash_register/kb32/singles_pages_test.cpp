// Corrections, currency, invoice range, identifier, seller name and the customer preset
// of the X-series tool against the simulated device, byte for byte.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Singles.h"

namespace kb32test {
namespace {

// Each test builds its own page on the rig's device, sends its requests to the simulator and reads
// back the logged bytes, so a change in field order, scaling or text encoding shows up as a byte
// difference.
class SinglesPages : public KB32PagesTest {
protected:
    void SetUp() override
    {
        open();
        page = std::make_unique<TKB32Singles>(*device, controls());
    }
    // As a member of the derived fixture it is destroyed before anything the base fixture holds.
    std::unique_ptr<TKB32Singles> page;
};

TEST_F(SinglesPages, CorrectionsShownShortAndWrittenInExactHundredths)
{
    TKB32CorrectionValues v;
    ASSERT_TRUE(page->readCorrections(v));
    EXPECT_FALSE(v.chbxSurchEnabled);
    EXPECT_TRUE(v.chbxDiscEnabled);
    EXPECT_EQ(v.ledSurchargeValue, QStringLiteral("2.5"));
    EXPECT_EQ(v.ledSurchargeSum, QStringLiteral("1.5"));
    EXPECT_EQ(v.ledDiscountValue, QStringLiteral("10"));
    EXPECT_EQ(sent(255).at(0), r("KeyNDB_forbidden"));
    // Digits past the second decimal are cut, not rounded: 2.539 goes out as 253, where rounding
    // would give 254.
    v.ledSurchargeSum = QStringLiteral("2.539");
    v.ledDiscountSum = QStringLiteral("0.53");
    simulator.clearRequests();
    ASSERT_TRUE(page->btnSaveCorrectionsClick(v));
    // The list comparison also fixes the order: both flags, then the surcharge pair, then the
    // discount pair. The flags carry the checkboxes as they stand, 0 for the unticked surcharge
    // and 1 for the ticked discount. Percentages are scaled like sums, so the 2.5 and 10 read
    // earlier return as 250 and 1000.
    EXPECT_EQ(sent(255), (QList<QByteArray>{"KeyNDB_forbidden\t0\t0\t", "KeyOTS_forbidden\t0\t1\t",
                                            "KeyNDB_value\t\t253\t", "KeyNDB_percentage\t\t250\t",
                                            "KeyOTS_value\t\t53\t", "KeyOTS_percentage\t\t1000\t"}));
    // Text that is no number makes the save return false with a single plain message naming the
    // method, so no exception reaches the caller.
    v.ledDiscountValue = QStringLiteral("abc");
    messages.clear();
    EXPECT_FALSE(page->btnSaveCorrectionsClick(v));
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_TRUE(messages.plain.at(0).startsWith(QStringLiteral("Exception in method \"btnSaveCorrectionsClick\":")));
}

TEST_F(SinglesPages, ExchangeRateRoundedToFiveDecimalsThenExact)
{
    struct Case {
        const char* typed;
        qint64 units;
    };
    // A unit is 0.00001, and a half in the sixth decimal rounds up: 1.955834 stays at 195583,
    // 1.955835 becomes 195584, and 0.000005 still gives 1 instead of vanishing.
    for (const Case c : {Case{"0.000005", 1}, Case{"0.0005", 50}, Case{"0.00123", 123}, Case{"1.95583", 195583},
                         Case{"1.955834", 195583}, Case{"1.955835", 195584}, Case{"2", 200000}})
        EXPECT_EQ(TKB32Singles::rateUnits(QString::fromLatin1(c.typed)), c.units) << c.typed;
    TKB32CurrencyValues v;
    ASSERT_TRUE(page->readCurrency(v));
    EXPECT_EQ(v.ledExchangeRate, QStringLiteral("1.95583"));
    EXPECT_EQ(sent(255).at(0), r("CurrNameLocal"));
    v.ledForeignCurrency = QStringLiteral("USD");
    v.ledExchangeRate = QStringLiteral("1.7");
    simulator.clearRequests();
    ASSERT_TRUE(page->bbtnSetCurrencyClick(v));
    // The local name goes out again although only the other two values were edited; 1.7 becomes
    // 170000 units.
    EXPECT_EQ(sent(255), (QList<QByteArray>{"CurrNameLocal\t\tBGN\t", "CurrNameForeign\t\tUSD\t",
                                            "ExchangeRate\t\t170000\t"}));
}

TEST_F(SinglesPages, InvoiceRangeCheckedBeforeAnythingIsSent)
{
    TKB32InvoiceValues v;
    ASSERT_TRUE(page->readInvoice(v));
    EXPECT_EQ(v.ledInvoiceCurrent, QStringLiteral("12"));
    EXPECT_EQ(v.ledSellerName, QStringLiteral("ИВАН ПЕТРОВ"));
    // Zero, a negative number, text and an empty field share one alert and one focus target, so a
    // start number must be at least 1.
    for (const char* start : {"0", "-5", "abc", ""}) {
        SCOPED_TRACE(start);
        simulator.clearRequests();
        messages.clear();
        switched.clear();
        v.ledInvoiceStart = QString::fromLatin1(start);
        QString focus;
        EXPECT_FALSE(page->bbtnSaveInvRangeClick(v, focus));
        EXPECT_EQ(messages.alerts, QStringList{QStringLiteral("Моля въведете правилна стойност за начален номер")});
        EXPECT_EQ(focus, QStringLiteral("ledInvoiceStart"));
        // Called without a command number, so it covers the seller name as well as the range.
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(switched.isEmpty());
    }
    // The blanks around the number are dropped before it is sent, as the 100 in the expected bytes
    // shows.
    v.ledInvoiceStart = QStringLiteral(" 100 ");
    v.ledInvoiceEnd = QStringLiteral("50"); // not compared: the device decides
    simulator.clearRequests();
    QString focus;
    ASSERT_TRUE(page->bbtnSaveInvRangeClick(v, focus));
    EXPECT_EQ(sent(66), QList<QByteArray>{"100\t50\t"});
    // Saving the range also writes the seller name, here the one readInvoice filled in.
    EXPECT_EQ(sent(255), QList<QByteArray>{w("Seller", -1, QStringLiteral("ИВАН ПЕТРОВ"))});
}

TEST_F(SinglesPages, IdentifierCheckedByTypeAndItsTypeNeverSent)
{
    TKB32EikValues v;
    // The blanks are trimmed in the caller's struct too, which is why v.ledEIK is compared after
    // the call.
    v.ledEIK = QStringLiteral(" 121212121 ");
    v.ledEIKname = QStringLiteral("ЕИК");
    bool focus = false;
    ASSERT_TRUE(page->bbtnSetEIKClick(v, focus));
    EXPECT_EQ(v.ledEIK, QStringLiteral("121212121"));
    EXPECT_EQ(sent(98), QList<QByteArray>{"121212121\t"});
    EXPECT_EQ(sent(255), QList<QByteArray>{w("TAXlabel", -1, QStringLiteral("ЕИК"))});
    // A failing BULSTAT the user does not confirm: nothing sent, focus back.
    simulator.clearRequests();
    messages.answerYes = false;
    // The weights 1 to 8 over 12121212 sum to 56, which leaves 1 modulo 11. The ninth digit must
    // therefore be 1, and this 2 fails.
    v.ledEIK = QStringLiteral("121212122");
    EXPECT_FALSE(page->bbtnSetEIKClick(v, focus));
    EXPECT_TRUE(focus);
    EXPECT_TRUE(sent().isEmpty());
    // "ЛНЧ" skips the digit checks; empty fails without a message.
    v.cbx_EIK_TYPE = 2;
    v.ledEIK = QStringLiteral("12AB");
    ASSERT_TRUE(page->bbtnSetEIKClick(v, focus));
    v.ledEIK.clear();
    messages.clear();
    EXPECT_FALSE(page->bbtnSetEIKClick(v, focus));
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(SinglesPages, SellerFromTheClientsPage)
{
    ASSERT_TRUE(page->btnMOLClick(QStringLiteral("МАРИЯ")));
    EXPECT_EQ(sent(255), QList<QByteArray>{w("Seller", -1, QStringLiteral("МАРИЯ"))});
    EXPECT_EQ(value("Seller"), cp1251(QStringLiteral("МАРИЯ")));
}

TEST_F(SinglesPages, CustomerPresetSendsItsRowsAndAFailureLeavesTheEarlierOnes)
{
    QList<int> progress;
    ASSERT_TRUE(page->btn_KVX_ConfigClick([&](int done) { progress << done; }));
    // Built from the preset table itself, so this checks that each row is sent once, in table
    // order and in code page 1251, not what the rows say.
    QList<QByteArray> expected;
    for (const QString& row : TKB32Singles::presetRows())
        expected << cp1251(row);
    EXPECT_EQ(sent(255), expected);
    EXPECT_EQ(progress.size(), 28);
    EXPECT_EQ(value("Bonuses", 18), cp1251(QStringLiteral("Опаковки")));
    EXPECT_TRUE(messages.infos.isEmpty()); // no success text after the last row

    // With the variable gone the simulated device refuses that row, which stops the run there.
    side->removeVariable("EGN_validation"); // row 21
    simulator.clearRequests();
    progress.clear();
    EXPECT_FALSE(page->btn_KVX_ConfigClick([&](int done) { progress << done; }));
    // The refused row is counted in both the requests and the progress; the twenty before it were
    // already written and are not rolled back.
    EXPECT_EQ(sent(255).size(), 21);
    EXPECT_EQ(progress.last(), 21);
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.at(0).startsWith(QStringLiteral("Неуспешно изпълнение на команда: \r\nError code: -100004\r\n")));
}

} // namespace
} // namespace kb32test
