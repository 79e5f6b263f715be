// The emergency page: the test receipt's commands and unique sale number, and the
// recovery of an open receipt by its transaction status.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonReceipt.h"

using namespace fptest;

namespace {

// Fixture for the emergency page. commands() reduces each request to its command number, so a test
// can check the order of commands without repeating their data.
class ReceiptTest : public QuillonTest {
protected:
    TQuillonReceipt& receipt() { return logic<TQuillonReceipt>(); }
    QStringList commands() const
    {
        QStringList out;
        // A request reads "number:data", so the part before the first colon is the command:
        // "48:1,8461" gives "48", and "48:" gives "48" too.
        for (const QString& s : sent())
            out << s.section(':', 0, 0);
        return out;
    }
};

} // namespace

// Command 48 goes out twice: with no data it asks for the printer's last receipt number, and with
// data it opens the receipt. The unique sale number is built between the two, from that number
// plus one.
TEST_F(ReceiptTest, TheTestReceiptOpensSellsTwiceTotalsAndCloses)
{
    simulator.setAnswer(74, {});
    receipt().btn_TESTBON_2Click();
    EXPECT_TRUE(alerts().isEmpty()) << messages.shown.join('\n').toStdString();
    EXPECT_EQ(commands(), (QStringList{"48", "48", "49", "49", "51", "53", "56"}));
    const QStringList s = sent();
    // Byte for byte as the description formats them: operator 1 with the model group's
    // default password, till 1; the two sales of group Б; the subtotal; the total paid in cash.
    const QString sale = QStringLiteral("49:Примерна продажба - ред 1\nПримерна продажба - ред 2\tБ");
    const QString total = QStringLiteral("53:Примерен текст - ред 1\nПримерен текст - ред 2\tP");
    // The sales of 0.01 and -0.01 cancel out, which is why the total is paid with 0.00 and the
    // test receipt leaves no turnover.
    EXPECT_EQ(s, (QStringList{"48:", "48:1,8461,1,KL000001-0001-0000001", sale + "0.01*1.000", sale + "-0.01*1.000",
                              "51:00", total + "0.00", "56:"}));
    EXPECT_EQ(s[0], "48:");
    // The serial number of the identification, operator 1, the next receipt number.
    EXPECT_EQ(receipt().lastUNP, "KL000001-0001-0000001");
    EXPECT_TRUE(s[1].endsWith("KL000001-0001-0000001")) << s[1].toStdString();
    // The printer's side must have received the same number that the page keeps in lastUNP.
    EXPECT_EQ(side.lastUNP(), "KL000001-0001-0000001");
    EXPECT_FALSE(side.receiptOpen());
    ASSERT_EQ(defaults().size(), 1);
    EXPECT_TRUE(defaults()[0]); // default Yes

    // The next one counts on from the printer's number.
    simulator.clearRequests();
    // Clearing the requests empties only the log. The simulated printer keeps its count, so this
    // run reads a number one higher and ends in 0000002.
    receipt().btn_TESTBON_2Click();
    EXPECT_EQ(receipt().lastUNP, "KL000001-0001-0000002");
}

// The operator is padded to four digits and the receipt number to seven, but a longer value is
// never cut. The usual length is 8+1+4+1+7 = 21 characters, and a nine-digit number makes it 23.
TEST_F(ReceiptTest, UniqueSaleNumbers)
{
    EXPECT_EQ(TQuillonReceipt::build_UNP("KL000001", 1, 1), "KL000001-0001-0000001");
    EXPECT_EQ(TQuillonReceipt::build_UNP("KL000001", 12345, 1), "KL000001-12345-0000001");
    EXPECT_EQ(TQuillonReceipt::build_UNP("KL000001", 1, 123456789), "KL000001-0001-123456789");
}

// The length can be checked only once the number is known, so the empty 48 is still sent. The
// refusal must come before the second 48, or a receipt would be left open.
TEST_F(ReceiptTest, ASaleNumberLongerThanTheOpeningTakesIsRefusedBeforePrinting)
{
    // Only the 48 without data is replaced. Everything else goes to the normal printer side, so an
    // opening sent by mistake would be answered and would show up in the checks below.
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 48 && data.isEmpty())
            return QByteArray("123456788"); // the UNP gets nine digits: 23 characters
        return side.answer(cmd, data);
    });
    receipt().btn_TESTBON_2Click();
    EXPECT_EQ(sent(), QStringList{"48:"});
    ASSERT_EQ(alerts().size(), 1);
    // The alert quotes the number that was built: 123456788 plus one.
    EXPECT_TRUE(alerts()[0].contains("KL000001-0001-123456789"));
    EXPECT_FALSE(side.receiptOpen());
}

// An answer that does not parse as an integer counts as 0, and adding one gives 0000001. The
// receipt is then printed under that number instead of being refused.
TEST_F(ReceiptTest, ANumberThatIsNotAnIntegerStartsTheSequenceAtOne)
{
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 48 && data.isEmpty())
            return QByteArray("P");
        return side.answer(cmd, data);
    });
    receipt().btn_TESTBON_2Click();
    EXPECT_TRUE(receipt().lastUNP.endsWith("-0000001"));
}

// A subtotal answer with 8 or 10 fields stops the sequence after the receipt is already open. The
// page does not cancel it by itself; it reads the status, which turns the emergency button on.
TEST_F(ReceiptTest, AnUnexpectedSubtotalIsReportedAndTheReceiptLeftToTheEmergencyButton)
{
    for (int count : {8, 10}) {
        // The previous pass leaves its receipt open, so it is reset here to give both counts the
        // same start.
        side.setReceipt(0, 0, 0, 0, true);
        messages.shown.clear();
        side.setSubtotalFields(count);
        receipt().btn_TESTBON_2Click();
        ASSERT_EQ(alerts().size(), 1) << count;
        EXPECT_TRUE(alerts()[0].contains(QString::number(count)));
        EXPECT_TRUE(side.receiptOpen());
        EXPECT_EQ(commands().last(), "76"); // the status read that enables the emergency button
        EXPECT_TRUE(context->panic.panicEnabled);
        EXPECT_EQ(context->panic.open, "Отворен е фискален бон.");
        simulator.clearRequests();
    }
}

// The question comes before the first request, so a No does not even read the receipt number.
TEST_F(ReceiptTest, NoAtTheQuestionSendsNothing)
{
    messages.answer = false;
    receipt().btn_TESTBON_2Click();
    EXPECT_TRUE(sent().isEmpty());
}

// ---- Recovery ----------------------------------------------------------------------------

TEST_F(ReceiptTest, RecoveryByTransactionStatus)
{
    // One row of the recovery table. Amounts are in hundredths (1250 is 12.50), and answers holds
    // the replies to the questions in the order they are asked.
    struct Case {
        const char* name;
        int open;
        long long amount, tender;
        bool fiscal;
        std::vector<bool> answers;
        QStringList commands; // after the first status read
        bool refuseCancel;
    };
    // The choice depends on tender against amount. Nothing paid leads to cancelling (60), 500 of
    // 1250 to paying the rest (53) and closing (56), and 1250 of 1250 to closing alone. A
    // non-fiscal receipt is closed with 39 without a question. Whenever a receipt was open the
    // status is read once more, even after a No.
    const Case cases[] = {
        {"no receipt", 0, 0, 0, true, {}, {}, false},
        {"non-fiscal", 1, 0, 0, false, {}, {"39", "76"}, false},
        {"nothing paid: cancelled", 1, 1250, 0, true, {true}, {"60", "76"}, false},
        {"nothing paid, No", 1, 1250, 0, true, {false}, {"76"}, false},
        {"a failed cancel: paid and closed", 1, 1250, 0, true, {true}, {"60", "53", "56", "76"}, true},
        {"partly paid", 1, 1250, 500, true, {true}, {"53", "56", "76"}, false},
        {"fully paid", 1, 1250, 1250, true, {true}, {"56", "76"}, false},
    };
    for (const Case& c : cases) {
        // Set on each pass, so a refusal from one row does not carry over to the next.
        side.setRefuse(60, c.refuseCancel);
        side.setReceipt(c.open, 1, c.amount, c.tender, c.fiscal);
        simulator.clearRequests();
        messages.shown.clear();
        messages.answers = std::deque<bool>(c.answers.begin(), c.answers.end());
        receipt().btn_PANICClick();
        QStringList expected{"76"};
        expected += c.commands;
        EXPECT_EQ(commands(), expected) << c.name;
        EXPECT_FALSE(context->panic.panicEnabled) << c.name;
        // A refused cancel is reported and the recovery goes on to pay and close. The single Yes
        // covers both ways, as no second answer is queued.
        if (c.refuseCancel) {
            EXPECT_EQ(alerts(), QStringList{"Програмата не успява да анулира фискалния бон."});
        }
    }
    side.setRefuse(60, false);
}

TEST_F(ReceiptTest, AFailedCashPaymentSaysItFailedAndEndsBeforeTheClose)
{
    side.setRefuse(53, true);
    side.setReceipt(1, 2, 1250, 500, true);
    receipt().btn_PANICClick();
    EXPECT_EQ(commands(), (QStringList{"76", "53", "76"}));
    EXPECT_EQ(alerts(), QStringList{"Програмата не успява да извърши плащане на цялата сума в брой."});
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains("Сумата за заплащане е: 7.5\r\n"));
}

TEST_F(ReceiptTest, TenderBelowOneCentCountsAsNothingPaid)
{
    side.setReceipt(1, 1, 1250, 0, true);
    receipt().btn_PANICClick();
    ASSERT_FALSE(questions().isEmpty());
    EXPECT_TRUE(questions()[0].startsWith("Програмата открива, че има отворен фискален бон.\r\n"));
}

// The answer to 76 says a receipt is open with nothing paid, while the status bytes are all zero.
// The two disagree, so no question's outcome may lead to a cancel, payment or close.
TEST_F(ReceiptTest, AnOpenReceiptWithoutItsStatusBitOnlyReadsTheStatusAgain)
{
    side.setReceipt(1, 1, 1250, 0, true);
    side.setStatusBase(QByteArray(6, '\0'));
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 76)
            return QByteArray("1,1,1250,0");
        return side.answer(cmd, data);
    });
    simulator.setStatusBytes(QByteArray(6, '\0'));
    receipt().btn_PANICClick();
    EXPECT_EQ(commands(), (QStringList{"76", "76"}));
}
