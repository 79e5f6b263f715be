// The X-series clients page below its grid, against the simulated device: the place
// scan, writes and deletes byte for byte, and what reads back.
#include "tests/tools/cash_register/kb32/KB32Rig.h"
#include "tools/cash_register/kb32/TKB32Clients.h"
#include "tools/cash_register/kb32/TKB32Device.h"

#include "support/TErrContainer.h"

namespace kb32test {
namespace {

class Clients : public KB32Test {
protected:
    void open(const QByteArray& name = "KB-32X", TDEVICE_MODEL model = dm_KB32X)
    {
        connectTo(name, model);
        device = std::make_unique<TKB32Device>(*dm, messages);
        clients = std::make_unique<TKB32Clients>(*device, work);
        side->setVariable("Seller", cp1251(QStringLiteral("Иван Петров")));
    }
    sim::SimClient client(const QString& name, const char* kind = "0") const
    {
        return sim::SimClient{cp1251(name), kind, "121212121", cp1251(QStringLiteral("Мария")), "BG121212121",
                              cp1251(QStringLiteral("ул. Първа 1")), ""};
    }
    TRecordTable& table() { return clients->fdmt_ClientInfo(); }
    QList<int> ids()
    {
        QList<int> p;
        for (int r = 0; r < table().rowCount(); ++r)
            p << table().value(r, QStringLiteral("ID")).toInt();
        return p;
    }
    void addRow(int id, const QString& name)
    {
        TRecordTable::Record r = table().newRecord();
        table().setText(r, QStringLiteral("ID"), QString::number(id));
        table().setText(r, QStringLiteral("EIK"), QStringLiteral("831234567"));
        table().setText(r, QStringLiteral("EIK_Type"), QStringLiteral("1 - ЕГН"));
        table().setText(r, QStringLiteral("Receiver"), QStringLiteral("Мария"));
        table().setText(r, QStringLiteral("Client"), name);
        table().setText(r, QStringLiteral("TaxNO"), QString());
        table().setText(r, QStringLiteral("Address1"), QStringLiteral("ул. Втора 2"));
        table().setText(r, QStringLiteral("Address2"), QStringLiteral("София"));
        table().append(r);
    }

    TLongWork work;
    std::unique_ptr<TKB32Device> device;
    std::unique_ptr<TKB32Clients> clients;
    QString mol = QStringLiteral("kept");
};

TEST_F(Clients, ADeviceWithoutClientsAnswersTheFirstRequestAndNothingMoreIsAsked)
{
    open();
    clients->readClientInfo(mol);
    EXPECT_EQ(sent(), QList<QByteArray>{"F\t\t"});
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(mol, QStringLiteral("kept"));
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(Clients, TheScanCountsOnPastFreePlacesUpToThePlacesOfTheModelAndReadsThePersonResponsible)
{
    open();
    side->setClient(3, client(QStringLiteral("Фирма А")));
    side->setClient(10, client(QStringLiteral("Фирма Б"), "1"));
    clients->readClientInfo(mol);
    const QList<QByteArray> all = sent();
    ASSERT_EQ(all.size(), 1 + 1 + 990 + 1);
    EXPECT_EQ(all.mid(0, 3), (QList<QByteArray>{"F\t\t", "N\t", "N\t"}));
    EXPECT_EQ(all.last(), QByteArray("Seller\t\t\t"));
    EXPECT_EQ(ids(), (QList<int>{3, 10}));
    EXPECT_EQ(table().text(1, QStringLiteral("Client")), QStringLiteral("Фирма Б"));
    EXPECT_EQ(table().text(1, QStringLiteral("EIK_Type")), QStringLiteral("1"));
    EXPECT_EQ(table().text(1, QStringLiteral("TaxNO")), QStringLiteral("BG121212121"));
    EXPECT_EQ(table().text(1, QStringLiteral("Receiver")), QStringLiteral("Мария"));
    EXPECT_EQ(table().text(1, QStringLiteral("Address1")), QStringLiteral("ул. Първа 1"));
    EXPECT_EQ(mol, QStringLiteral("Иван Петров"));
    EXPECT_EQ(clients->fClientDB_Programmable, 1000);
    EXPECT_TRUE(messages.alerts.isEmpty());
    EXPECT_EQ(messages.lastStatus(), QString());
}

TEST_F(Clients, AStopDuringTheScanKeepsTheRowsAndStillReadsThePersonResponsible)
{
    open();
    for (int place = 1; place <= 50; ++place)
        side->setClient(place, client(QStringLiteral("Фирма %1").arg(place)));
    int exchanges = 0;
    messages.onStatus = [&] {
        if (++exchanges == 10)
            work.requestStop();
    };
    clients->readClientInfo(mol);
    EXPECT_GT(table().rowCount(), 0);
    EXPECT_LT(table().rowCount(), 50);
    EXPECT_EQ(sent().last(), QByteArray("Seller\t\t\t"));
    EXPECT_EQ(mol, QStringLiteral("Иван Петров"));
}

TEST_F(Clients, AKindOutsideItsRangeEndsTheReadingWithTheReport)
{
    open();
    side->setClient(1, client(QStringLiteral("А")));
    side->setClient(2, client(QStringLiteral("Б"), "7"));
    clients->readClientInfo(mol);
    EXPECT_EQ(ids(), QList<int>{1});
    ASSERT_EQ(messages.plain.size(), 1);
    const QString head = QStringLiteral("Exception in method \"readClientInfo\":");
    EXPECT_TRUE(messages.plain.first().startsWith(head)) << messages.plain.first().toStdString();
    EXPECT_NE(messages.plain.first().mid(head.size(), 1), QStringLiteral(" ")); // the message follows the colon
}

// An answer short of the fields its row writes reads nothing of the client.
TEST_F(Clients, AnAnswerShortOfTheWrittenFieldsEndsTheReadingAndLeavesNoRow)
{
    open();
    side->setClient(1, client(QStringLiteral("А")));
    side->setClient(2, client(QStringLiteral("Б")));
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        const std::optional<QByteArray> whole = side->answer(cmd, data);
        if (data != "N\t" || !whole)
            return whole;
        return whole->split('\t').mid(0, 4).join('\t') + '\t';
    });
    clients->readClientInfo(mol);
    EXPECT_EQ(ids(), QList<int>{1});
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_TRUE(messages.plain.first().contains(QStringLiteral("Клиент № 2: полетата са 3 вместо ")))
        << messages.plain.first().toStdString();
}

TEST_F(Clients, WritesInTheDeviceOrderAndReadsBack)
{
    open();
    addRow(7, QStringLiteral("Фирма „В“"));
    EXPECT_FALSE(clients->SaveClient(8)); // no such row
    EXPECT_TRUE(sent().isEmpty());
    clients->SaveAllClientInfo();
    const QByteArray expected = "P\t7\t" + cp1251(QStringLiteral("Фирма „В“")) + "\t1\t831234567\t" +
                                cp1251(QStringLiteral("Мария")) + "\t\t" + cp1251(QStringLiteral("ул. Втора 2")) +
                                "\t" + cp1251(QStringLiteral("София")) + "\t";
    EXPECT_EQ(sent(), QList<QByteArray>{expected});
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Данните записани успешно")});
    table().clear();
    clients->readClientInfo(mol);
    ASSERT_EQ(ids(), QList<int>{7});
    EXPECT_EQ(table().text(0, QStringLiteral("Client")), QStringLiteral("Фирма „В“"));
    EXPECT_EQ(table().text(0, QStringLiteral("EIK_Type")), QStringLiteral("1"));
    EXPECT_EQ(table().text(0, QStringLiteral("Address2")), QStringLiteral("София"));
}

TEST_F(Clients, WritingAllGoesOnAfterAFailureAndReportsHowManyFailedAndTheFirst)
{
    open();
    for (int id : {1, 2, 3, 4})
        addRow(id, QStringLiteral("Ф%1").arg(id));
    side->setClientWriteError(2, -106004);
    side->setClientWriteError(4, -106004);
    clients->SaveAllClientInfo();
    EXPECT_EQ(sent().size(), 4);
    QList<int> written;
    for (const auto& [place, c] : side->clients())
        written << place;
    EXPECT_EQ(written, (QList<int>{1, 3}));
    EXPECT_TRUE(messages.infos.isEmpty()); // no success text
    ASSERT_EQ(messages.alerts.size(), 1);
    const QString report = messages.alerts.first();
    EXPECT_TRUE(report.contains(QStringLiteral("2 клиента"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("фирма № 2"))) << report.toStdString();
    EXPECT_TRUE(report.contains(dm->err_().get_ErrorMessageByCode(-106004))) << report.toStdString();
}

TEST_F(Clients, ATextThatWouldShiftTheFieldsIsRefusedNamingTheField)
{
    open();
    addRow(7, QStringLiteral("Фирма"));
    TRecordTable::Record r = table().record(0);
    r[size_t(table().fieldIndex(QStringLiteral("Address1")))] = QStringLiteral("ул.\tТрета");
    table().replaceRecord(0, r);
    EXPECT_FALSE(clients->SaveClient(7));
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("\"Адрес 1\"")));
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("№ 7")));
}

TEST_F(Clients, SelectedRowsAreWrittenAndDeletedByTheirPlace)
{
    open();
    for (int id : {4, 5, 6})
        addRow(id, QStringLiteral("Ф%1").arg(id));
    clients->saveSelectedClients({2, 0});
    ASSERT_EQ(sent().size(), 2);
    EXPECT_TRUE(sent().at(0).startsWith("P\t6\t"));
    simulator.clearRequests();
    clients->delSelectedClients({0, 2});
    EXPECT_EQ(sent(), (QList<QByteArray>{"D\t4\t\t", "D\t6\t\t"}));
    EXPECT_EQ(ids(), QList<int>{5});
    EXPECT_EQ(messages.infos.last(), TKB32Clients::kDeletedText);
}

TEST_F(Clients, DeleteAllAsksAndSendsOneRequest)
{
    open();
    side->setClient(3, client(QStringLiteral("А")));
    addRow(3, QStringLiteral("А"));
    messages.answerYes = false;
    clients->DellAllClients();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("Изтриване на всички клиенти. Сигурни ли сте?")});
    messages.answerYes = true;
    clients->DellAllClients();
    EXPECT_EQ(sent(), QList<QByteArray>{"D\tA\t\t"});
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(side->clients().empty());
    // the question and the tool's message each under their own caption
    EXPECT_EQ(messages.captions.value(QStringLiteral("Изтриване на всички клиенти. Сигурни ли сте?")),
              QStringLiteral("Внимание!"));
    EXPECT_EQ(messages.captions.value(TKB32Clients::kDeletedText), QStringLiteral("Tallion"));
}

TEST_F(Clients, DeleteAllOnKA11CCoversEveryPlaceAndReportsTheOutcome)
{
    open("KA-11C", dm_KA11C);
    side->setClientPlaces(100000);
    for (int place : {1, 60001, 100000})
        side->setClient(place, client(QStringLiteral("А")));
    addRow(1, QStringLiteral("А"));
    EXPECT_EQ(clients->clientPlaces(), 100000);
    clients->DellAllClients();
    EXPECT_EQ(simulator.requestCount(), 100000u);
    const std::vector<sim::SimRequest> log = simulator.requests();
    EXPECT_EQ(log.back().data, QByteArray("D\t1\t\t"));
    EXPECT_TRUE(side->clients().empty());
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(messages.infos, QStringList{TKB32Clients::kDeletedText});
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(Clients, AStoppedDeleteAllOnKA11CSaysWhereItStopped)
{
    open("KA-11C", dm_KA11C);
    side->setClientPlaces(100000);
    side->setClient(5, client(QStringLiteral("А")));
    addRow(5, QStringLiteral("А"));
    QObject::connect(&work, &TLongWork::progress, [&](int done, int) {
        if (done < 99000)
            work.requestStop();
    });
    clients->DellAllClients();
    EXPECT_LT(simulator.requestCount(), 1200u);
    EXPECT_EQ(table().rowCount(), 1); // the grid stays as it was
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos.first().contains(QStringLiteral("прекъснато"))) << messages.infos.first().toStdString();
}

} // namespace
} // namespace kb32test

namespace kb32test {
namespace {

// The number of places follows the settings record's model for reading and for
// deleting all alike, whatever model the supported-device row names.
TEST_F(Clients, ThePlacesFollowTheSettingsModelForReadingAndDeletingAlike)
{
    open();
    const int ka11cRow = 71;
    ASSERT_EQ(dm->suported_Devices().row(ka11cRow)->Device.MODEL, dm_KA11C);
    dm->settings().GlobalIndex = ka11cRow;
    EXPECT_EQ(clients->clientPlaces(), 1000);
    clients->DellAllClients();
    EXPECT_EQ(sent(), QList<QByteArray>{"D\tA\t\t"});
    dm->settings().Model = dm_KA11C;
    EXPECT_EQ(clients->clientPlaces(), 100000);
}

} // namespace
} // namespace kb32test

namespace kb32test {
namespace {

TEST_F(Clients, AScanThatAnswersTheSamePlaceAgainEndsWithTheProtocolAlert)
{
    open();
    side->setClient(3, client(QStringLiteral("А")));
    side->setClientScanRepeats(true);
    clients->readClientInfo(mol);
    EXPECT_EQ(ids(), QList<int>{3});
    EXPECT_EQ(messages.alerts, QStringList{QStringLiteral("Касата не отговаря по протокол!?")});
    EXPECT_EQ(sent(), (QList<QByteArray>{"F\t\t", "N\t", "Seller\t\t\t"}));
}

} // namespace
} // namespace kb32test

namespace kb32test {
namespace {

// A device that falls silent in the middle of a run: the places after it are not
// asked one by one in vain (1000 or 100000 of them, each waiting for its time-out).
TEST_F(Clients, ADeviceFallingSilentEndsTheScanWithAnAlertAndAsksNoMore)
{
    open();
    for (int place = 1; place <= 5; ++place)
        side->setClient(place, client(QStringLiteral("Фирма %1").arg(place)));
    messages.onStatus = [&] {
        if (messages.lastStatus().endsWith(QStringLiteral("№ 2")))
            simulator.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}});
    };
    clients->readClientInfo(mol);
    simulator.clearFaults();
    EXPECT_EQ(ids(), (QList<int>{1, 2}));
    // The request that got no answer (the core sends it once more), nothing after it:
    // neither further places nor the person responsible.
    const QList<QByteArray> requests = sent();
    EXPECT_LE(requests.size(), 4);
    EXPECT_EQ(requests.mid(0, 3), (QList<QByteArray>{"F\t\t", "N\t", "N\t"}));
    EXPECT_EQ(requests.count("N\t"), requests.size() - 1);
    EXPECT_EQ(mol, QStringLiteral("kept"));
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("фирма № 3"))) << messages.alerts.first().toStdString();
}

TEST_F(Clients, ADeviceFallingSilentEndsWritingAllAndCountsTheRowsLeftAsFailed)
{
    open();
    for (int id : {1, 2, 3, 4})
        addRow(id, QStringLiteral("Ф%1").arg(id));
    messages.onStatus = [&] {
        if (messages.lastStatus().endsWith(QStringLiteral("№ 000000002")))
            simulator.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}});
    };
    clients->SaveAllClientInfo();
    simulator.clearFaults();
    const QList<QByteArray> requests = sent(); // place 2 (and the core's one repeat of it) is the last
    EXPECT_LE(requests.size(), 3);
    EXPECT_TRUE(requests.last().startsWith("P\t2\t"));
    EXPECT_TRUE(messages.infos.isEmpty()); // no success text
    ASSERT_EQ(messages.alerts.size(), 1);
    const QString report = messages.alerts.first();
    EXPECT_TRUE(report.contains(QStringLiteral("3 клиента"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("фирма № 2"))) << report.toStdString();
}

// A read that cannot reach the device leaves the grid as it was (rows not yet written
// stay); the grid is emptied only once the device has answered.
TEST_F(Clients, AReadThatCannotReachTheDeviceKeepsTheRowsNotYetWritten)
{
    open();
    for (int id = 1; id <= 1000; ++id)
        addRow(id, QStringLiteral("Ф%1").arg(id));
    simulator.stop();
    clients->readClientInfo(mol);
    EXPECT_EQ(table().rowCount(), 1000);
    EXPECT_EQ(mol, QStringLiteral("kept"));
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("фирма № 1"))) << messages.alerts.first().toStdString();
    EXPECT_FALSE(messages.alerts.first().contains(QStringLiteral("липсва изходящ параметър")));
}

TEST_F(Clients, ARefusedTextInTheLastRowSendsNoClient)
{
    open();
    addRow(1, QStringLiteral("Фирма"));
    addRow(2, QStringLiteral("中 ООД"));
    for (const bool all : {true, false}) {
        messages.clear();
        if (all)
            clients->SaveAllClientInfo();
        else
            clients->saveSelectedClients({0, 1});
        EXPECT_TRUE(sent(140).isEmpty());
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.first().startsWith(QStringLiteral("Клиент № 2: "))) << messages.alerts.first().toStdString();
        EXPECT_TRUE(messages.infos.isEmpty());
    }
}

} // namespace
} // namespace kb32test
