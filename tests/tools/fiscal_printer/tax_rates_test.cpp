// Tax rates, decimals and currency (command 83).
#include "tests/tools/fiscal_printer/FpRig.h"

#include "tools/fiscal_printer/TQuillonTaxRates.h"

using namespace fptest;

class TaxRatesTest : public FpTest {
protected:
    TQuillonTaxRates& tr() { return logic<TQuillonTaxRates>(); }
    void enable(QList<int> groups)
    {
        for (int g = 0; g < 8; ++g)
            v().setIndex(TQuillonTaxRates::listOf(g), groups.contains(g) ? 1 : 0);
    }
    void readFirst()
    {
        ASSERT_TRUE(tr().read_TaxRates());
        clear();
    }
};

TEST_F(TaxRatesTest, ReadingShowsTheGroupsByTheirMask)
{
    printer->setTaxRates(sim::SimFiscalPrinterSide::device(
        QStringLiteral("0,0,ЛВ,11100000,0.00,20.00,9.00,0.00,1.00,2.00,3.00,4.00")));
    EXPECT_TRUE(tr().read_TaxRates());
    EXPECT_EQ(requests(), QStringList{"83:"});
    EXPECT_EQ(context->state.cDecimals, QStringLiteral("0"));
    EXPECT_EQ(context->state.Stinki, 1);
    EXPECT_EQ(v().text("ed_cDecimals_BUL"), QStringLiteral("0"));
    EXPECT_EQ(v().text("ed_LEVA"), QStringLiteral("ЛВ"));
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(v().index(TQuillonTaxRates::listOf(g)), g < 3 ? 1 : 0) << g;
        EXPECT_EQ(v().get(TQuillonTaxRates::rateOf(g)).enabled, g < 3) << g;
        EXPECT_TRUE(v().get(TQuillonTaxRates::listOf(g)).enabled);
    }
    EXPECT_EQ(v().text("ed_TAX_D"), QStringLiteral("0.00"));
    EXPECT_EQ(v().text("ed_cTaxReg_H_BUL"), QStringLiteral("4.00"));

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
    EXPECT_EQ(v().text("ed_LEVA"), QStringLiteral("ЛЕВ"));
    EXPECT_FALSE(v().get("cbx_cTaxReg_A_BUL").enabled);

    // The defaults shown are no reading: they are not written back.
    printer->clearRefusals();
    clear();
    v().setText("ed_cDecimals_BUL", "2");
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
    const Case cases[] = {
        {{0, 2, 3}, u"\"Г\""}, {{0, 2}, u"\"В\""}, {{1}, u"\"Б\""}, {{0}, nullptr},
        {{0, 1}, nullptr},     {{}, nullptr},     {{4, 5, 6, 7}, nullptr},
    };
    for (const Case& k : cases) {
        clear();
        enable(k.groups);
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
    v().setText("ed_cDecimals_BUL", "2");
    v().setText("ed_LEVA", " ЛВ ");
    v().setText("ed_cTaxReg_A_BUL", "-1");
    v().setText("ed_cTaxReg_B_BUL", "20.00");
    v().setText("ed_cTaxReg_C_BUL", "20.00");
    v().setText("ed_TAX_D", "9.00");
    EXPECT_TRUE(tr().write_TaxRates());
    EXPECT_EQ(requests(), QStringList{"83:0,2,ЛВ,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"});
    EXPECT_EQ(v().text("ed_cTaxReg_A_BUL"), QStringLiteral("0.00"));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("info: Операцията премина успешно!"));
    clear();
    EXPECT_TRUE(tr().read_TaxRates());
    EXPECT_EQ(v().text("ed_LEVA"), QStringLiteral("ЛВ"));
    EXPECT_EQ(v().index("cbx_cTaxReg_D_BUL"), 1);

    // No decimals: the rates go without.
    clear();
    enable({0});
    v().setText("ed_cDecimals_BUL", "0");
    v().setText("ed_cTaxReg_A_BUL", "0.00");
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
        const char* refusedField; // nullptr: passes to the confirmation
    };
    const Case cases[] = {
        {"1", QStringLiteral("ЛВ"), "ed_cDecimals_BUL"},
        {"3", QStringLiteral("ЛВ"), "ed_cDecimals_BUL"},
        {"x", QStringLiteral("ЛВ"), "ed_cDecimals_BUL"},
        {"2", QStringLiteral("ЛЕВОВЕ"), "ed_LEVA"},
        {"2", QStringLiteral("   "), "ed_LEVA"},
        {"2", QStringLiteral("Л,В"), nullptr},
        {"0", QStringLiteral("ЛВ"), nullptr},
    };
    for (const Case& k : cases) {
        clear();
        v().setText("ed_cDecimals_BUL", k.decimals);
        v().setText("ed_LEVA", k.currency);
        messages.answer = false;
        tr().write_TaxRates();
        EXPECT_TRUE(requests().isEmpty());
        ASSERT_EQ(messages.shown.size(), 1) << k.decimals;
        if (k.refusedField) {
            EXPECT_EQ(v().takeFocus(), QLatin1String(k.refusedField));
        } else if (k.currency.contains(u',')) {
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
    v().setText("ed_cDecimals_BUL", "2");
    v().setText("ed_LEVA", "LV");
    const std::pair<const char*, bool> cases[] = {{"9", true}, {"09.00", false}, {"9.00", false}};
    for (const auto& [rate, asked] : cases) {
        clear();
        v().setText("ed_TAX_D", rate);
        messages.answers = {false};
        tr().write_TaxRates();
        EXPECT_TRUE(requests().isEmpty());
        EXPECT_EQ(messages.shown[0].contains(QStringLiteral("за група \"Г\" [9.00].")), asked) << rate;
    }
}
