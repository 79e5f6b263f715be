// Tax rates, decimals and currency (command 83).
#include "tests/tools/fiscal_printer/FpRig.h"

#include "tools/fiscal_printer/TQuillonTaxRates.h"

using namespace fptest;

// Drives the tax-rate page against a simulated printer and checks three things after a step: the
// requests sent, the messages shown and the page's data. A test sets the printer's rates or a
// refusal, fills the data by hand, then calls the read or the write. Both use command 83: the
// request without fields reads, the one with twelve fields writes. A write needs a successful
// reading before it, so most tests that write start with readFirst.
class TaxRatesTest : public FpTest {
protected:
    TQuillonTaxRates& tr() { return logic<TQuillonTaxRates>(); }
    TQuillonTaxRatesData& d() { return context->taxRates; }
    // Groups not listed are set to 0, so a call replaces the earlier selection and does not add to
    // it.
    void enable(QList<int> groups)
    {
        for (int g = 0; g < 8; ++g)
            d().groups[g].list = groups.contains(g) ? 1 : 0;
    }
    // Meets the write's condition of an earlier reading, then clears the record so that later
    // checks see only the traffic and messages of the write. The ASSERT leaves this helper only;
    // the calling test goes on after a failure here.
    void readFirst()
    {
        ASSERT_TRUE(tr().read_TaxRates());
        clear();
    }
};

TEST_F(TaxRatesTest, ReadingShowsTheGroupsByTheirMask)
{
    // The fields are a leading 0, the decimals, the currency, a mask with one character a group,
    // then eight rates. The mask 11100000 turns on groups 0 to 2, which the loop below checks as g
    // < 3.
    printer->setTaxRates(sim::SimFiscalPrinterSide::device(
        QStringLiteral("0,0,ЛВ,11100000,0.00,20.00,9.00,0.00,1.00,2.00,3.00,4.00")));
    EXPECT_TRUE(tr().read_TaxRates());
    EXPECT_EQ(requests(), QStringList{"83:"});
    EXPECT_EQ(context->state.cDecimals, QStringLiteral("0"));
    // This number follows the decimals: 0 decimals give 1 here, and 2 decimals give 100 in the
    // second reading below.
    EXPECT_EQ(context->state.Stinki, 1);
    EXPECT_EQ(d().decimals, QStringLiteral("0"));
    EXPECT_EQ(d().currency, QStringLiteral("ЛВ"));
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(d().groups[g].list, g < 3 ? 1 : 0) << g;
        EXPECT_EQ(d().groups[g].rateOn, g < 3) << g;
        // True for the disabled groups too: it tells that a reading took place, not that the group
        // is on. After a failed reading it stays false.
        EXPECT_TRUE(d().groups[g].listOn);
    }
    EXPECT_EQ(d().groups[3].rate, QStringLiteral("0.00"));
    EXPECT_EQ(d().groups[7].rate, QStringLiteral("4.00"));

    printer->setTaxRates("0,2,LV,10000000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00");
    EXPECT_TRUE(tr().read_TaxRates());
    EXPECT_EQ(context->state.Stinki, 100);
}

TEST_F(TaxRatesTest, AFailedReadingAlertsAndTheWriteIsRefusedUntilAReading)
{
    printer->refuse(83, "");
    EXPECT_FALSE(tr().read_TaxRates());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: Изпълнението на командата не премина успешно.")));
    EXPECT_TRUE(context->state.cDecimals.isEmpty());
    EXPECT_EQ(d().currency, QStringLiteral("ЛЕВ"));
    EXPECT_FALSE(d().groups[0].listOn);
    EXPECT_FALSE(d().read);

    // The defaults shown are no reading: they are not written back.
    printer->clearRefusals();
    clear();
    // Two decimals are a value the write accepts elsewhere, so the refusal that follows comes from
    // the missing reading.
    d().decimals = "2";
    EXPECT_FALSE(tr().write_TaxRates());
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(messages.shown.size(), 1);

    EXPECT_TRUE(tr().read_TaxRates());
    clear();
    EXPECT_TRUE(tr().write_TaxRates());
    EXPECT_EQ(requests().size(), 1);
}

TEST_F(TaxRatesTest, TheGroupsMustBeEnabledInOrder)
{
    readFirst();
    struct Case {
        QList<int> groups;
        const char16_t* refusedFor; // nullptr: passes
    };
    // The alert names the highest enabled group among the first four that has a disabled one
    // somewhere below it: {0, 2, 3} lacks group 1 and names "Г", not "В". Groups 4 to 7 take no
    // part in the order, so they pass alone, and so does an empty selection.
    const Case cases[] = {
        {{0, 2, 3}, u"\"Г\""}, {{0, 2}, u"\"В\""}, {{1}, u"\"Б\""}, {{0}, nullptr},
        {{0, 1}, nullptr},     {{}, nullptr},     {{4, 5, 6, 7}, nullptr},
    };
    for (const Case& k : cases) {
        clear();
        enable(k.groups);
        // With this answer an accepted selection stops as well, so the check for no requests holds
        // for both kinds of case.
        messages.answer = false; // stop at the confirmation
        tr().write_TaxRates();
        EXPECT_TRUE(requests().isEmpty());
        ASSERT_FALSE(messages.shown.isEmpty());
        if (k.refusedFor) {
            EXPECT_TRUE(messages.shown[0].startsWith(
                QStringLiteral("alert: Реда на разрешените данъчни групи в България е последователен.")));
            EXPECT_TRUE(messages.shown[0].contains(QString::fromUtf16(k.refusedFor))) << messages.shown[0].toStdString();
        } else {
            EXPECT_EQ(messages.shown.last(), QStringLiteral("question(no): Сигурни ли сте?"));
        }
    }
}

TEST_F(TaxRatesTest, WritingSendsTwelveFieldsAndReadsBack)
{
    readFirst();
    enable({0, 1, 2, 3});
    d().decimals = "2";
    d().currency = " ЛВ ";
    // A negative rate is turned into 0.00 both in the request and in the page's own data, and the
    // blanks around the currency are dropped.
    d().groups[0].rate = "-1";
    d().groups[1].rate = "20.00";
    d().groups[2].rate = "20.00";
    d().groups[3].rate = "9.00";
    EXPECT_TRUE(tr().write_TaxRates());
    EXPECT_EQ(requests(), QStringList{"83:0,2,ЛВ,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"});
    EXPECT_EQ(d().groups[0].rate, QStringLiteral("0.00"));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("info: Операцията премина успешно!"));
    clear();
    EXPECT_TRUE(tr().read_TaxRates());
    EXPECT_EQ(d().currency, QStringLiteral("ЛВ"));
    EXPECT_EQ(d().groups[3].list, 1);

    // No decimals: the rates go without.
    clear();
    enable({0});
    // The rates of groups 1 to 3 stay from the first write: "20.00" now goes as "20". These groups
    // are disabled, yet their rates are still sent; only the mask turns them off.
    d().decimals = "0";
    d().groups[0].rate = "0.00";
    EXPECT_TRUE(tr().write_TaxRates());
    EXPECT_TRUE(requests()[0].startsWith(QStringLiteral("83:0,0,ЛВ,10000000,0,20,20,9,")));
}

TEST_F(TaxRatesTest, DecimalsCurrencyAndRatesAreChecked)
{
    readFirst();
    enable({0});
    struct Case {
        const char* decimals;
        QString currency;
        int refusedField; // -1: passes to the confirmation
    };
    // A field number means that the write stops and marks that field in `refused`. The value -1
    // covers two outcomes: "Л,В" is stopped by a message about the currency that marks no field,
    // while the last case reaches the confirmation.
    const Case cases[] = {
        {"1", QStringLiteral("ЛВ"), TQuillonTaxRatesData::kDecimals},
        {"3", QStringLiteral("ЛВ"), TQuillonTaxRatesData::kDecimals},
        {"x", QStringLiteral("ЛВ"), TQuillonTaxRatesData::kDecimals},
        {"2", QStringLiteral("ЛЕВОВЕ"), TQuillonTaxRatesData::kCurrency},
        {"2", QStringLiteral("   "), TQuillonTaxRatesData::kCurrency},
        {"2", QStringLiteral("Л,В"), -1},
        {"0", QStringLiteral("ЛВ"), -1},
    };
    for (const Case& k : cases) {
        clear();
        d().decimals = k.decimals;
        d().currency = k.currency;
        messages.answer = false;
        tr().write_TaxRates();
        EXPECT_TRUE(requests().isEmpty());
        // One message in every case: a refused value ends the write before the question is put.
        ASSERT_EQ(messages.shown.size(), 1) << k.decimals;
        EXPECT_EQ(d().refused, k.refusedField) << k.decimals;
        if (k.refusedField >= 0)
            continue;
        if (k.currency.contains(u',')) {
            EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("Парична единица"))); // a comma would shift the fields
        } else {
            EXPECT_EQ(messages.shown[0], QStringLiteral("question(no): Сигурни ли сте?"));
        }
    }
}

TEST_F(TaxRatesTest, ARateOtherThanItsDefaultIsAskedAbout)
{
    readFirst();
    enable({0, 1, 2, 3});
    d().decimals = "2";
    d().currency = "LV";
    // The default of this group is 9.00. Equal value is not enough: "9" is asked about because its
    // decimals are not written out, while the leading zero of "09.00" makes no difference.
    const std::pair<const char*, bool> cases[] = {{"9", true}, {"09.00", false}, {"9.00", false}};
    for (const auto& [rate, asked] : cases) {
        clear();
        d().groups[3].rate = rate;
        // The no ends the write at the first question, so the first message shows whether the rate
        // was asked about or not.
        messages.answers = {false};
        tr().write_TaxRates();
        EXPECT_TRUE(requests().isEmpty());
        EXPECT_EQ(messages.shown[0].contains(QStringLiteral("за група \"Г\" [9.00].")), asked) << rate;
    }
}
