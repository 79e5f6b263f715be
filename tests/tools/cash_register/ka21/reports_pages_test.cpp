// End of day, reports, fiscal-memory reports and fiscal information.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"

using namespace ka21test;

namespace {

class ReportsPages : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

} // namespace

TEST_F(ReportsPages, XReportShowsTheSumsInCurrencyUnits)
{
    TKA21_EndOfDayValues v;
    ASSERT_TRUE(TKA21_Reports(*x).btnPrintXClick(v)); // "12,987,150,25,0,0,0,0,0,812"
    EXPECT_EQ(sentBytes(69), QByteArrayList({"2"}));
    EXPECT_EQ(v.lbZnumVal, QStringLiteral("12"));
    EXPECT_EQ(v.lbTotal, QStringLiteral("9.87"));
    EXPECT_EQ(v.lbVat[0], QStringLiteral("1.5"));
    EXPECT_EQ(v.lbVat[1], QStringLiteral("0.25"));
    EXPECT_EQ(v.lbVat[2], QStringLiteral("0"));
    EXPECT_EQ(v.lbVat[7], QStringLiteral("8.12"));
}

TEST_F(ReportsPages, ZReportAnswers)
{
    TKA21_Reports page(*x);
    TKA21_EndOfDayValues v;
    ASSERT_TRUE(page.btnPrintZClick(v));
    EXPECT_EQ(sentBytes(69), QByteArrayList({"0"}));
    EXPECT_EQ(data->zNumber(), 13);
    // No "," at all, and a total that is no number: "0" and "0.00" everywhere.
    for (const QByteArray& answer : {QByteArray("13"), QByteArray("13,x,1,2"), QByteArray()}) {
        simulator.setAnswer(69, answer);
        device->setFallback({}); // the plain answer, not the data side's
        TKA21_EndOfDayValues z;
        z.lbVat[3] = QStringLiteral("9");
        ASSERT_TRUE(page.btnPrintZClick(z));
        EXPECT_EQ(z.lbZnumVal, answer.contains(',') ? QStringLiteral("13") : QStringLiteral("0"));
        EXPECT_EQ(z.lbTotal, QStringLiteral("0"));
        EXPECT_EQ(z.lbVat[3], QStringLiteral("0.00"));
    }
    // A numeric total with sums missing or that are no numbers: an alert naming what
    // failed, and the page keeps what it showed.
    const struct {
        QByteArray answer;
        const char16_t* said;
    } refused[] = {
        {"13,100,1,2", u"alert: Грешен отговор за Z отчета: 4 полета вместо 10"},
        {"13,100,x,0,0,0,0,0,0,0", u"alert: Грешен отговор за Z отчета: поле \"Сума на група А\": \"x\" не е цяло число"},
    };
    for (const auto& c : refused) {
        simulator.setAnswer(69, c.answer);
        device->setFallback({}); // the plain answer, not the data side's
        TKA21_EndOfDayValues z = v;
        EXPECT_FALSE(page.btnPrintZClick(z));
        EXPECT_EQ(messages.said.last(), QString::fromUtf16(c.said));
        EXPECT_EQ(z.lbZnumVal, v.lbZnumVal);
        EXPECT_EQ(z.lbTotal, v.lbTotal);
        EXPECT_EQ(z.lbVat, v.lbVat);
    }
}

TEST_F(ReportsPages, ItemReportChoosesItsCommandByTheRange)
{
    struct Case {
        int kind;
        const char* from;
        const char* to;
        const char* group;
        QByteArray sent;
    };
    const Case cases[] = {
        {0, "0", "25", "0", "P"},
        {1, "5", "25", "0", "S5,25"},
        {0, "5", "25", "3", "P5,25,3"},
    };
    for (const Case& c : cases) {
        simulator.clearRequests();
        TKA21_ItemReportValues v;
        v.cbxPLUrepType = c.kind;
        v.ledFromPLU = QString::fromLatin1(c.from);
        v.ledToPLU = QString::fromLatin1(c.to);
        v.ledItemsRepGrp = QString::fromLatin1(c.group);
        ASSERT_TRUE(TKA21_Reports(*x).btnPLUreportClick(v));
        EXPECT_EQ(sentBytes(111), QByteArrayList({c.sent}));
    }
    ASSERT_TRUE(TKA21_Reports(*x).btnPrintOperReportClick());
    EXPECT_EQ(sentBytes(105), QByteArrayList({QByteArray()}));
    ASSERT_TRUE(TKA21_Reports(*x).btnPrintDiagClick());
    EXPECT_EQ(sentBytes(71), QByteArrayList({QByteArray()}));
}

TEST_F(ReportsPages, DepartmentTurnoverAndReversals)
{
    TKA21_Reports page(*x);
    TKA21_DepartmentValues v;
    v.cbx1 = 2;
    ASSERT_TRUE(page.btnGrpDeptReportNewClick(v));
    EXPECT_EQ(sentBytes(88), QByteArrayList({"3"}));
    EXPECT_EQ(v.lbDeptVATnew, QStringLiteral("B"));
    EXPECT_EQ(v.lbNewDeptTotal, QStringLiteral("54.00"));
    EXPECT_EQ(v.lbGrpDeptNameNew, QStringLiteral("Отдел 3"));
    simulator.clearRequests();
    v.cbx1 = 9; // "10 - Без департамент"
    v.cbxStornoType = 2; // "Сторно от операторска грешка."
    ASSERT_TRUE(page.btnGrpDeptReportNewClick(v));
    EXPECT_EQ(sentBytes(88), QByteArrayList({"10,2"}));
}

TEST_F(ReportsPages, FiscalMemoryReports)
{
    TKA21_Reports page(*x);
    TKA21_FiscalReportValues v;
    v.dtpFromFMdate = QDate(2024, 1, 9);
    v.dtpToFMdate = QDate(2024, 2, 9);
    v.ledFromFmNumber = QStringLiteral("3");
    v.ledToFmNumber = QStringLiteral("8");
    ASSERT_TRUE(page.btnFMbyNumberClick(v));
    ASSERT_TRUE(page.btnFMrepDateClick(v));
    v.cbxFMnumType = -1; // typed text: the detailed report by number, the short one by date
    v.cbxFMrepType = -1;
    ASSERT_TRUE(page.btnFMbyNumberClick(v));
    ASSERT_TRUE(page.btnFMrepDateClick(v));
    QStringList shortAndLong;
    for (const sim::SimRequest& r : simulator.requests())
        shortAndLong << QString::number(r.cmd) + QLatin1Char(' ') + QString::fromLatin1(r.data);
    EXPECT_EQ(sentBytes(79).first(), QByteArray("090124,090224"));
    ASSERT_EQ(simulator.requests().size(), 4u);
    EXPECT_NE(simulator.requests()[0].cmd, simulator.requests()[2].cmd) << shortAndLong.join(u'|').toStdString();
    EXPECT_EQ(simulator.requests()[1].cmd, simulator.requests()[3].cmd) << shortAndLong.join(u'|').toStdString();
}

TEST_F(ReportsPages, FiscalInformationOfTheNewerModels)
{
    TKA21_Reports page(*x);
    TKA21_FiscalInfoValues v;
    v.cbxFiscInfo = 8; // "Сторно ДДС сума за един или повече отчети"
    v.ledFromZNum = QStringLiteral("5");
    v.ledToZNum = QStringLiteral("9");
    ASSERT_TRUE(page.btnGetFiscInfoClick(v));
    EXPECT_EQ(sentBytes(114), QByteArrayList({"5,9,9"}));
    ASSERT_EQ(v.mmoFiscInfo.size(), 9);
    EXPECT_EQ(v.mmoFiscInfo[0], QStringLiteral("Брой фискални записи:").leftJustified(35) + "901");
    EXPECT_EQ(v.mmoFiscInfo[8], QStringLiteral("Сторно ДДС сума (З):").leftJustified(35) + "909");

    v.cbxFiscInfo = 0;
    ASSERT_TRUE(page.btnGetFiscInfoClick(v));
    ASSERT_EQ(v.mmoFiscInfo.size(), 11);
    EXPECT_TRUE(v.mmoFiscInfo.last().startsWith(QStringLiteral("Дата:") + QString(23, u' ')));
    EXPECT_EQ(v.mmoFiscInfo[1], QStringLiteral("Разрешени ставки(АБВГДЕЖЗ): 3"));

    data->setFiscalInfo(4, "");
    simulator.setAnswer(114, "F");
    device->setFallback({});
    v.cbxFiscInfo = 4;
    EXPECT_FALSE(page.btnGetFiscInfoClick(v));
    EXPECT_EQ(messages.said.last(), QStringLiteral("info: Няма данни или неправилна стойност за търсене."));
}

TEST(FiscalInfoEntries, NineOnTheNewerModelsAndTheRangeField)
{
    EXPECT_EQ(TKA21_Reports::fiscInfoEntries(false).size(), 5);
    EXPECT_EQ(TKA21_Reports::fiscInfoEntries(true).size(), 9);
    for (int e : {0, 4, 5})
        EXPECT_FALSE(TKA21_Reports::fiscInfoTakesRange(e)) << e;
    for (int e : {1, 2, 3, 6, 7, 8})
        EXPECT_TRUE(TKA21_Reports::fiscInfoTakesRange(e)) << e;
}

namespace {

class ReportsPagesOld : public PagesTest {
protected:
    void SetUp() override { connectOld(); }
};

} // namespace

// The department report of every group of older models finds the command its
// description has: 88/0/0, or "Get_DepartmentInfo" 88/0/1 in series B.
class OlderDepartmentReport : public PagesTest, public ::testing::WithParamInterface<std::pair<int, TDEVICE_MODEL>> {};

TEST_P(OlderDepartmentReport, FindsTheCommandOfTheBoundDescription)
{
    connectOld(GetParam().first, GetParam().second);
    TKA21_DepartmentValues d;
    d.cbxDepartmentNum = QStringLiteral("4");
    ASSERT_TRUE(TKA21_Reports(*x).btnGrpDeptReportClick(d)) << messages.said.join('|').toStdString();
    EXPECT_EQ(sentBytes(88), QByteArrayList{"4"});
    EXPECT_EQ(d.lbGrpDeptName, QStringLiteral("Отдел 4"));
    EXPECT_TRUE(messages.said.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ModelGroups, OlderDepartmentReport,
                         ::testing::Values(std::pair{42, dm_KL_KA21}, std::pair{34, dm_KL_KA19}));

TEST_F(ReportsPagesOld, FiscalInformationByCommand114AndDepartmentsBy88)
{
    TKA21_Reports page(*x);
    TKA21_FiscalInfoValues v;
    v.cbxFiscInfo = 0;
    ASSERT_TRUE(page.btnGetFiscInfoClick(v));
    // One line per label of the entry's table: eleven (the table, not a count of thirteen).
    ASSERT_EQ(v.mmoFiscInfo.size(), 11);
    EXPECT_TRUE(v.mmoFiscInfo.last().startsWith(QStringLiteral("Дата:") + QString(11, u' ')));
    TKA21_DepartmentValues d;
    d.cbxDepartmentNum = QStringLiteral("4");
    ASSERT_TRUE(page.btnGrpDeptReportClick(d));
    EXPECT_EQ(sentBytes(88).size(), 1);
    EXPECT_EQ(d.lbGrpDeptName, QStringLiteral("Отдел 4"));
}
