// Extra payments and network settings: requests byte for byte, the checks before a
// write, and read-back from the printer.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonNetwork.h"
#include "tools/fiscal_printer/TQuillonPayments.h"

using namespace fptest;

namespace {

class PaymentsTest : public QuillonTest {
protected:
    TQuillonPayments& payments() { return logic<TQuillonPayments>(); }
    TQuillonNetwork& network() { return logic<TQuillonNetwork>(); }
    QString& name(int i) { return context->payments.names[std::size_t(i)]; }
    void fill()
    {
        for (int i = 0; i < TQuillonPayments::kCount; ++i)
            name(i) = QStringLiteral("Плащане ") + QString::number(i + 1);
    }
};

} // namespace

TEST_F(PaymentsTest, NamesAreWrittenCutAndReadBack)
{
    fill();
    name(0) = QStringLiteral("   Тридесет знака за плащане номер 1");
    payments().btn_SAVE_ADDPAYMENTClick();
    const std::vector<QByteArray> bytes = sentBytes();
    ASSERT_EQ(bytes.size(), 11u);
    EXPECT_EQ(bytes[0], "85:I," + cp1251(QStringLiteral("Тридесет знака за плащан"))); // 24 after the trim
    EXPECT_EQ(bytes[4], "85:m," + cp1251(QStringLiteral("Плащане 5")));
    EXPECT_EQ(bytes[10], "85:s," + cp1251(QStringLiteral("Плащане 11")));

    simulator.clearRequests();
    for (int i = 0; i < TQuillonPayments::kCount; ++i)
        name(i) = QString();
    payments().btn_GET_ADDPAYMENTClick();
    EXPECT_EQ(sent().first(), "85:I");
    EXPECT_EQ(sent().last(), "85:s");
    EXPECT_EQ(name(0), "Тридесет знака за плащан");
    EXPECT_EQ(name(10), "Плащане 11");
}

TEST_F(PaymentsTest, AnEmptyNameRefusesTheWriteWithTheLastEmptyFieldFocused)
{
    fill();
    name(2) = QStringLiteral(" ");
    name(8) = QString();
    payments().btn_SAVE_ADDPAYMENTClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(context->payments.refused, 8); // ed_ADDPAYMENT_9 takes the focus
    EXPECT_EQ(alerts(),
              QStringList{"Липсващ пояснителен текст за допълнително плащане. Моля въведете текста! "});
}

TEST_F(PaymentsTest, AFailedReadStopsThere)
{
    fill();
    payments().btn_SAVE_ADDPAYMENTClick();
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 85 && data == "m") {
            sim::SimFaults nak;
            nak.nak = true;
            simulator.setFaults(nak, 3);
        }
        return side.answer(cmd, data);
    });
    payments().btn_GET_ADDPAYMENTClick();
    simulator.clearFaults();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(name(3), "Плащане 4");
    for (int i = 4; i < TQuillonPayments::kCount; ++i)
        EXPECT_EQ(name(i), "") << i;
}

TEST_F(PaymentsTest, DefaultNamesNeedNoPrinter)
{
    simulator.stop();
    payments().btn_DEF_ADDPAYMENTClick();
    EXPECT_EQ(name(0), "ДОПЪЛНИТЕЛНО ПЛАЩАНЕ 1");
    EXPECT_EQ(name(10), "С ЧЕК");
}

// ---- Network ----------------------------------------------------------------------------

TEST_F(PaymentsTest, NetworkSettingsReadAndWritten)
{
    TQuillonNetworkData& n = context->network;
    network().btn_GET_TCPIPClick();
    EXPECT_EQ(n.fields[0], "192.168.1.50");
    EXPECT_EQ(n.mac, "00-11-22-33-44-55");
    EXPECT_FALSE(n.dhcp);
    n.fields[0] = QStringLiteral("10.0.0.7");
    n.fields[2] = QStringLiteral("5000");
    n.dhcp = true;
    network().btn_SET_TCPIPClick();
    EXPECT_EQ(sent(), (QStringList{"36:", "36:", "36:10.0.0.7,255.255.255.0,5000,192.168.1.1,*1"}));
    EXPECT_EQ(side.network()[0], "10.0.0.7");
    EXPECT_EQ(side.network()[4], "1");

    simulator.clearRequests();
    for (QString& f : n.fields)
        f.clear();
    n.dhcp = false;
    network().btn_SET_TCPIPClick();
    EXPECT_EQ(sent().last(), "36:,,,,*0");
}

TEST_F(PaymentsTest, NetworkAnswersOfFewFieldsAndAnEmptyDhcp)
{
    TQuillonNetworkData& n = context->network;
    simulator.setHandler({});
    simulator.setAnswer(36, "1.2.3.4,255.0.0.0,80,1.2.3.1");
    n.dhcp = true;
    n.mac = QStringLiteral("old");
    network().btn_GET_TCPIPClick();
    EXPECT_EQ(n.fields[3], "1.2.3.1");
    EXPECT_EQ(n.mac, "");
    EXPECT_TRUE(n.dhcp); // an absent field 4 leaves the box
}

TEST_F(PaymentsTest, ASeparatorInANetworkFieldIsRefused)
{
    TQuillonNetworkData& n = context->network;
    for (int field = 0; field < 4; ++field) {
        for (const char* bad : {"1,2", "1\t2", "1\n", "1中"}) {
            for (QString& f : n.fields)
                f = QStringLiteral("1");
            n.fields[std::size_t(field)] = QString::fromUtf8(bad);
            messages.shown.clear();
            network().btn_SET_TCPIPClick();
            EXPECT_EQ(alerts().size(), 1) << field;
            EXPECT_EQ(n.refused, field); // its edit takes the focus
        }
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PaymentsTest, AFailedFirstReadStopsTheWrite)
{
    sim::SimFaults nak;
    nak.nak = true;
    simulator.setFaults(nak, -1);
    network().btn_SET_TCPIPClick();
    simulator.clearFaults();
    for (const QString& s : sent())
        EXPECT_EQ(s, "36:");
    EXPECT_EQ(alerts().size(), 1);
}
