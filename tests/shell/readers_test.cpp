// The tax-agency record readers against the simulator.
#include "core/TFiscalDevice.h"
#include "shell/Tsdm.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

class Readers : public DeviceTest {
protected:
    std::unique_ptr<Tsdm> makeSdm()
    {
        auto sdm = std::make_unique<Tsdm>(*dm);
        sdm->set_MainWindowExists(true);
        return sdm;
    }
    static QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return {QDate(y, mo, d), QTime(h, mi, s)}; }
};

} // namespace

TEST_F(Readers, CommissioningDateOfEachAnswerLayout)
{
    struct Case {
        const char* device;
        sim::PacketFormat format;
        TDEVICE_MODEL model;
        uint16_t command;
        const char* answer;
        const char* sent;
        bool ok;
        QDateTime date;
    };
    const Case cases[] = {
        {"KB-32X", sim::PacketFormat::Type2, dm_KB32X, 116, "0\tE5070C1F0B1E05\t", "0\t00118\t16\t", true,
         at(2021, 12, 31, 11, 30, 5)},
        {"KA-13", sim::PacketFormat::Type1, dm_KA13, 116, "1F0C15170A", "0021D,5", true, at(2021, 12, 31, 23, 10)},
        {"KA-13", sim::PacketFormat::Type1, dm_KA13, 116, "1F0C05170A", "0021D,5", true, at(2005, 12, 31, 23, 10)},
        {"KA-13", sim::PacketFormat::Type1, dm_KA13, 116, "1F0CFF170A", "0021D,5", false, {}},
        {"KC-49", sim::PacketFormat::Type1, dm_KC49, 37, "05.03.2020 14:07:09", "7", true, at(2020, 3, 5, 14, 7, 9)},
        {"KC-49", sim::PacketFormat::Type1, dm_KC49, 37, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "7", false, {}},
        {"KC-49", sim::PacketFormat::Type1, dm_KC49, 37, "05.03.20", "7", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        connectTo(c.device, c.format, c.model);
        simulator.setAnswer(c.command, c.answer);
        auto sdm = makeSdm();
        const QDateTime before = QDateTime::currentDateTime();
        EXPECT_EQ(sdm->getAndCheck_SOD(), c.ok);
        EXPECT_EQ(lastData(c.command), QByteArray(c.sent));
        const QDateTime stored = sdm->fNRA.From.Device.ttInfo.COMMISSIONING_DT;
        if (c.ok)
            EXPECT_EQ(stored, c.date);
        else
            EXPECT_GE(stored, before); // left at the current time
    }
}

TEST_F(Readers, TaxNumberAndHeaderLines)
{
    connectTo("KA-13", sim::PacketFormat::Type1, dm_KA13);
    auto sdm = makeSdm();
    simulator.setAnswer(255, "P;x;123456789;");
    EXPECT_EQ(sdm->get_EIK(), QStringLiteral("123456789"));
    EXPECT_EQ(lastData(255),
              QByteArray("\x84"
                         "18;1;"));
    simulator.setAnswer(255, "E;x;123456789;");
    EXPECT_TRUE(sdm->get_EIK().isEmpty());
    simulator.setAnswer(255, "P;6;Shop address;");
    EXPECT_EQ(sdm->get_Clishe_HeaderRow(0), QStringLiteral("Shop address"));
    EXPECT_EQ(lastData(255),
              QByteArray("\x84"
                         "6;1;;"));

    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    sdm = makeSdm();
    EXPECT_TRUE(sdm->get_Clishe_HeaderRow(6).isEmpty());
    EXPECT_EQ(simulator.requestCount(), 0u);
    simulator.setAnswer(43, "SHOP LTD");
    EXPECT_EQ(sdm->get_Clishe_HeaderRow(2), QStringLiteral("SHOP LTD"));
    EXPECT_EQ(lastData(43), QByteArray("I2"));

    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    sdm = makeSdm();
    simulator.setAnswer(255, "0\t 204567890 \t");
    EXPECT_EQ(sdm->get_Clishe_HeaderRow(3), QStringLiteral("204567890"));
    EXPECT_EQ(lastData(255), QByteArray("Header\t3\t\t"));
    EXPECT_EQ(sdm->get_EIK(), QStringLiteral(" 204567890 "));
}

TEST_F(Readers, IdentificationAndImsi)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    auto sdm = makeSdm();
    EXPECT_TRUE(sdm->get_SharpInfo_FromDevice());
    EXPECT_EQ(sdm->fNRA.From.Device.ident.NNNNNN, QStringLiteral("KB-32X"));
    EXPECT_EQ(sdm->fNRA.From.Device.ttInfo.FDIN, QStringLiteral("KL000001"));

    simulator.setAnswer(144, "0\t284011234567890\t");
    EXPECT_EQ(sdm->get_IMSI_FromDevice(), 0);
    EXPECT_EQ(lastData(144), QByteArray("1\t50\t"));
    EXPECT_EQ(sdm->fNRA.From.Server.SIM.IMSI, QStringLiteral("284011234567890"));
    EXPECT_EQ(sdm->fNRA.From.Device.ttInfo.SIM.IMSI, QStringLiteral("284011234567890"));

    alerts.clear();
    simulator.setAnswer(144, "0\ta\tb\t");
    sdm->get_IMSI_FromDevice();
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Устройството не отговаря по протокол!")});
    EXPECT_TRUE(sdm->fNRA.From.Server.SIM.IMSI.isEmpty());
}

TEST_F(Readers, ImsiThroughTheModemMovesTheMenuAroundIt)
{
    connectTo("KA-13", sim::PacketFormat::Type1, dm_KA13);
    auto sdm = makeSdm();
    simulator.setHandler([](uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd != 144)
            return std::nullopt;
        if (data == "1,50")
            return QByteArray();
        if (data == "1,1,1")
            return QByteArray("P");
        return QByteArray("P, 284015555555555 ");
    });
    pauses.clear();
    EXPECT_EQ(sdm->get_IMSI_FromDevice(), 0);
    EXPECT_EQ(sdm->fNRA.From.Server.lOp.ttInfo.SIM.IMSI, QStringLiteral("284015555555555"));
    // KA-13 is a current model: its menu is not moved.
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(Readers, InitialisersGiveTheEmptyRecords)
{
    dm = makeDm();
    dm->settings().NRA_MonitorServer = QStringLiteral("10.20.30.40");
    Tsdm sdm(*dm);
    sdm.fNRA.From.Device.ident.SN_Number = QStringLiteral("KL1");
    sdm.fNRA.AppEdit.fdObject.objType.ID = 12;
    sdm.init_NRA_CurrentValues();
    const TNRAHost_Value& host = sdm.fNRA.From.Server.Default_NRAHost;
    EXPECT_EQ(host.IP_ADDRESS, QStringLiteral("10.20.30.40/fdmon3/FDMonitorPort"));
    EXPECT_EQ(host.IP_PORT, 7000);
    EXPECT_EQ(host.ID, 0);
    EXPECT_EQ(sdm.fNRA.From.Device.ttInfo.NRAHost.IP_PORT, -1);
    EXPECT_EQ(sdm.fNRA.From.Device.ident.DTP, -1);
    EXPECT_EQ(sdm.fNRA.From.Device.ident.SN_Number, QStringLiteral("KL1"));
    EXPECT_EQ(sdm.fNRA.AppEdit.fdObject.objType.ID, 12);
    EXPECT_EQ(sdm.fNRA.AppEdit.fdObject.Street.CODE, QStringLiteral("999999"));
    EXPECT_EQ(sdm.fNRA.From.Server.lOp.NRA_HOST_ID, -1);
    EXPECT_EQ(sdm.fNRA.From.Server.SIM.mOperator.NAP_VALUE, -1);
    EXPECT_EQ(sdm.fNRA.From.Server.HRD.FWVALUE_END, -1);
}
