// Departments and the invoice range: the number rule, the lookup's answer, the
// programming input and the range's checks and question.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonDepartments.h"

using namespace fptest;

namespace {

class DepartmentsTest : public QuillonTest {
protected:
    TQuillonDepartments& departments() { return logic<TQuillonDepartments>(); }
    QString text(const char* name) { return v().text(QLatin1String(name)); }
};

} // namespace

TEST_F(DepartmentsTest, NumbersOutsideTheRangeAreRefusedAndReset)
{
    for (const char* number : {"0", "1201", "x"}) {
        messages.shown.clear();
        v().setText(QStringLiteral("ed_DEPT_NUMB"), QLatin1String(number));
        departments().btn_GET_DEPTINFOClick();
        EXPECT_EQ(alerts(), QStringList{"Моля подайте правилна стойност на номера на департамента!\r\n"
                                                 "Възможни стойности: (1 - 1200)"});
        EXPECT_EQ(text("ed_DEPT_NUMB"), "1");
    }
    EXPECT_TRUE(sent().isEmpty());
    v().setText(QStringLiteral("ed_DEPT_NUMB"), QStringLiteral("1200"));
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(sent(), QStringList{"88:1200"});
}

TEST_F(DepartmentsTest, ProgrammingReadsBack)
{
    v().setText(QStringLiteral("ed_DEPT_NUMB"), QStringLiteral(" 7 "));
    v().setIndex(QStringLiteral("cbx_DEPT_TOTAX"), 2); // В
    v().setText(QStringLiteral("ed_DEPNAME_1"), QStringLiteral("Хляб и тестени изделия от пекарната  XX")); // 39
    v().setText(QStringLiteral("ed_DEPNAME_2"), QString());
    departments().btn_SAVE_DEPTINFOClick(); // the number is sent trimmed
    ASSERT_EQ(sentBytes().size(), 1u);
    // Cut to 36 characters, then trimmed; no line feed without line 2.
    EXPECT_EQ(sentBytes()[0], "87:7," + cp1251(QStringLiteral("В,Хляб и тестени изделия от пекарната")));
    v().setText(QStringLiteral("ed_DEPNAME_2"), QStringLiteral(" втори ред "));
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(sentBytes()[1], "87:7," + cp1251(QStringLiteral("В,Хляб и тестени изделия от пекарната\nвтори ред")));

    v().setText(QStringLiteral("ed_DEPT_NUMB"), QStringLiteral("7"));
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(text("ed_DEPNAME_1"), "Хляб и тестени изделия от пекарната");
    EXPECT_EQ(text("ed_DEPNAME_2"), "втори ред");
    EXPECT_EQ(v().index(QStringLiteral("cbx_DEPT_TOTAX")), 2);
    EXPECT_EQ(text("lb_DEP_RecSum_1"), "0");
}

TEST_F(DepartmentsTest, LookupAnswers)
{
    simulator.setHandler({});
    simulator.setAnswer(88, cp1251(QStringLiteral("PC,0,0,12,34.50,Четиридесет знака текст без нов ред тук!!")));
    v().setText(QStringLiteral("ed_DEPT_NUMB"), QStringLiteral("1"));
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(v().index(QStringLiteral("cbx_DEPT_TOTAX")), 2); // C -> В
    EXPECT_EQ(text("ed_DEPNAME_1"), "Четиридесет знака текст без нов ред тук!!");
    EXPECT_EQ(text("lb_DEP_RecSum_1"), "12");
    EXPECT_EQ(text("lb_DEP_TotSum_1"), "34.50");

    simulator.setAnswer(88, "F");
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(infos(), QStringList{"Департамент с такъв номер не е програмиран в принтера."});
    EXPECT_EQ(text("ed_DEPNAME_1"), "");
    EXPECT_EQ(text("lb_DEP_TotSum_1"), "0.00");
    EXPECT_EQ(v().index(QStringLiteral("cbx_DEPT_TOTAX")), -1);
}

TEST_F(DepartmentsTest, ProgrammingRules)
{
    v().setText(QStringLiteral("ed_DEPT_NUMB"), QStringLiteral("3"));
    v().setIndex(QStringLiteral("cbx_DEPT_TOTAX"), -1);
    v().setText(QStringLiteral("ed_DEPNAME_1"), QStringLiteral("Мляко"));
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(v().takeFocus(), "cbx_DEPT_TOTAX");
    v().setIndex(QStringLiteral("cbx_DEPT_TOTAX"), 0);
    v().setText(QStringLiteral("ed_DEPNAME_1"), QStringLiteral("  "));
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(v().takeFocus(), "ed_DEPNAME_1");
    v().setText(QStringLiteral("ed_DEPNAME_1"), QStringLiteral("Мляко\nсирене"));
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(v().takeFocus(), "ed_DEPNAME_1");
    EXPECT_TRUE(sent().isEmpty());
}

// ---- Invoices ----------------------------------------------------------------------------

TEST_F(DepartmentsTest, InvoiceRangeReadAndWritten)
{
    side.setInvoices(1, 100, 100);
    departments().btn_GET_INVOICESClick();
    EXPECT_EQ(text("ed_FAKTURI_START"), "1");
    EXPECT_EQ(text("ed_FAKTURI_CURRENT"), "100");
    v().setText(QStringLiteral("ed_FAKTURI_START"), QStringLiteral("101"));
    v().setText(QStringLiteral("ed_FAKTURI_END"), QStringLiteral("200"));
    departments().btn_SAVE_INVOICESClick();
    EXPECT_EQ(sent(), (QStringList{"66:", "66:101,200"}));
    EXPECT_EQ(side.invoices()[0], 101);
    // The range holds both its ends: 101 to 200 is a hundred numbers.
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0], "Програмата засича, че сте задали интервал от 100 допустими номера на фактура.\r\n"
                                       "Начален номер: 101\r\nКраен номер: 200\r\n\r\n"
                                       "Сигурни ли сте, че зададения интервал е валиден?");
    EXPECT_FALSE(defaults()[0]);
}

TEST_F(DepartmentsTest, InvoiceCountAndMarker)
{
    const auto question = [this](const char* start, const char* end) {
        v().setText(QStringLiteral("ed_FAKTURI_START"), QLatin1String(start));
        v().setText(QStringLiteral("ed_FAKTURI_END"), QLatin1String(end));
        return departments().invoiceQuestion();
    };
    EXPECT_TRUE(question("1", "100000").contains("от 100000 допустими"));
    EXPECT_FALSE(question("1", "100000").contains("[повече от 100000]"));
    EXPECT_TRUE(question("1", "100001").contains("от 100001 допустими номера на фактура.\r\n[повече от 100000]\r\n"));
}

TEST_F(DepartmentsTest, InvoiceRangeRules)
{
    struct Case {
        const char* start;
        const char* end;
        const char* focus; // empty: refused silently or accepted (ok)
        bool ok;
    };
    const Case cases[] = {
        {"x", "10", "", false},
        {"10", "5", "ed_FAKTURI_END", false},
        {"0000000000", "5", "ed_FAKTURI_START", false},
        {"5", "5", "ed_FAKTURI_END", false},
        {"12345678901", "99999999999", "ed_FAKTURI_START", false},
        {"1", "99999999999", "ed_FAKTURI_END", false},
        {"0", "10", "", true},
    };
    for (const Case& c : cases) {
        v().setText(QStringLiteral("ed_FAKTURI_START"), QLatin1String(c.start));
        v().setText(QStringLiteral("ed_FAKTURI_END"), QLatin1String(c.end));
        EXPECT_EQ(departments().check_InvoiceRangeInput(), c.ok) << c.start;
        EXPECT_EQ(v().takeFocus(), QLatin1String(c.focus)) << c.start;
    }
}
