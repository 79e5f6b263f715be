// Tax rates, parameters, receipt format and service pages against the simulated register.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"

using namespace ka21test;

namespace {

// Drives the settings pages against a simulated register and checks both the requests that leave
// and the values that come back. A test makes a TKA21_Settings over the rig's access object and
// passes it a plain values struct, which a read fills and a write sends. sentBytes and sentText
// pick requests out of the simulator's log by command number, so the log is cleared between a read
// and the write after it wherever the two use the same command. Failures are judged by the false
// return, the recorded messages and what is absent from the log. A second fixture repeats the tax
// rates on an older model.
class SettingsPages : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

} // namespace

TEST_F(SettingsPages, TaxRatesReadAndWrite)
{
    TKA21_Settings page(*x);
    TKA21_VatValues v;
    ASSERT_TRUE(page.readVATs(v));
    EXPECT_EQ(sentBytes(83), QByteArrayList({QByteArray()}));
    EXPECT_TRUE(v.allowed[0] && v.allowed[1] && !v.allowed[2]);
    EXPECT_EQ(v.rates[0], QStringLiteral("20.00"));
    EXPECT_EQ(v.rates[1], QStringLiteral("9.00"));
    EXPECT_EQ(v.rates[7], QStringLiteral("0.00"));

    simulator.clearRequests();
    v.allowed[1] = false; // forbidden: its rate goes as 0.00 whatever the edit holds
    v.rates[1] = QStringLiteral("33");
    v.allowed[2] = true;
    v.rates[2] = QStringLiteral("7.5");
    ASSERT_TRUE(page.btnSetVATClick(v));
    // The digits 10100000 are the allowed flags in group order: group 0 is still allowed, group 1
    // was just forbidden and group 2 just allowed. The typed 7.5 leaves as 7.50, and the 33 left
    // in group 1 leaves as 0.00.
    EXPECT_EQ(sentText(83),
              QStringList({QStringLiteral("0,2,ЛВ,10100000,20.00,0.00,7.50,0.00,0.00,0.00,0.00,0.00")}));
    // A fresh struct, so that the 7.50 can come from the register alone and not from the edits
    // above.
    TKA21_VatValues back;
    ASSERT_TRUE(page.readVATs(back));
    EXPECT_EQ(back.rates[2], QStringLiteral("7.50"));
}

TEST_F(SettingsPages, ARateThatIsNoNumberIsAnExceptionAndNothingIsSent)
{
    TKA21_Settings page(*x);
    TKA21_VatValues v;
    ASSERT_TRUE(page.readVATs(v));
    simulator.clearRequests();
    v.rates[0] = QStringLiteral("abc");
    EXPECT_FALSE(page.btnSetVATClick(v));
    EXPECT_TRUE(sentBytes(83).isEmpty());
    // The failed conversion does not reach the caller as an exception: the click catches it,
    // returns false and shows one plain text that names the method.
    ASSERT_EQ(messages.said.size(), 1);
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("plain: Exception in method \"btnSetVATClick\":")));
}

TEST_F(SettingsPages, ParametersReadAndWriteTables1And26)
{
    TKA21_Settings page(*x);
    TKA21_ParamValues v;
    ASSERT_TRUE(page.readParamsTab(v));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("„1;1;"), QStringLiteral("„26;1;")}));
    // Seeded "1;0;0;0;0;0;1;1;0;0;0;0;0;0;0;0;30;": field 4 "0" ticks the inverted box.
    EXPECT_EQ(v.ledLogical, QStringLiteral("1"));
    EXPECT_TRUE(v.chbxOpenDrawer);
    EXPECT_FALSE(v.chbxZnullItems);
    EXPECT_TRUE(v.chbxZconnectKasa);
    EXPECT_TRUE(v.chbx_PrintAutoZreport);
    EXPECT_EQ(v.cbx_BlockOnAutoZreport, 0);
    EXPECT_TRUE(v.ledTimetoOFF.isEmpty()); // KA-21 has no auto-power-off field

    simulator.clearRequests();
    v.ledLogical = QStringLiteral("7");
    v.chbxOpenDrawer = true;
    v.cbxPeriodicRep = 2;
    v.cbx_BlockOnAutoZreport = 1;
    ASSERT_TRUE(page.btnSetParametersClick(v));
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 2);
    // After the table and row numbers, field 1 carries the typed 7 and field 13 the 2 chosen in
    // cbxPeriodicRep.
    EXPECT_EQ(sent[0], QStringLiteral("†1;1;7;0;0;0;0;0;1;1;0;0;0;0;2;0;0;0;"));
    // Field 1 leaves empty. Field 3 is the 1 chosen in cbx_BlockOnAutoZreport, the same position
    // the last test of these pages seeds for reading.
    EXPECT_EQ(sent[1], QStringLiteral("†26;1;;1;1;1;0;0;0;0;0;0;0;0;0;0;"));
    EXPECT_EQ(messages.said.last(), QStringLiteral("info: Данните за записани успешно."));
}

TEST_F(SettingsPages, AParametersErrorAnswerIsShownAndTable26IsNotWritten)
{
    // The error is tied to the write of table 1, row 1, so a second command-255 request in the log
    // would mean that the page went on to table 26 after it.
    data->tables().forceAnswer(sim::SimTableSide::kWrite, 1, 1, "E4");
    TKA21_ParamValues v;
    EXPECT_FALSE(TKA21_Settings(*x).btnSetParametersClick(v));
    EXPECT_EQ(sentText(255).size(), 1);
    EXPECT_EQ(messages.status, QStringLiteral("E4"));
}

// A table-1 write that gets no answer ends the write: table 26 alone must not be
// written and reported as the parameters saved.
TEST_F(SettingsPages, AParametersWriteWithoutAnAnswerEndsBeforeTable26)
{
    sim::SimFaults silent;
    silent.silence = true;
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    simulator.setFaults(silent, 2);
    simulator.clearRequests();
    TKA21_ParamValues v;
    EXPECT_FALSE(TKA21_Settings(*x).btnSetParametersClick(v));
    simulator.clearFaults();
    // The number of requests is left open, because an unanswered one may be repeated; what counts
    // is that none of them writes table 26.
    for (const QString& t : sentText(255))
        EXPECT_FALSE(t.startsWith(QStringLiteral("†26;"))) << t.toStdString();
    EXPECT_FALSE(messages.said.contains(QStringLiteral("info: Данните за записани успешно.")));
    EXPECT_FALSE(messages.status.isEmpty());
}

TEST_F(SettingsPages, ReceiptFormatReadAndWrite)
{
    TKA21_Settings page(*x);
    TKA21_FormatValues v;
    ASSERT_TRUE(page.readBONFormat(v)); // "12;1;2;0;1;0;2;1;0;"
    EXPECT_EQ(v.cbxPrintContrast, QStringLiteral("12"));
    EXPECT_TRUE(v.chbxPrintDuplicate);
    EXPECT_EQ(v.cbxServiceBons, QStringLiteral("2"));
    EXPECT_TRUE(v.chbxPrintLogo);
    EXPECT_TRUE(v.chbxPrintCurrency && v.chbxPrintExchange);
    EXPECT_TRUE(v.chbxCoding);

    simulator.clearRequests();
    v.chbxPrintCurrency = false; // the exchange rate alone sends "0"
    v.cbxPrintContrast.clear();
    ASSERT_TRUE(page.btnSetBonFormatClick(v));
    // Compared with the row that was read, two fields differ: field 1 is empty because the
    // contrast was cleared, and field 7 falls from 2 (both boxes ticked) to 0. The others go back
    // as they came.
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("†5;1;;1;2;0;1;0;0;1;0;")}));
}

TEST_F(SettingsPages, ServicePasswordGoesFirstAndNeverShowsInTheTraffic)
{
    QStringList shown;
    dm->fCore().OnSendCommand = [&](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                                    const QString&, const QString& text, const QString&, const QString&) {
        shown << text;
    };
    dm->fCore().TrafficWatched = nullptr; // this handler looks at every exchange
    TKA21_Settings page(*x);
    TKA21_ServiceValues v;
    v.password = QStringLiteral("87654321");
    ASSERT_TRUE(page.readServiceTab(v, false));
    EXPECT_EQ(sentBytes(253), QByteArrayList({"0007,87654321"}));
    EXPECT_EQ(sentText(255), QStringList({QStringLiteral("„19;1;")}));
    EXPECT_EQ(v.dtpServiceDate, QDate(2021, 3, 15));
    EXPECT_EQ(v.mmoServiceMsg.value(1), QStringLiteral("Сервиз ред 2"));
    // Without this check an empty list would let the loop below pass having compared nothing.
    ASSERT_FALSE(shown.isEmpty());
    // The request log above does hold the password, so it is the text handed to the traffic
    // handler that must differ from what is sent.
    for (const QString& t : shown)
        EXPECT_FALSE(t.contains(QStringLiteral("87654321"))) << t.toStdString();

    simulator.clearRequests();
    v.mmoServiceMsg = QStringList({QString(50, u'x'), QStringLiteral("втори")});
    v.dtpServiceDate = QDate(2024, 2, 29);
    ASSERT_TRUE(page.btnSaveServiceClick(v));
    // The date 29.02.2024 leaves as 290224. The first line is cut from 50 characters to 38, and
    // the lines not given go as single spaces.
    EXPECT_EQ(sentText(255),
              QStringList({QStringLiteral("†19;1;290224;") + QString(38, u'x') + ";втори; ; ; ;;"}));
}

TEST_F(SettingsPages, ServiceReadOutsideTheRefreshNeedsAPassword)
{
    TKA21_ServiceValues v;
    EXPECT_FALSE(TKA21_Settings(*x).readServiceTab(v, false));
    EXPECT_EQ(messages.said, QStringList({QStringLiteral("alert: Моля - първо въведете валидна парола!")}));
    EXPECT_TRUE(simulator.requests().empty());
    // The frame's own refresh reads without it (and sends no password).
    ASSERT_TRUE(TKA21_Settings(*x).readServiceTab(v, true));
    EXPECT_TRUE(sentBytes(253).isEmpty());
    EXPECT_EQ(sentText(255).size(), 1);
}

TEST_F(SettingsPages, AnInvalidServiceDateShowsToday)
{
    // The text has the shape of a date, but 31 February exists in no year, so the conversion has
    // to fail.
    data->tables().setRow(19, 1, "310299;a;b;c;d;e;");
    TKA21_ServiceValues v;
    ASSERT_TRUE(TKA21_Settings(*x).readServiceTab(v, true));
    EXPECT_EQ(v.dtpServiceDate, QDate::currentDate());
}

namespace {

// Differs from SettingsPages in the connection alone, so the same page code meets an older model.
class SettingsPagesOld : public PagesTest {
protected:
    void SetUp() override { connectOld(); }
};

} // namespace

// The older models read the rates by command 83 found by its code, and cannot write them.
TEST_F(SettingsPagesOld, TaxRatesReadByCodeOnly)
{
    TKA21_Settings page(*x);
    TKA21_VatValues v;
    ASSERT_TRUE(page.readVATs(v));
    EXPECT_EQ(sentBytes(83).size(), 1);
    EXPECT_TRUE(v.allowed[0]);
    EXPECT_EQ(v.rates[1], QStringLiteral("9.00"));
    EXPECT_FALSE(page.btnSetVATClick(v));
    // The log was not cleared after the read, so a count still at 1 shows that the refused write
    // sent nothing. It is also refused without a message.
    EXPECT_EQ(sentBytes(83).size(), 1);
    EXPECT_TRUE(messages.said.isEmpty());
}

TEST_F(SettingsPages, ABlockFieldThatIsNotOneChoosesTheFirstItem)
{
    for (const char* field : {"7", "x", "1"}) {
        data->tables().setRow(26, 1, QByteArray(";1;") + field + ";1;");
        TKA21_ParamValues v;
        // Starts at -1 so that the expected 0 for "7" and "x" has to be set by the read and cannot
        // be a leftover.
        v.cbx_BlockOnAutoZreport = -1;
        ASSERT_TRUE(TKA21_Settings(*x).readParamsTab(v));
        EXPECT_EQ(v.cbx_BlockOnAutoZreport, QByteArray(field) == "1" ? 1 : 0) << field;
    }
}
