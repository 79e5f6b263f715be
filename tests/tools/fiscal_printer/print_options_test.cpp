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
    TQuillonPrintOptions& po() { return logic<TQuillonPrintOptions>(); }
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
    EXPECT_EQ(v().index("cbx_PLYTNOST_PRNT"), 2); // "Нормален"
    EXPECT_EQ(v().index("cbx_PRINT_EURO"), 1);
    EXPECT_EQ(v().text("ed_EURO_LEV"), QStringLiteral("1.95583"));
    EXPECT_EQ(v().index("cbx_PRINT_LOGO_01"), 1);
    EXPECT_EQ(v().index("cbx_PRINT_LOGO_02"), 1);
    EXPECT_EQ(v().text("ed_GLHEIGHT_02"), QStringLiteral("120"));
    EXPECT_EQ(v().text("ed_A_ILQ_Lines"), QStringLiteral("5"));
    EXPECT_TRUE(v().get("lb_A_ILQ_Sec").enabled);
    EXPECT_EQ(v().index("cbx_AVT_PULSE"), 1); // the device's 0 is "Разрешено"
    EXPECT_EQ(v().index("cbx_UNP_FORB"), 1);
    EXPECT_TRUE(v().get("lb_UNP_FORB").enabled);
    EXPECT_EQ(v().text("ed_BARCODEHEGHT_BUL"), QStringLiteral("80"));
    EXPECT_TRUE(v().get("btn_Get_Quillon_Params").enabled);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintOptionsTest, AFailedOptionStopsTheReading)
{
    v().setIndex("cbx_PRINT_DDS", 0);
    printer->setOption('T', "1");
    printer->refuse(43, "IE");
    EXPECT_FALSE(po().read_PrintOptions());
    EXPECT_EQ(requests().last(), QStringLiteral("43:IE")); // tried again by the core, then no further option
    EXPECT_EQ(requests().count(QStringLiteral("43:IL")), 0);
    EXPECT_EQ(v().index("cbx_PRINT_DDS"), 0); // not read: unchanged
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PrintOptionsTest, AShortQAnswerChangesNothingAndAnEmptyKDisablesItsList)
{
    v().setIndex("cbx_A_ILQ_Enabled", 1);
    v().setText("ed_A_ILQ_Lines", "7");
    printer->setOption('Q', "0,3");
    printer->setOption('K', "");
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(v().index("cbx_A_ILQ_Enabled"), 1);
    EXPECT_EQ(v().text("ed_A_ILQ_Lines"), QStringLiteral("7"));
    EXPECT_FALSE(v().get("cbx_UNP_FORB").enabled);
    EXPECT_EQ(v().index("cbx_UNP_FORB"), -1);

    // Writing then sends no K text.
    clear();
    messages.answer = true;
    po().btn_PRINTER_OPTIONSClick();
    for (const QString& r : requests())
        EXPECT_FALSE(r.startsWith(QStringLiteral("43:K"))) << r.toStdString();
}

TEST_F(PrintOptionsTest, ANonIntegerEuroFlagAlertsAndTheReadingGoesOn)
{
    v().setText("ed_EURO_LEV", "2");
    printer->setOption('E', "x,1.5");
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(v().text("ed_EURO_LEV"), QStringLiteral("2"));
    EXPECT_EQ(requests(), kReads);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PrintOptionsTest, WritingSendsEveryOptionThen41AndReadsAgain)
{
    readFirst();
    v().setIndex("cbx_PLYTNOST_PRNT", 2);
    v().setIndex("cbx_AVT_PULSE", 0);
    v().setText("ed_BARCODEHEGHT_BUL", "10");
    v().setText("ed_EURO_LEV", "1.95583");
    v().setIndex("cbx_A_ILQ_Enabled", 1);
    v().setText("ed_A_ILQ_Lines", "4");
    v().setText("ed_A_ILQ_Sec", "20");
    int refreshes = 0;
    context->host.refresh_PRINTER = [&refreshes](bool f5) { refreshes += f5 ? 1 : 100; };
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_EQ(requests(), (QStringList{"43:A0", "43:B24", "43:C1", "43:D3", "43:E0,1.95583", "43:N0", "43:R0", "43:T1",
                                       "43:X1", "43:L1,96", "43:Q1,4,20", "43:K0", "41:"}));
    EXPECT_EQ(v().text("ed_BARCODEHEGHT_BUL"), QStringLiteral("24"));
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
        const char* field;
        const char* shows;
    };
    const Case cases[] = {
        {"3", "1.5", "ed_BARCODEHEGHT_BUL", "80"},
        {"abc", "1.5", "ed_BARCODEHEGHT_BUL", "80"},
        {"80", "0", "ed_EURO_LEV", "1.99850"},
        {"80", "0.000001", "ed_EURO_LEV", "1.99850"},
        {"80", "x", "ed_EURO_LEV", "1.99850"},
        {"80", "inf", "ed_EURO_LEV", "1.99850"}, // never sent as "E0,inf"
        {"80", "1.955,5", "ed_EURO_LEV", "1.99850"}, // a thousands separator ("1,955" is 1.955)
        {"80", "1.955831", "ed_EURO_LEV", "1.99850"}, // more decimals than the printer keeps
    };
    for (const Case& k : cases) {
        clear();
        v().setText("ed_BARCODEHEGHT_BUL", k.barcode);
        v().setText("ed_EURO_LEV", k.rate);
        po().btn_PRINTER_OPTIONSClick();
        EXPECT_TRUE(requests().isEmpty()) << k.barcode << " " << k.rate;
        EXPECT_EQ(v().text(k.field), QLatin1String(k.shows));
        EXPECT_EQ(v().takeFocus(), QLatin1String(k.field));
        ASSERT_EQ(messages.shown.size(), 1);
    }
}

TEST_F(PrintOptionsTest, AListWithoutSelectionIsRefusedNotSentAsMinusOne)
{
    readFirst();
    for (const char* list : {"cbx_FAKTURA_BATE", "cbx_PLYTNOST_PRNT", "cbx_DOPRAZST"}) {
        clear();
        const int before = v().index(list);
        v().setIndex(list, -1);
        po().btn_PRINTER_OPTIONSClick();
        EXPECT_TRUE(requests().isEmpty()) << list;
        ASSERT_EQ(messages.shown.size(), 1) << list;
        EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("alert: Моля изберете стойност на полето:")));
        EXPECT_EQ(v().takeFocus(), QLatin1String(list));
        v().setIndex(list, before);
    }
}

TEST_F(PrintOptionsTest, BigBarcodesAreClampedAndNoSendsNothing)
{
    readFirst();
    v().setText("ed_BARCODEHEGHT_BUL", "300");
    messages.answer = false;
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_TRUE(requests().isEmpty());
    messages.answer = true;
    po().btn_PRINTER_OPTIONSClick();
    EXPECT_EQ(requests()[1], QStringLiteral("43:B240"));
    EXPECT_EQ(v().text("ed_BARCODEHEGHT_BUL"), QStringLiteral("240"));
}

TEST_F(PrintOptionsTest, TheSuppressionLinesCannotCarryAComma)
{
    readFirst();
    v().setIndex("cbx_A_ILQ_Enabled", 1);
    v().setText("ed_A_ILQ_Lines", "4,5");
    v().setText("ed_A_ILQ_Sec", "20");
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
    v().setIndex("cbx_PRINT_LOGO_02", 0);
    v().setText("ed_GLHEIGHT_02", "64");
    po().btn_SAVELOGOOPTIONSClick();
    EXPECT_EQ(requests(), (QStringList{"43:L0,64", "43:IL"}));
    EXPECT_EQ(printer->option('L'), "0,64");
    EXPECT_EQ(v().index("cbx_PRINT_LOGO_01"), 0);
    EXPECT_EQ(v().text("ed_GLHEIGHT_01"), QStringLiteral("64"));
    EXPECT_TRUE(v().get("btn_SAVELOGOOPTIONS").enabled);
}

TEST_F(PrintOptionsTest, WithoutAutoCutTheCOptionIsNeverSent)
{
    dm->settings().Model = dm_KD61;
    EXPECT_TRUE(po().read_PrintOptions());
    EXPECT_EQ(requests().count(QStringLiteral("43:IC")), 0);
    EXPECT_FALSE(v().get("cbx_AUTOCUTT").enabled);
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
    EXPECT_EQ(v().index("cbx_GrA_Enable_AutoZReports"), 0);
    for (const char* b : {"chbx_GrA_p_AutoZReports", "chbx_GrA_AA_AutoZReports"}) {
        EXPECT_FALSE(v().checked(b));
        EXPECT_FALSE(v().get(b).enabled);
    }
    printer->setOption('H', "1pA");
    EXPECT_TRUE(po().read_AutoZOptions());
    EXPECT_EQ(v().index("cbx_GrA_Enable_AutoZReports"), 1);
    EXPECT_TRUE(v().checked("chbx_GrA_p_AutoZReports"));
    EXPECT_TRUE(v().checked("chbx_GrA_AA_AutoZReports"));
    EXPECT_FALSE(v().checked("chbx_GrA_a_AutoZReports"));
    EXPECT_TRUE(v().get("chbx_GrA_d_AutoZReports").enabled);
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
    v().setIndex("cbx_GrA_Enable_AutoZReports", 1);
    v().setChecked("chbx_GrA_p_AutoZReports", true);
    v().setChecked("chbx_GrA_d_AutoZReports", true);
    po().btn_Set_IH_OptionsClick();
    EXPECT_EQ(requests(), (QStringList{"90:1", "43:H1pd", "41:"}));
    EXPECT_EQ(printer->option('H'), "1pd");
    EXPECT_TRUE(messages.shown.isEmpty());
    clear();
    po().btn_Get_IH_OptionsClick();
    EXPECT_EQ(requests(), (QStringList{"90:1", "43:IH"}));
    EXPECT_TRUE(v().checked("chbx_GrA_d_AutoZReports"));
}

TEST_F(PrintOptionsTest, TheAutoZWriteIsTrueOnlyWhenCommand41WentThrough)
{
    v().setIndex("cbx_GrA_Enable_AutoZReports", 1);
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
    v().setIndex("cbx_GrA_Enable_AutoZReports", -1);
    EXPECT_FALSE(po().write_AutoZOptions());
    EXPECT_TRUE(requests().isEmpty());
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
    EXPECT_FALSE(v().get("cbx_GrA_Enable_AutoZReports").enabled);
    EXPECT_EQ(v().index("cbx_GrA_Enable_AutoZReports"), -1);
}

TEST_F(PrintOptionsTest, TheAutoZListEnablesItsBoxes)
{
    v().setIndex("cbx_GrA_Enable_AutoZReports", 1);
    po().cbx_GrA_Enable_AutoZReportsClick();
    EXPECT_TRUE(v().get("chbx_GrA_N_AutoZReports").enabled);
    v().setChecked("chbx_GrA_N_AutoZReports", true);
    v().setIndex("cbx_GrA_Enable_AutoZReports", 0);
    po().cbx_GrA_Enable_AutoZReportsClick();
    EXPECT_FALSE(v().get("chbx_GrA_N_AutoZReports").enabled);
    EXPECT_FALSE(v().checked("chbx_GrA_N_AutoZReports"));
}
