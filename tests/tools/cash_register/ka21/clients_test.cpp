// The clients page's logic against the simulated register: command 140 byte for
// byte, the records of older models, the kind's pick list, the row limit and
// a TAB in a field never sent.
#include "tests/tools/cash_register/rig/CrRig.h"
#include "core/links/TTCPIPConnector.h"
#include "tools/cash_register/ka21/TKA21Clients.h"
#include "tools/cash_register/ka21/TKA21Context.h"

using namespace crtest;

namespace {

// Drives the clients page against a simulated register. A test puts clients into the simulated
// device or rows into the page's own table, calls one page method, and then compares three things:
// the table, the data sent with command 140, and the recorded messages. The page is built on the
// context, so the context is created first, and it is declared first so that it is destroyed last.
class ClientsTest : public CashRegisterTest {
protected:
    void SetUp() override
    {
        connect();
        context = std::make_unique<TKA21Context>(*dm, messages);
        // The record format the page expects hangs on this flag. A test that turns it off must
        // also switch the device to old records, or the two sides disagree about the fields.
        context->state.NewDevice = true;
        clients = std::make_unique<TKA21Clients>(*context);
    }
    void addRow(const QStringList& values) // in the device's order: EIK, kind, receiver, ...
    {
        static const char* order[] = {"EIK", "EIK_Type", "Receiver", "Client", "TaxNO", "Address1", "Address2"};
        TRecordTable& t = clients->table();
        TRecordTable::Record r = t.newRecord();
        // A value's place in the list decides its field. QStringList::value gives an empty string
        // past the end, so a short list leaves the last fields blank instead of failing.
        for (int i = 0; i < 7; ++i)
            t.setText(r, order[i], values.value(i));
        t.append(r);
    }
    std::unique_ptr<TKA21Context> context;
    std::unique_ptr<TKA21Clients> clients;
};

} // namespace

TEST_F(ClientsTest, ReadsThePersonResponsibleAndEveryClient)
{
    // The device holds code page 1251 bytes while the page shows Unicode, so the names go in
    // through cp1251 and are compared as QString.
    device->setResponsible(cp1251(QStringLiteral("Иван Петров")));
    device->addClient({"175074752", "0", cp1251(QStringLiteral("Петър")), "Firma; OOD", "BG175074752", "Sofia", ""});
    device->addClient({"7501010010", "1", "", "Ivan", "", "Plovdiv", "ul. 1"});
    clients->readClientInfo();
    EXPECT_EQ(clients->edMOL, QStringLiteral("Иван Петров"));
    const TRecordTable& t = clients->table();
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.text(0, "Receiver"), QStringLiteral("Петър"));
    EXPECT_EQ(t.text(0, "Client"), "Firma; OOD"); // a ";" is harmless in a TAB-separated record
    EXPECT_EQ(t.value(1, "EIK_Type").toLongLong(), 1);
    EXPECT_EQ(t.text(1, "Address2"), "ul. 1");
    // "$" asks for the person responsible, "~" for the first client and "@" for the next one. With
    // two clients the second "@" finds nothing more, and that ends the read without a message.
    EXPECT_EQ(sent(simulator, 140), (QByteArrayList{"$", "~", "@", "@"}));
    EXPECT_TRUE(messages.said.isEmpty());
}

TEST_F(ClientsTest, NoClientsAndTheRecordsOfOlderModels)
{
    // An empty device is not an error: the user gets an information message and the table stays
    // empty.
    clients->readClientInfo();
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("info: Няма данни за клиенти.")});
    EXPECT_EQ(clients->table().rowCount(), 0);

    // The page's flag and the device's format change together here, on the same page object, so
    // the next read has to follow the new setting.
    context->state.NewDevice = false;
    device->setOldRecords(true);
    device->addClient({"175074752", "3", "R", "C", "BG1", "A1", "A2"});
    clients->readClientInfo();
    ASSERT_EQ(clients->table().rowCount(), 1);
    // The device was given kind 3, but the old record yields 0. The receiver and the second
    // address still land in their own fields, so the missing kind shifts nothing.
    EXPECT_EQ(clients->table().value(0, "EIK_Type").toLongLong(), 0);
    EXPECT_EQ(clients->table().text(0, "Receiver"), "R");
    EXPECT_EQ(clients->table().text(0, "Address2"), "A2");
}

TEST_F(ClientsTest, WritesAndDeletes)
{
    addRow({"175074752", "0", QStringLiteral("Петър"), "Firma", "BG175074752", "Sofia", ""});
    addRow({"7501010010", "1", "", "Ivan", "", "Plovdiv", "ul. 1"});
    clients->mniAllClients(TKA21Clients::Write);
    // A write is "+" and the seven fields with TABs between them. The empty second address still
    // leaves its TAB at the end, which keeps the field count at seven.
    const QByteArray first = "+175074752\t0\t" + cp1251(QStringLiteral("Петър")) + "\tFirma\tBG175074752\tSofia\t";
    EXPECT_EQ(sent(simulator, 140), (QByteArrayList{first, "+7501010010\t1\t\tIvan\t\tPlovdiv\tul. 1"}));
    EXPECT_EQ(device->clients().size(), 2u);
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("info: Данните за записани успешно.")});

    simulator.clearRequests();
    // The list holds row indexes, so {1} is the second client. It is already in the device, and
    // the count of 1 after the deletion below shows that writing it again replaced it: 2 + 0 - 1 =
    // 1.
    clients->mniSelectedClients(TKA21Clients::Write, {1});
    EXPECT_EQ(sent(simulator, 140).size(), 1);

    simulator.clearRequests();
    clients->mniSelectedClients(TKA21Clients::Delete, {0});
    // A deletion carries just the EIK after "-". The row leaves the page's table as well as the
    // device.
    EXPECT_EQ(sent(simulator, 140), QByteArrayList{"-175074752"});
    EXPECT_EQ(clients->table().rowCount(), 1);
    EXPECT_EQ(device->clients().size(), 1u);

    // delete all: No sends nothing, Yes sends "!"
    simulator.clearRequests();
    // The reply has to be set before the call, because the question is asked and answered inside
    // mniAllClients.
    messages.answer = false;
    clients->mniAllClients(TKA21Clients::Delete);
    EXPECT_TRUE(sent(simulator, 140).isEmpty());
    EXPECT_EQ(messages.said.back(), QStringLiteral("question: Изтриване на всички клиенти. Сигурни ли сте?"));
    messages.answer = true;
    clients->mniAllClients(TKA21Clients::Delete);
    // The requests are not cleared after the No above, so this exact list also proves that the
    // refusal sent nothing.
    EXPECT_EQ(sent(simulator, 140), QByteArrayList{"!"});
    EXPECT_TRUE(device->clients().empty());
    EXPECT_EQ(clients->table().rowCount(), 0);
}

TEST_F(ClientsTest, TheKindTakesTheLeadingDigitAndATabIsRefused)
{
    TRecordTable& t = clients->table();
    t.append(t.newRecord());
    // The column is looked up by its field name, so the test does not depend on where the kind
    // stands in the table.
    const int kind = t.fieldIndex("EIK_Type");
    struct Case {
        QString entered;
        qint64 stored;
    };
    // "2 - Личен номер" is the form of a pick list entry and stores 2. "7" has a leading digit but
    // is outside 0..3, so it becomes 0 like an empty or non-numeric text. setData returns true in
    // all five cases: a wrong kind is corrected, not rejected.
    for (const Case& c : {Case{QStringLiteral("2 - Личен номер"), 2}, Case{"7", 0}, Case{"", 0}, Case{"x", 0}, Case{"3", 3}}) {
        ASSERT_TRUE(t.setData(t.index(0, kind), c.entered, Qt::EditRole));
        EXPECT_EQ(t.value(0, kind).toLongLong(), c.stored) << c.entered.toStdString();
    }
    EXPECT_EQ(t.fields()[size_t(kind)].pickList.size(), 4);
    // TAB separates the fields of command 140, so one inside a name would push the later fields
    // out of place. The edit itself is refused, before anything can be sent.
    EXPECT_FALSE(t.setData(t.index(0, t.fieldIndex("Client")), "a\tb", Qt::EditRole));
}

TEST_F(ClientsTest, TheRowLimitEndsAReadWithItsMessage)
{
    // Three clients more than the table holds, so the device still has some to give when the limit
    // is reached. Counting up from 100000000 gives them distinct nine-digit numbers.
    for (int i = 0; i < TKA21Clients::kRowLimit + 3; ++i)
        device->addClient({QByteArray::number(100000000 + i), "0", "", "C", "", "", ""});
    clients->readClientInfo();
    EXPECT_EQ(clients->table().rowCount(), TKA21Clients::kRowLimit);
    ASSERT_EQ(messages.said.size(), 1);
    // The rows read so far are kept. The text spells out 1080, so a change of kRowLimit must be
    // made here too.
    EXPECT_EQ(messages.said[0],
              QStringLiteral("plain: Exception in method \"readClientInfo\":Таблицата може да съдържа "
                             "най-много 1080 реда."));
}

// A kind outside 0..3 from the device is refused (the typing rule that makes it 0
// is for what the user types); the read ends with the exception report.
TEST_F(ClientsTest, AKindOutsideItsRangeFromTheDeviceIsRefused)
{
    device->addClient({"175074752", "0", "R", "C", "", "", ""});
    // The kind 5 comes second, so the remaining row count of 1 shows that the good client before
    // it is kept and the bad one is not added.
    device->addClient({"7501010010", "5", "", "Ivan", "", "", ""});
    clients->readClientInfo();
    EXPECT_EQ(clients->table().rowCount(), 1);
    ASSERT_EQ(messages.said.size(), 1) << messages.said.join('|').toStdString();
    EXPECT_EQ(messages.said[0].toStdString(), QStringLiteral("plain: Exception in method \"readClientInfo\":Стойността 5 е извън "
                                               "обхвата на полето \"ЕИК вид\" (0..3)").toStdString());
}

// An answer short of the fields its row writes reads nothing of the client.
TEST_F(ClientsTest, AnAnswerShortOfTheWrittenFieldsIsRefused)
{
    device->addClient({"175074752", "0", "R", "C", "", "", ""});
    device->addClient({"7501010010", "0", "", "Ivan", "", "", ""});
    int answers = 0;
    // The device's own answers pass through unchanged, except the one to the first "@". That is
    // the second client, since "~" fetches the first.
    simulator.setHandler([&](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        const std::optional<QByteArray> whole = device->answer(cmd, data);
        // The order of the tests matters: the counter sits behind the command and data checks, so
        // it counts "@" requests and nothing else.
        if (cmd != 140 || data != "@" || ++answers != 1 || !whole)
            return whole;
        // Keeps the EIK, the kind and the receiver, which is the "3 полета вместо 7" of the
        // message.
        return whole->split('\t').mid(0, 3).join('\t');
    });
    clients->readClientInfo();
    EXPECT_EQ(clients->table().rowCount(), 1);
    ASSERT_EQ(messages.said.size(), 1) << messages.said.join('|').toStdString();
    EXPECT_EQ(messages.said[0], QStringLiteral("plain: Exception in method \"readClientInfo\":Грешен отговор за клиент: 3 полета вместо 7"));
}

// F5 over a dead link: the grid of rows not yet written and the МОЛ stay, one alert
// names the lost link; a device that falls silent half-way ends the read the same way.
TEST_F(ClientsTest, AReadThatCannotReachTheDeviceKeepsTheGridAndTheMol)
{
    // This row exists in the page's table but not in the device, so a table cleared too early
    // would lose it for good.
    addRow({"111", "0", "R", "C", "", "", ""});
    clients->edMOL = QStringLiteral("Typed");
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    sim::SimFaults silent;
    silent.silence = true;
    simulator.setFaults(silent, -1);
    clients->readClientInfo();
    simulator.clearFaults();
    // The row survives because the failure came before the device gave anything to replace it
    // with. molRead stays false, which marks the name in edMOL as not read from the device.
    EXPECT_EQ(clients->table().rowCount(), 1);
    EXPECT_FALSE(clients->molRead);
    EXPECT_EQ(clients->edMOL, QStringLiteral("Typed"));
    ASSERT_EQ(messages.said.size(), 1);
    // no client was read: the grid's row is none of them
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("alert: Четенето на клиентите е прекъснато, преди да е прочетен клиент: ")))
        << messages.said[0].toStdString();

    messages.said.clear();
    for (int i = 0; i < 5; ++i)
        device->addClient({QByteArray::number(100 + i), "0", "", "C", "", "", ""});
    int answers = 0;
    simulator.setHandler([&](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        // Counts all the requests of command 140: "$" is 1, "~" is 2 and brings client 1, "@" is 3
        // and brings client 2, and the next "@" is 4 and meets silence.
        if (cmd == 140 && ++answers == 4) // "$", "~", "@": then nothing
            simulator.setFaults(silent, -1);
        return device->answer(cmd, data);
    });
    clients->readClientInfo();
    simulator.clearFaults();
    // Two rows are the two clients read: the typed row 111 was replaced once the device had
    // answered. The message names client 2 as the last one that arrived.
    EXPECT_EQ(clients->table().rowCount(), 2);
    ASSERT_EQ(messages.said.size(), 1) << messages.said.join('|').toStdString();
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("alert: Четенето на клиентите е прекъснато след клиент № 2: ")));
}
