// The parameters, service, communication, PinPad and units-of-measure pages of the
// X-series tool against the simulated device, byte for byte.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Comms.h"
#include "tools/cash_register/kb32/TKB32Params.h"

namespace kb32test {
namespace {

// Cuts each request at its first TAB, which leaves the variable name. Tests use it to compare
// order without repeating indexes and values.
QList<QByteArray> namesOf(const QList<QByteArray>& requests)
{
    QList<QByteArray> names;
    for (const QByteArray& request : requests)
        names << request.left(request.indexOf('\t'));
    return names;
}

// Reads and writes go to the same simulated device, so a test can compare the requests sent and
// also what the device then holds.
class ParamsPage : public KB32PagesTest {
protected:
    void SetUp() override
    {
        open();
        page = std::make_unique<TKB32Params>(*device, controls());
    }
    std::unique_ptr<TKB32Params> page;
};

TEST_F(ParamsPage, ReadsTheTwentyFiveVariablesAndWritesThemBackUnchanged)
{
    TKB32ParamValues v;
    ASSERT_TRUE(page->readParamsTab(v));
    const QList<QByteArray> reads = sent(255);
    ASSERT_EQ(reads.size(), 25);
    EXPECT_EQ(reads.at(0), r("EcrScaleBarMask"));
    EXPECT_EQ(reads.at(24), r("PrintAutoZreport"));
    EXPECT_EQ(v.texts[QStringLiteral("ledLogical")], QStringLiteral("17"));
    EXPECT_EQ(v.texts[QStringLiteral("cbxBarcodeCount")], QStringLiteral("2"));
    // Boxes and texts are looked up by the name of their control, while the blocking choice is a
    // plain position.
    EXPECT_TRUE(v.boxes[QStringLiteral("chbxExtendedBon")]);
    // "0" on the device: the protection box is checked.
    EXPECT_TRUE(v.boxes[QStringLiteral("chbx_DisableMotorOverheatingAlarm")]);
    EXPECT_EQ(v.cbx_BlockOnAutoZreport, 1);

    simulator.clearRequests();
    ASSERT_TRUE(page->bbtnSetParametersClick(v));
    const QList<QByteArray> writes = sent(255);
    ASSERT_EQ(writes.size(), 25);
    // The writing order is not the reading order: reading starts with the scale mask, writing with
    // the barcode count. The indexes of one list therefore do not fit the other.
    EXPECT_EQ(writes.at(0), w("EcrNumberBarcode", -1, QStringLiteral("2")));
    // This box is inverted both ways: checked means that the alarm is not disabled, so it is
    // written as 0. Dropping the inversion on one side only would flip the setting at each save.
    EXPECT_EQ(writes.at(20), w("DisableMotorOverheatingAlarm", -1, QStringLiteral("0")));
    EXPECT_EQ(writes.at(24), w("BlockOnAutoZreport", -1, QStringLiteral("1")));
    // Looks at what the device holds after the writes, to prove that a round trip changes nothing.
    EXPECT_EQ(value("EcrScaleBarMask"), "28");
    EXPECT_EQ(value("EcrLogNumber"), "17");
    EXPECT_EQ(value("DisableMotorOverheatingAlarm"), "0");
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
}

TEST_F(ParamsPage, AnEmptyMaskIsABlankAndTheLastTwoDoNotStopEitherWay)
{
    side->removeVariable("BlockOnAutoZreport");
    side->removeVariable("PrintAutoZreport");
    TKB32ParamValues v;
    ASSERT_TRUE(page->readParamsTab(v));
    // With both variables missing the reading still succeeds, and their controls fall back to the
    // first position and to unchecked.
    EXPECT_EQ(v.cbx_BlockOnAutoZreport, 0);
    EXPECT_FALSE(v.boxes[QStringLiteral("chbx_PrintAutoZreport")]);
    v.texts[QStringLiteral("ledBarcodeMask")].clear();
    simulator.clearRequests();
    messages.clear();
    ASSERT_TRUE(page->bbtnSetParametersClick(v));
    // An empty mask is sent as one blank, not as an empty field.
    EXPECT_EQ(sent(255).at(1), w("EcrScaleBarMask", -1, QStringLiteral(" ")));
    // All 25 were attempted although the device refuses the last two, and the operator still gets
    // the success message.
    EXPECT_EQ(sent(255).size(), 25);
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
    // A refusal among the first 23 ends the writing.
    side->removeVariable("EcrDoveriteli");
    simulator.clearRequests();
    EXPECT_FALSE(page->bbtnSetParametersClick(v));
    // The refused variable is the last one asked for, so nothing after it was written.
    EXPECT_EQ(namesOf(sent(255)).last(), "EcrDoveriteli");
}

TEST_F(ParamsPage, LogicalNumberCheck)
{
    // Blank text is accepted as well as whole numbers from zero up; a sign, a letter or a decimal
    // point is not.
    for (const char* ok : {"", "  ", "0", "17"})
        EXPECT_TRUE(TKB32Params::logicalValueValid(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"-1", "1a", "1.5"})
        EXPECT_FALSE(TKB32Params::logicalValueValid(QString::fromLatin1(bad))) << bad;
}

TEST_F(ParamsPage, ServicePageReadsDateAndNonEmptyLines)
{
    TKB32ServiceValues v;
    ASSERT_TRUE(page->readServiceTab(v));
    EXPECT_EQ(v.dtpServiceDate, QDate(2025, 6, 15));
    EXPECT_EQ(v.mmoServiceMsg, (QStringList{QStringLiteral("СЕРВИЗ ООД"), QStringLiteral("тел. 0888 123 456")}));
    // Ten message lines and the date are all requested, even though only two lines have text and
    // are shown.
    EXPECT_EQ(sent(255).size(), 11);
    // February has no 31st day, so this date cannot be read and the page falls back to today.
    side->setVariable("ServiceDate", "31-02-24 23:59:59");
    // The clock is replaced so that the expected date does not depend on the day of the run.
    page->today = [] { return QDate(2030, 1, 2); };
    ASSERT_TRUE(page->readServiceTab(v));
    EXPECT_EQ(v.dtpServiceDate, QDate(2030, 1, 2));
}

TEST_F(ParamsPage, ServiceWriteUnderThePasswordAndAlwaysLeavesServiceMode)
{
    // Created before the click so that it also sees the request carrying the password.
    TrafficRecorder traffic(dm->fCore());
    TKB32ServiceValues v;
    v.ed_ServicePassword = QStringLiteral("1234");
    v.mmoServiceMsg = QStringList{QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")};
    v.dtpServiceDate = QDate(2025, 7, 1);
    bool needsPassword = false;
    ASSERT_TRUE(page->bbtnSaveServiceClick(v, needsPassword));
    // The first request enters service mode with the password, and the second, with a blank in its
    // place, leaves it again.
    EXPECT_EQ(sent(253), (QList<QByteArray>{"0\t1234\t", "0\t \t"}));
    const QList<QByteArray> writes = sent(255);
    ASSERT_EQ(writes.size(), 11);
    EXPECT_EQ(writes.at(2), w("ServMessage", 2, QStringLiteral("в")));
    // Three lines were given, so the other seven are written as blanks and old text does not stay
    // on the device: 3 + 7 lines and the date make 11 writes.
    EXPECT_EQ(writes.at(3), w("ServMessage", 3, QStringLiteral(" ")));
    EXPECT_EQ(writes.at(10), w("ServiceDate", -1, QStringLiteral("01-07-25 23:59:59")));
    EXPECT_FALSE(traffic.all().contains(QStringLiteral("1234")));

    // Twelve lines: only the first ten; a wrong password writes nothing; an empty one sends only the closing.
    simulator.clearRequests();
    v.mmoServiceMsg = QStringList(12, QStringLiteral("x"));
    ASSERT_TRUE(page->bbtnSaveServiceClick(v, needsPassword));
    EXPECT_EQ(sent(255).size(), 11);
    simulator.clearRequests();
    v.ed_ServicePassword = QStringLiteral("9999");
    EXPECT_FALSE(page->bbtnSaveServiceClick(v, needsPassword));
    EXPECT_TRUE(sent(255).isEmpty());
    // The refused password and the closing request: service mode is left even when it was not
    // entered.
    EXPECT_EQ(sent(253).size(), 2);
    simulator.clearRequests();
    v.ed_ServicePassword.clear();
    EXPECT_FALSE(page->bbtnSaveServiceClick(v, needsPassword));
    // Tells the caller that the password is missing, which differs from one that the device
    // refused.
    EXPECT_TRUE(needsPassword);
    EXPECT_EQ(sent(), QList<QByteArray>{"0\t \t"});
    // The controls end up enabled even on this early way out.
    EXPECT_EQ(switched.last(), true);
}

class CommsPage : public KB32PagesTest {
protected:
    void openModel(const QByteArray& name, TDEVICE_MODEL model)
    {
        open(name, model);
        page = std::make_unique<TKB32Comms>(*device, controls());
        // The model decides which port settings the page reads and writes, so it is set before any
        // reading.
        page->set_Model(model);
    }
    std::unique_ptr<TKB32Comms> page;
};

TEST_F(CommsPage, RegisterGroupReadsPortsAndPeripheralsThenLanAndBluetooth)
{
    openModel("KB-32X", dm_KB32X);
    TKB32CommsValues v;
    ASSERT_TRUE(page->readCommunications(v));
    // Two settings for the PC port, then three for each of two peripheral ports, then seven for
    // LAN and six for Bluetooth: 2 + 6 + 7 + 6 = 21.
    const QList<QByteArray> expected{"FpComPort", "FpComBaudRate", "ComPortDevice", "ComPortBaudRate", "ComPortProtocol",
                                     "ComPortDevice", "ComPortBaudRate", "ComPortProtocol", "LanMAC", "DHCPenable",
                                     "LAN_IP", "LAN_NetMask", "LAN_Gateway", "LAN_PriDNS", "LAN_SecDNS", "BthEnable",
                                     "BthDiscoverability", "BthPairing", "BthPinCode", "BthVersion", "BthAddress"};
    EXPECT_EQ(namesOf(sent(255)), expected);
    EXPECT_EQ(sent(255).at(3), r("ComPortBaudRate", 0));
    EXPECT_EQ(v.cbxDevSpeed[0], QStringLiteral("19200")); // the speed itself
    EXPECT_EQ(TKB32Comms::speeds().at(v.cbxPCportSpeed), QStringLiteral("19200")); // a position
    EXPECT_EQ(v.cbxDevProtocol[1], 3);
    EXPECT_EQ(v.edGateway, QStringLiteral("192.168.1.1"));
    EXPECT_EQ(v.ledBT_PinCode, QStringLiteral("5927"));
    EXPECT_EQ(v.ledBT_Address, QStringLiteral("00:11:22:33:44:55"));

    simulator.clearRequests();
    v.chbxDHCP = true; // the address texts are written all the same
    v.ledBT_PinCode = QStringLiteral("7306");
    TrafficRecorder traffic(dm->fCore());
    ASSERT_TRUE(page->btnSaveCommunicationClick(v));
    const QList<QByteArray> writes = sent(255);
    // Nineteen writes: 8 for the ports, 7 for LAN and 4 for Bluetooth, whose version and address
    // are read but not written. The MAC address is read first of the LAN settings but written
    // last, at position 14.
    EXPECT_EQ(writes.size(), 8 + 11 + 4 - 4);
    EXPECT_EQ(writes.at(3), w("ComPortBaudRate", 0, QStringLiteral("19200")));
    EXPECT_EQ(writes.at(8), w("DHCPenable", -1, QStringLiteral("1")));
    EXPECT_EQ(writes.at(9), w("LAN_IP", -1, QStringLiteral("192.168.1.50")));
    EXPECT_EQ(writes.at(14), w("LanMAC", -1, QStringLiteral("A1B2C3D4E5F6")));
    EXPECT_EQ(writes.last(), w("BthPinCode", -1, QStringLiteral("7306")));
    EXPECT_EQ(value("BthPinCode"), "7306");
    // The new PIN reaches the device but must not show in the recorded traffic.
    EXPECT_FALSE(traffic.all().contains(QStringLiteral("7306")));
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
}

TEST_F(CommsPage, ThePinReadIsHiddenInTheTraffic)
{
    openModel("KB-32X", dm_KB32X);
    TrafficRecorder traffic(dm->fCore());
    TKB32CommsValues v;
    ASSERT_TRUE(page->readCommunications(v));
    EXPECT_EQ(v.ledBT_PinCode, QStringLiteral("5927"));
    EXPECT_FALSE(traffic.all().contains(QStringLiteral("5927")));
    // The MAC address does appear, which proves that the recorder was working and that the missing
    // PIN is not just an empty record.
    EXPECT_TRUE(traffic.all().contains(QStringLiteral("A1B2C3D4E5F6")));
}

TEST_F(CommsPage, PrinterGroupUsesTheInterfaceAndSpeedOnly)
{
    openModel("KC-45X", dm_KC45X);
    TKB32CommsValues v;
    ASSERT_TRUE(page->readCommunications(v));
    // Here two settings take the place of the eight port settings; LAN follows straight after
    // them.
    EXPECT_EQ(namesOf(sent(255)).mid(0, 3), (QList<QByteArray>{"MainInterfaceType", "FpComBaudRate", "LanMAC"}));
    EXPECT_EQ(v.cbxInterfaceType, 4);
    simulator.clearRequests();
    ASSERT_TRUE(page->btnSaveCommunicationClick(v));
    EXPECT_EQ(sent(255).at(0), w("MainInterfaceType", -1, QStringLiteral("4")));
    // Two port settings plus the 7 LAN and 4 Bluetooth writes.
    EXPECT_EQ(sent(255).size(), 2 + 11);
}

TEST_F(CommsPage, ARefusedMacIsReportedAndNoSuccessClaimedWhileBluetoothIsStillWritten)
{
    openModel("KB-32X", dm_KB32X);
    TKB32CommsValues v;
    ASSERT_TRUE(page->readCommunications(v));
    // Removed only after the reading, so that the values are complete and just the write is
    // refused.
    side->removeVariable("LanMAC");
    simulator.clearRequests();
    messages.clear();
    EXPECT_FALSE(page->btnSaveCommunicationClick(v));
    // The Bluetooth settings come after the MAC address, so ending with the PIN shows that the
    // refusal did not cut the saving short.
    EXPECT_EQ(namesOf(sent(255)).last(), "BthPinCode");
    EXPECT_TRUE(messages.infos.isEmpty());
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.at(0).startsWith(QStringLiteral("Устройството не прие LAN MAC адреса: ")));
}

TEST_F(CommsPage, PinPadOnAPortFreesThatPortsPeripheral)
{
    openModel("KB-32X", dm_KB32X);
    TKB32PinPadValues v;
    ASSERT_TRUE(page->readPPad(v));
    EXPECT_EQ(v.cbxPPadCOMPort, 2);
    EXPECT_EQ(v.cbxPpadCOMSpeed, 9);
    EXPECT_TRUE(v.boxesEnabled());
    struct Case {
        int port;
        int freed; // -1: none
    };
    // Ports are numbered from 1 and the peripheral entries from 0, so port 2 frees entry 1 and
    // port 1 frees entry 0. Port 3 has no peripheral entry and 0 selects no port, so neither frees
    // anything.
    for (const Case c : {Case{2, 1}, Case{1, 0}, Case{3, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.port);
        simulator.clearRequests();
        v.cbxPPadCOMPort = c.port;
        v.cbxPPadType = 2; // "ОББ": the boxes are disabled, their states still written
        EXPECT_FALSE(v.boxesEnabled());
        ASSERT_TRUE(page->btnSavePPadClick(v));
        const QList<QByteArray> writes = sent(255);
        EXPECT_EQ(writes.at(0), w("PinpadComPort", -1, QString::number(c.port)));
        // The peripheral is freed right after the port is written, before the other PinPad
        // settings.
        if (c.freed >= 0) {
            EXPECT_EQ(writes.at(1), w("ComPortDevice", c.freed, QStringLiteral("0")));
        }
        // Eight PinPad settings, and one more write when a peripheral is freed.
        EXPECT_EQ(writes.size(), 8 + (c.freed >= 0 ? 1 : 0));
        EXPECT_EQ(writes.last(), w("PinpadLoyaltyPayment", -1, QStringLiteral("0")));
    }
}

TEST_F(CommsPage, UnitsOfMeasureReadTwentyAndAnEmptiedNameClearsTheUnit)
{
    openModel("KB-32X", dm_KB32X);
    std::vector<TKB32MeasureRow> rows;
    ASSERT_TRUE(page->readMeasures(rows));
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.at(19).Name, QStringLiteral("мярка20"));
    EXPECT_EQ(sent(255).at(19), r("Unit_name", 19));
    // Emptying a name is how the operator removes a unit; it goes out as a blank so that the old
    // name is overwritten.
    rows[4].Name.clear();
    rows[5].Name = QStringLiteral("кг");
    for (TKB32MeasureRow& row : rows)
        row.Name = row.Name.left(TKB32Page::kUnitLength); // "мярка20" is longer than a unit's name
    simulator.clearRequests();
    ASSERT_TRUE(page->btnSaveMeasuresClick(rows));
    EXPECT_EQ(sent(255).size(), 20);
    EXPECT_EQ(sent(255).at(4), w("Unit_name", 4, QStringLiteral(" ")));
    EXPECT_EQ(value("Unit_name", 4), " "); // cleared, not kept
    EXPECT_EQ(value("Unit_name", 5), cp1251(QStringLiteral("кг")));
    // A refused unit ends the reading without a row of its own, so a write after it
    // leaves the units not read as the device has them.
    side->setArray("Unit_name", {"a", "b"});
    ASSERT_FALSE(page->readMeasures(rows));
    // The rows of the earlier reading are dropped, so 20 shrink to the two that the device
    // answered.
    ASSERT_EQ(rows.size(), 2u);
    // The ID counts from 1 while the index sent to the device counts from 0, so unit 2 is written
    // at index 1.
    EXPECT_EQ(rows.at(1).ID, 2);
    EXPECT_EQ(rows.at(1).Name, QStringLiteral("b"));
    simulator.clearRequests();
    ASSERT_TRUE(page->btnSaveMeasuresClick(rows));
    EXPECT_EQ(sent(255), (QList<QByteArray>{w("Unit_name", 0, QStringLiteral("a")), w("Unit_name", 1, QStringLiteral("b"))}));
}

} // namespace
} // namespace kb32test
