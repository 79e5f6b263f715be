// Departments and the invoice range: the number rule, the lookup's answer, the
// programming input and the range's checks and question.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonDepartments.h"

using namespace fptest;

namespace {

class DepartmentsTest : public QuillonTest {
protected:
    TQuillonDepartments& departments() { return logic<TQuillonDepartments>(); }
};

} // namespace

// "0" and "1201" lie just outside the limits and "x" is no number; a refusal puts the number back
// to "1" and names the field.
TEST_F(DepartmentsTest, NumbersOutsideTheRangeAreRefusedAndReset)
{
    for (const char* number : {"0", "1201", "x"}) {
        messages.shown.clear();
        department().number = QLatin1String(number);
        departments().btn_GET_DEPTINFOClick();
        EXPECT_EQ(alerts(), QStringList{"Моля подайте правилна стойност на номера на департамента!\r\n"
                                                 "Възможни стойности: (1 - 1200)"});
        EXPECT_EQ(department().number, "1");
        // The exchange also resets the mark, so the next round can't pass on a refusal left by
        // this one.
        EXPECT_EQ(std::exchange(department().refused, TQuillonDepartmentData::None), TQuillonDepartmentData::Number);
    }
    EXPECT_TRUE(sent().isEmpty());
    // The upper limit itself is accepted, and its request is the first one sent in this test.
    department().number = QStringLiteral("1200");
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(sent(), QStringList{"88:1200"});
}

TEST_F(DepartmentsTest, ProgrammingReadsBack)
{
    TQuillonDepartmentData& d = department();
    d.number = QStringLiteral(" 7 ");
    d.group = 2; // В
    // The first 36 characters end in one blank, which the trim after the cut removes: 39 becomes
    // 36, then 35.
    d.line1 = QStringLiteral("Хляб и тестени изделия от пекарната  XX"); // 39
    d.line2 = QString();
    departments().btn_SAVE_DEPTINFOClick(); // the number is sent trimmed
    ASSERT_EQ(sentBytes().size(), 1u);
    // Cut to 36 characters, then trimmed; no line feed without line 2.
    EXPECT_EQ(sentBytes()[0], "87:7," + cp1251(QStringLiteral("В,Хляб и тестени изделия от пекарната")));
    // The second line is trimmed too and follows the first after a line feed, inside the same
    // field of the request.
    d.line2 = QStringLiteral(" втори ред ");
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(sentBytes()[1], "87:7," + cp1251(QStringLiteral("В,Хляб и тестени изделия от пекарната\nвтори ред")));

    d.number = QStringLiteral("7");
    // The lookup splits the stored text at the line feed again and turns the letter В back into
    // index 2.
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(d.line1, "Хляб и тестени изделия от пекарната");
    EXPECT_EQ(d.line2, "втори ред");
    EXPECT_EQ(d.group, 2);
    EXPECT_EQ(d.sales, "0"); // lb_DEP_RecSum_1
}

TEST_F(DepartmentsTest, LookupAnswers)
{
    // With the rig's handler taken off, command 88 gets the fixed answers set below.
    simulator.setHandler({});
    // After the "P" comes the group as a Latin letter, then two fields not checked here, the sales
    // count, the sum and the text. The text is longer than 36 characters and is still shown whole:
    // the cut belongs to writing, not to reading.
    simulator.setAnswer(88, cp1251(QStringLiteral("PC,0,0,12,34.50,Четиридесет знака текст без нов ред тук!!")));
    TQuillonDepartmentData& d = department();
    d.number = QStringLiteral("1");
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(d.group, 2); // C -> В
    EXPECT_EQ(d.line1, "Четиридесет знака текст без нов ред тук!!");
    EXPECT_EQ(d.sales, "12");
    EXPECT_EQ(d.sum, "34.50");

    // A department that isn't programmed is reported as information, and the values of the
    // previous lookup must not stay on the page.
    simulator.setAnswer(88, "F");
    departments().btn_GET_DEPTINFOClick();
    EXPECT_EQ(infos(), QStringList{"Департамент с такъв номер не е програмиран в принтера."});
    EXPECT_EQ(d.line1, "");
    EXPECT_EQ(d.sum, "0.00");
    EXPECT_EQ(d.group, -1);
}

TEST_F(DepartmentsTest, ProgrammingRules)
{
    using D = TQuillonDepartmentData;
    D& d = department();
    d.number = QStringLiteral("3");
    // Index -1 means no group is chosen; the line is already valid here, so the refusal can come
    // from the group alone.
    d.group = -1;
    d.line1 = QStringLiteral("Мляко");
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(std::exchange(d.refused, D::None), D::Group);
    d.group = 0;
    d.line1 = QStringLiteral("  ");
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(std::exchange(d.refused, D::None), D::Line1);
    d.line1 = QStringLiteral("Мляко\nсирене");
    departments().btn_SAVE_DEPTINFOClick();
    EXPECT_EQ(std::exchange(d.refused, D::None), D::Line1);
    EXPECT_TRUE(sent().isEmpty());
}

// ---- Invoices ----------------------------------------------------------------------------

TEST_F(DepartmentsTest, InvoiceRangeReadAndWritten)
{
    // Command 66 serves both ways: with no data it reads the range, with "start,end" it writes it.
    side.setInvoices(1, 100, 100);
    departments().btn_GET_INVOICESClick();
    EXPECT_EQ(invoices().start, "1");
    EXPECT_EQ(invoices().current, "100");
    invoices().start = QStringLiteral("101");
    invoices().end = QStringLiteral("200");
    departments().btn_SAVE_INVOICESClick();
    EXPECT_EQ(sent(), (QStringList{"66:", "66:101,200"}));
    EXPECT_EQ(side.invoices()[0], 101);
    // The range holds both its ends: 101 to 200 is a hundred numbers.
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0], "Програмата засича, че сте задали интервал от 100 допустими номера на фактура.\r\n"
                                       "Начален номер: 101\r\nКраен номер: 200\r\n\r\n"
                                       "Сигурни ли сте, че зададения интервал е валиден?");
    // The question is preset to "no", so the write needs a deliberate yes.
    EXPECT_FALSE(defaults()[0]);
}

TEST_F(DepartmentsTest, InvoiceCountAndMarker)
{
    // Builds just the question's text from the two fields, without going through the write.
    const auto question = [this](const char* start, const char* end) {
        invoices().start = QLatin1String(start);
        invoices().end = QLatin1String(end);
        return departments().invoiceQuestion();
    };
    // 100000 - 1 + 1 gives exactly 100000 numbers, which is still without the marker; one number
    // more brings it.
    EXPECT_TRUE(question("1", "100000").contains("от 100000 допустими"));
    EXPECT_FALSE(question("1", "100000").contains("[повече от 100000]"));
    EXPECT_TRUE(question("1", "100001").contains("от 100001 допустими номера на фактура.\r\n[повече от 100000]\r\n"));
}

TEST_F(DepartmentsTest, InvoiceRangeRules)
{
    struct Case {
        const char* start;
        const char* end;
        TQuillonInvoicesData::Field focus; // None: refused silently or accepted (ok)
        bool ok;
    };
    using I = TQuillonInvoicesData;
    // The end must be greater than the start: "5" to "5" is refused although it would hold one
    // number. Eleven digits are too many in either field, and with both too long the start is
    // named first. A single "0" passes as a start, while ten zeros do not.
    const Case cases[] = {
        {"x", "10", I::None, false},
        {"10", "5", I::End, false},
        {"0000000000", "5", I::Start, false},
        {"5", "5", I::End, false},
        {"12345678901", "99999999999", I::Start, false},
        {"1", "99999999999", I::End, false},
        {"0", "10", I::None, true},
    };
    for (const Case& c : cases) {
        invoices().start = QLatin1String(c.start);
        invoices().end = QLatin1String(c.end);
        EXPECT_EQ(departments().check_InvoiceRangeInput(), c.ok) << c.start;
        EXPECT_EQ(std::exchange(invoices().refused, I::None), c.focus) << c.start;
    }
}
