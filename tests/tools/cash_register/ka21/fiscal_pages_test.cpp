// Fiscalisation, cash in and out, emergency command.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"

using namespace ka21test;

namespace {

// Runs the fiscal page against a register of the newer kind. The values structs stand in for the
// input boxes and labels: a test fills one, calls a page method and checks both what the register
// received and what was written back.
class FiscalPages : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

// Records the default button of each question.
struct DefaultsRecorder : crtest::RecordingMessages {
    std::vector<bool> defaults;
    bool question(const QString& t, bool defaultYes) override
    {
        defaults.push_back(defaultYes);
        // Leaves the recording and the reply to the base class, so `said` and `answer` work here
        // as in the other tests.
        return RecordingMessages::question(t, defaultYes);
    }
};

} // namespace

TEST_F(FiscalPages, ReadShowsSerialMemoryAndIdentifier)
{
    data->tables().forceAnswer(sim::SimTableSide::kRead, 17, 1, "E3");
    TKA21_FiscalValues v;
    // A marker text: if the failed reading wrote anything, even an empty string, it would be gone.
    v.ledFMnumber = QStringLiteral("остава");
    ASSERT_TRUE(TKA21_Fiscal(*x).readFiscTab(v));
    // The error for table 17 does not stop the read: 18 is still asked for, and the method still
    // returns true.
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("„16;1;"), QStringLiteral("„17;1;"), QStringLiteral("„18;1;")}));
    EXPECT_EQ(v.ledSerial, QStringLiteral("KL000001"));
    EXPECT_EQ(v.ledFMnumber, QStringLiteral("остава"));
    EXPECT_EQ(v.ledEIK, QStringLiteral("123456789"));
    EXPECT_EQ(v.ledEIKname, QStringLiteral("ФИРМА"));
}

// Fiscalisation cannot be undone: its question defaults to No, and No sends nothing.
TEST_F(FiscalPages, FiscalisationAsksWithNoAsTheDefault)
{
    DefaultsRecorder asked;
    asked.answer = false;
    // A context of its own, so that the page's questions reach the recorder and not the messages
    // object of the fixture.
    TKA21Context ctx(*dm, asked);
    TKA21Access& ex = ctx.access;
    TKA21_FiscalValues v;
    // The blanks around the number are there on purpose: the register must receive "KL000001"
    // without them.
    v.ledSerial = QStringLiteral("  KL000001 ");
    EXPECT_FALSE(TKA21_Fiscal(ex).btnFiscalizeClick(v));
    EXPECT_EQ(asked.defaults, std::vector<bool>({false}));
    EXPECT_EQ(asked.said, QStringList({QStringLiteral("question: Фискализацията е необратим процес\r\nСигурни ли сте?")}));
    EXPECT_TRUE(simulator.requests().empty());
    EXPECT_FALSE(data->fiscalised());

    asked.answer = true;
    ASSERT_TRUE(TKA21_Fiscal(ex).btnFiscalizeClick(v));
    EXPECT_EQ(sentBytes(72), QByteArrayList({"KL000001"}));
    EXPECT_TRUE(data->fiscalised());
    EXPECT_EQ(asked.said.last(), QStringLiteral("info: Данните за записани успешно."));
}

TEST_F(FiscalPages, CashInAndOutAndTheCashReading)
{
    TKA21_Fiscal page(*x);
    TKA21_CashValues v;
    // The amounts come in hundredths: 150000 is 1500, 2000 is 20 and 1230 is 12.3.
    simulator.setAnswer(70, "P,150000,2000,1230");
    device->setFallback({});
    ASSERT_TRUE(page.btnCashInClick(v));
    EXPECT_EQ(sentBytes(70), QByteArrayList({"0.01"}));
    EXPECT_EQ(v.lbCashSum, QStringLiteral("1500"));
    EXPECT_EQ(v.lbCashIn, QStringLiteral("20"));
    EXPECT_EQ(v.lbCashOut, QStringLiteral("12.3"));
    // Shows the same answer with two decimals, where the button drops trailing zeros: 1500.00
    // against 1500. The two formats are checked separately.
    ASSERT_TRUE(page.read_CashInOut(v));
    EXPECT_EQ(v.lbCashSum, QStringLiteral("1500.00"));
    EXPECT_EQ(v.lbCashOut, QStringLiteral("12.30"));
    // From here the simulated register keeps the sums itself, so the later figures follow from the
    // amounts sent.
    device->setFallback([this](std::uint16_t cmd, const QByteArray& d) { return data->answer(cmd, d); });
    simulator.clearRequests();
    v.ledCashOut = QStringLiteral("12.30");
    ASSERT_TRUE(page.btnCashOutClick(v));
    // Cash out goes through the same command as cash in, and the page adds the minus sign to the
    // entered amount.
    EXPECT_EQ(sentBytes(70), QByteArrayList({"-12.30"}));
    EXPECT_EQ(v.lbCashOut, QStringLiteral("24.6"));
    v.ledCashIn = QStringLiteral("5.00");
    ASSERT_TRUE(page.btnCashInClick(v));
    EXPECT_EQ(sentBytes(70).last(), QByteArray("5.00"));
    // 1500 - 12.30 + 5.00 = 1492.70, shown without the last zero.
    EXPECT_EQ(v.lbCashSum, QStringLiteral("1492.7"));
}

TEST_F(FiscalPages, EmergencyCommandSendsNoData)
{
    ASSERT_TRUE(TKA21_Fiscal(*x).btnPanicOpClick());
    // The list has one empty entry: the command was sent once, with no data. An empty list would
    // mean that it was not sent.
    EXPECT_EQ(sentBytes(60), QByteArrayList({QByteArray()}));
}

namespace {

class FiscalPagesOld : public PagesTest {
protected:
    void SetUp() override { connectOld(); }
};

} // namespace

TEST_F(FiscalPagesOld, CashReadingByRawCommand70)
{
    TKA21_CashValues v;
    ASSERT_TRUE(TKA21_Fiscal(*x).read_CashInOut(v));
    // Command 70 without an amount moves no cash and just returns the sums, which are shown with
    // two decimals as on the newer device.
    EXPECT_EQ(sentBytes(70), QByteArrayList({QByteArray()}));
    EXPECT_EQ(v.lbCashSum, QStringLiteral("1500.00"));
    EXPECT_EQ(v.lbCashIn, QStringLiteral("20.00"));
}
