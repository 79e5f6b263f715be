// Print options, logo options and the automatic Z report (command 43 sub-commands,
// command 41, and the firmware check of command 90 "1").
#include "tests/tools/fiscal_printer/FpRig.h"

#include "tools/common/TToolDecimal.h"
#include "tools/fiscal_printer/TQuillonPrintOptions.h"

using namespace fptest;

namespace {

const QStringList kReads = {"43:IA", "43:IB", "43:IC", "43:ID", "43:IE", "43:IL",
                            "43:IN", "43:IQ", "43:IR", "43:IT", "43:IX", "43:IK"};

} // namespace

class PrintOptionsTest : public FpTest {
protected:
    using TData = TQuillonPrintOptionsData;

    TQuillonPrintOptions& po() { return logic<TQuillonPrintOptions>(); }
    TData& d() { return context->printOptions; }
    TQuillonOptionList& list(TData::TList which) { return d().lists[which]; }
    TQuillonAutoZData& autoZ() { return context->autoZ; }
    TQuillonLogoData& logoPage() { return context->logo; }
    // Every list chosen, the fields valid: what a reading leaves.
    void readFirst()
    {
        ASSERT_TRUE(po().read_PrintOptions());
        clear();
    }
};

TEST_F(PrintOptionsTest, ReadingAsksForEveryOptionInOrderAndShowsTheAnswers)
{
    printer->setOption('D', "3");
    printer->setOption('E', "1, 1.95583 ");
    printer->setOption('L', "1,120");
    printer->setOption('Q', "1,5,30");
    printer->setOption('X', "0");
    printer->setOption('K', "1");
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(requests(), kReads);
    EXPECT_EQ(list(TData::kDensity).index, 2); // "Нормален"
    EXPECT_EQ(list(TData::kEuro).index, 1);
    EXPECT_EQ(d().rate, QStringLiteral("1.95583"));
    EXPECT_EQ(list(TData::kLogo).index, 1);
    EXPECT_EQ(logoPage().print, 1);
    EXPECT_EQ(logoPage().height, QStringLiteral("120"));
    EXPECT_EQ(d().lines, QStringLiteral("5"));
    EXPECT_TRUE(list(TData::kSuppress).labelOn); // the lines' and seconds' labels too
    EXPECT_EQ(list(TData::kPulse).index, 1); // the device's 0 is "Разрешено"
    EXPECT_EQ(list(TData::kUnp).index, 1);
    EXPECT_TRUE(list(TData::kUnp).labelOn);
    EXPECT_EQ(d().barcode, QStringLiteral("80"));
    EXPECT_FALSE(d().reading);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintOptionsTest, AFailedOptionStopsTheReading)
{
    list(TData::kVat).index = 0;
    printer->setOption('T', "1");
    printer->refuse(43, "IE");
    EXPECT_FALSE(po().read_PrintOptions());
    EXPECT_EQ(requests().last(), QStringLiteral("43:IE")); // tried again by the core, then no further option
    EXPECT_EQ(requests().count(QStringLiteral("43:IL")), 0);
    EXPECT_EQ(list(TData::kVat).index, 0); // not read: unchanged
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PrintOptionsTest, AShortQAnswerChangesNothingAndAnEmptyKDisablesItsList)
{
    list(TData::kSuppress).index = 1;
    d().lines = "7";
    printer->setOption('Q', "0,3");
    printer->setOption('K', "");
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(list(TData::kSuppress).index, 1);
    EXPECT_EQ(d().lines, QStringLiteral("7"));
    EXPECT_FALSE(list(TData::kUnp).on);
    EXPECT_EQ(list(TData::kUnp).index, -1);

    // Writing then sends no K text.
    clear();
    messages.answer = true;
    po().btn_PRINTER_OPTIONSClick();
    for (const QString& r : requests())
        EXPECT_FALSE(r.startsWith(QStringLiteral("43:K"))) << r.toStdString();
}

TEST_F(PrintOptionsTest, ANonIntegerEuroFlagAlertsAndTheReadingGoesOn)
{
    d().rate = "2";
    printer->setOption('E', "x,1.5");
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(d().rate, QStringLiteral("2"));
    EXPECT_EQ(requests(), kReads);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PrintOptionsTest, WritingSendsEveryOptionThen41AndReadsAgain)
{
    readFirst();
    list(TData::kDensity).index = 2;
    list(TData::kPulse).index = 0;
    d().barcode = "10";
    d().rate = "1.95583";
    list(TData::kSuppress).index = 1;
    d().lines = "4";
    d().seconds = "20";
    int refreshes = 0;
    context->host.refresh_PRINTER = [&refreshes](bool f5) { refreshes += f5 ? 1 : 100; };
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_EQ(requests(), (QStringList{"43:A0", "43:B24", "43:C1", "43:D3", "43:E0,1.95583", "43:N0", "43:R0", "43:T1",
                                       "43:X1", "43:L1,96", "43:Q1,4,20", "43:K0", "41:"}));
    EXPECT_EQ(d().barcode, QStringLiteral("24"));
    EXPECT_EQ(messages.shown,
              (QStringList{"question(no): Сигурни ли сте?", "info: Операцията е успешна!"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(printer->option('D'), "3");
    EXPECT_EQ(printer->optionCommits(), 1);
}

TEST_F(PrintOptionsTest, TheChecksComeFirstAndSendNothing)
{
    readFirst();
    struct Case {
        const char* barcode;
        const char* rate;
        int field;
        const char* shows;
    };
    const Case cases[] = {
        {"3", "1.5", TData::kBarcode, "80"},
        {"abc", "1.5", TData::kBarcode, "80"},
        {"80", "0", TData::kRate, "1.99850"},
        {"80", "0.000001", TData::kRate, "1.99850"},
        {"80", "x", TData::kRate, "1.99850"},
        {"80", "inf", TData::kRate, "1.99850"}, // never sent as "E0,inf"
        {"80", "1.955,5", TData::kRate, "1.99850"}, // a thousands separator ("1,955" is 1.955)
        {"80", "1.955831", TData::kRate, "1.99850"}, // more decimals than the printer keeps
    };
    for (const Case& k : cases) {
        clear();
        d().barcode = k.barcode;
        d().rate = k.rate;
        po().btn_PRINTER_OPTIONSClick();
        EXPECT_TRUE(requests().isEmpty()) << k.barcode << " " << k.rate;
        EXPECT_EQ(k.field == TData::kBarcode ? d().barcode : d().rate, QLatin1String(k.shows));
        EXPECT_EQ(d().refused, k.field);
        ASSERT_EQ(messages.shown.size(), 1);
    }
}

TEST_F(PrintOptionsTest, AListWithoutSelectionIsRefusedNotSentAsMinusOne)
{
    readFirst();
    for (TData::TList which : {TData::kInvoice, TData::kDensity, TData::kSpacing}) {
        clear();
        const int before = list(which).index;
        list(which).index = -1;
        po().btn_PRINTER_OPTIONSClick();
        EXPECT_TRUE(requests().isEmpty()) << which;
        ASSERT_EQ(messages.shown.size(), 1) << which;
        EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: Моля изберете стойност на полето:")));
        EXPECT_EQ(d().refused, int(which));
        list(which).index = before;
    }
}

TEST_F(PrintOptionsTest, BigBarcodesAreClampedAndNoSendsNothing)
{
    readFirst();
    d().barcode = "300";
    messages.answer = false;
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_TRUE(requests().isEmpty());
    messages.answer = true;
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_EQ(requests()[1], QStringLiteral("43:B240"));
    EXPECT_EQ(d().barcode, QStringLiteral("240"));
}

TEST_F(PrintOptionsTest, TheSuppressionLinesCannotCarryAComma)
{
    readFirst();
    list(TData::kSuppress).index = 1;
    d().lines = "4,5";
    d().seconds = "20";
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("Подтискане на печата - линии")));
}

TEST_F(PrintOptionsTest, TheRateHasFiveDecimalsAndAtMostEightDigits)
{
    const auto rate = [](const char* typed) { return TQuillonPrintOptions::rateText(*TToolDecimal::parse(QLatin1String(typed))); };
    EXPECT_EQ(rate("1.95583"), QStringLiteral("1.95583"));
    EXPECT_EQ(rate("1,95583"), QStringLiteral("1.95583")); // the Bulgarian decimal mark
    EXPECT_EQ(rate("2"), QStringLiteral("2.00000"));
    EXPECT_EQ(rate("1234.5"), QStringLiteral("1234.5000"));
    EXPECT_EQ(rate("0.5"), QStringLiteral("0.50000"));
}

TEST_F(PrintOptionsTest, LogoOptionsAreWrittenFromTheLogoPageAndReadBack)
{
    logoPage().print = 0;
    logoPage().height = "64";
    po().btn_SAVELOGOOPTIONSClick();
    EXPECT_EQ(requests(), (QStringList{"43:L0,64", "43:IL"}));
    EXPECT_EQ(printer->option('L'), "0,64");
    EXPECT_EQ(list(TData::kLogo).index, 0);
    EXPECT_EQ(d().logoHeight, QStringLiteral("64"));
    EXPECT_TRUE(logoPage().controlsOn);
}

TEST_F(PrintOptionsTest, WithoutAutoCutTheCOptionIsNeverSent)
{
    dm->settings().Model = dm_KD61;
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(requests().count(QStringLiteral("43:IC")), 0);
    EXPECT_FALSE(list(TData::kAutoCut).on);
    clear();
    po().btn_PRINTER_OPTIONSClick();
    for (const QString& r : requests())
        EXPECT_FALSE(r.startsWith(QStringLiteral("43:C"))) << r.toStdString();
}

// ---- Automatic Z report -------------------------------------------------------------

TEST_F(PrintOptionsTest, TheAutoZAnswerSetsTheListAndTheBoxes)
{
    printer->setOption('H', "0");
    EXPECT_TRUE(po().read_AutoZOptions());
    EXPECT_EQ(requests(), QStringList{"43:IH"});
    // The boxes p a d N AA DD, in the order of the option text.
    EXPECT_EQ(autoZ().print, 0);
    EXPECT_TRUE(autoZ().printOn);
    EXPECT_EQ(autoZ().boxes, (std::array<bool, 6>{}));
    EXPECT_FALSE(autoZ().boxesOn);
    printer->setOption('H', "1pA");
    EXPECT_TRUE(po().read_AutoZOptions());
    EXPECT_EQ(autoZ().print, 1);
    EXPECT_EQ(autoZ().boxes, (std::array<bool, 6>{true, false, false, false, true, false}));
    EXPECT_TRUE(autoZ().boxesOn);
}

TEST_F(PrintOptionsTest, OnOlderFirmwareTheAutoZButtonsSendOnlyCommand90)
{
    printer->setFirmware("1.00");
    po().btn_Get_IH_OptionsClick();
    po().btn_Set_IH_OptionsClick();
    EXPECT_EQ(requests(), (QStringList{"90:1", "90:1"}));
    EXPECT_EQ(messages.shown,
              (QStringList{"info: Тези опции са налични при по-нов фирмуер от текущия.\r\n",
                           "info: Тези опции са налични при по-нов фирмуер от текущия."}));
}

TEST_F(PrintOptionsTest, OnNewerFirmwareTheAutoZOptionsAreWrittenAndCommitted)
{
    printer->setFirmware("2.00BG");
    autoZ().print = 1;
    autoZ().boxes = {true, false, true, false, false, false}; // p and d
    po().btn_Set_IH_OptionsClick();
    EXPECT_EQ(requests(), (QStringList{"90:1", "43:H1pd", "41:"}));
    EXPECT_EQ(printer->option('H'), "1pd");
    EXPECT_TRUE(messages.shown.isEmpty());
    clear();
    po().btn_Get_IH_OptionsClick();
    EXPECT_EQ(requests(), (QStringList{"90:1", "43:IH"}));
    EXPECT_TRUE(autoZ().boxes[2]); // d
    EXPECT_FALSE(autoZ().busy);
}

TEST_F(PrintOptionsTest, TheAutoZWriteIsTrueOnlyWhenCommand41WentThrough)
{
    autoZ().print = 1;
    printer->refuse(41, "");
    EXPECT_FALSE(po().write_AutoZOptions());
    EXPECT_EQ(requests().first(), QStringLiteral("43:H1"));
    EXPECT_EQ(requests().last(), QStringLiteral("41:"));
    printer->clearRefusals();
    printer->failNext(41);
    EXPECT_FALSE(po().write_AutoZOptions()); // answered "F"
    EXPECT_TRUE(po().write_AutoZOptions());
    // No choice: refused before anything is sent.
    clear();
    autoZ().print = -1;
    EXPECT_FALSE(po().write_AutoZOptions());
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_TRUE(autoZ().refused);
}

TEST_F(PrintOptionsTest, AFailedAutoZReadingExplainsByFirmware)
{
    printer->refuse(43, "IH");
    printer->setFirmware("2.00BG");
    EXPECT_FALSE(po().read_AutoZOptions());
    EXPECT_EQ(requests().first(), QStringLiteral("43:IH"));
    EXPECT_EQ(requests().last(), QStringLiteral("90:1"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: ")));
    EXPECT_FALSE(autoZ().printOn);
    EXPECT_EQ(autoZ().print, -1);
}

TEST_F(PrintOptionsTest, TheAutoZListEnablesItsBoxes)
{
    autoZ().print = 1;
    po().cbx_GrA_Enable_AutoZReportsClick();
    EXPECT_TRUE(autoZ().boxesOn);
    autoZ().boxes[3] = true; // N
    autoZ().print = 0;
    po().cbx_GrA_Enable_AutoZReportsClick();
    EXPECT_FALSE(autoZ().boxesOn);
    EXPECT_FALSE(autoZ().boxes[3]);
}
