// The X-series tool's item and client files: what export writes and import reads back.
#include "tests/tools/cash_register/kb32/KB32Rig.h"
#include "tools/cash_register/kb32/TKB32Clients.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Items.h"

#include <QFile>

namespace kb32test {
namespace {

// No device is needed: the files go between the grids and the disk.
class Files : public ::testing::Test {
protected:
    Files()
        : answer_([](const TMessageBoxRequest& r) { return r.defaultButton; }),
          dm(std::make_unique<Tdm>()),
          device(*dm, messages),
          items(device, work),
          clients(device, work)
    {
    }
    QByteArray fileBytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    KnownFoldersInTemp folders;
    TMessageBoxAnswerScope answer_;
    std::unique_ptr<Tdm> dm;
    RecordingMessages messages;
    TLongWork work;
    TKB32Device device;
    TKB32Items items;
    TKB32Clients clients;
};

TEST_F(Files, ItemsGoOutInTheToolsFifteenColumnsAndComeBack)
{
    TRecordTable& t = items.fdmt_Articles();
    for (const int plu : {7, 3}) {
        TRecordTable::Record r = t.newRecord();
        t.setText(r, QStringLiteral("PLU"), QString::number(plu));
        t.setText(r, QStringLiteral("VAT"), QStringLiteral("2"));
        t.setText(r, QStringLiteral("Name"), plu == 7 ? QStringLiteral("Кафе; \"Арабика\"") : QStringLiteral("Чай"));
        t.setText(r, QStringLiteral("Price"), QStringLiteral("1.5"));
        t.setText(r, QStringLiteral("mUnit"), QStringLiteral("3"));
        t.append(r);
    }
    const QString path = folders.file(QStringLiteral("items.csv"));
    ASSERT_TRUE(items.CreateCSV(path, TKB32Items::ExportChoice::Range, 1, 5, {}));
    const QByteArray expected =
        cp1251(QStringLiteral("\"ПЛУ\";\"Име на артикул\";\"Дан. група\";\"Деп.\";\"Ст. група\";\"Тип цена\";\"Цена\";"
                              "\"Оборот\";\"Прод. к-во\";\"Налично к-во\";\"Баркод 1\";\"Баркод 2\";\"Баркод 3\";"
                              "\"Баркод 4\";\"Код за мярка\";\r\n"
                              "\"3\";\"Чай\";\"2\";\"0\";\"1\";\"0\";\"1.50\";\"0.00\";\"\";\"0.000\";\"\";\"\";\"\";\"\";\"3\";\r\n"));
    EXPECT_EQ(fileBytes(path), expected);
    ASSERT_TRUE(items.CreateCSV(path, TKB32Items::ExportChoice::All, 0, 0, {}));
    t.clear();
    items.importFromCsv(path);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.text(0, QStringLiteral("Name")), QStringLiteral("Кафе; \"Арабика\""));
    EXPECT_EQ(t.text(1, QStringLiteral("mUnit")), QStringLiteral("3"));
    EXPECT_TRUE(messages.alerts.isEmpty()) << messages.alerts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Files, AFileRowWhoseTextWouldShiftTheFieldsIsLeftOutNamingTheRow)
{
    const QString path = folders.file(QStringLiteral("tab.csv"));
    write(path, cp1251(QStringLiteral("\"ПЛУ\";\"Име на артикул\";\r\n"
                                      "\"1\";\"Добро\";\"1\";\"1\";\"1\";\"0\";\"1\";\"0\";\"0\";\"0\";\"\";\"\";\"\";\"\";\"1\";\r\n"
                                      "\"2\";\"Лошо\tиме\";\"1\";\"1\";\"1\";\"0\";\"1\";\"0\";\"0\";\"0\";\"\";\"\";\"\";\"\";\"1\";\r\n")));
    items.importFromCsv(path);
    TRecordTable& t = items.fdmt_Articles();
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.text(0, QStringLiteral("PLU")), QStringLiteral("1"));
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("Ред 3"))) << messages.alerts.first().toStdString();
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("\"Име на артикул\"")));
}

TEST_F(Files, ClientsGoOutWithTheirNumberAndComeBackNumberedInFileOrder)
{
    TRecordTable& t = clients.fdmt_ClientInfo();
    for (const int id : {40, 12}) {
        TRecordTable::Record r = t.newRecord();
        t.setText(r, QStringLiteral("ID"), QString::number(id));
        t.setText(r, QStringLiteral("EIK"), QStringLiteral("121212121"));
        t.setText(r, QStringLiteral("EIK_Type"), QStringLiteral("0"));
        t.setText(r, QStringLiteral("Client"), QStringLiteral("Фирма %1").arg(id));
        t.append(r);
    }
    const QString path = folders.file(QStringLiteral("clients.csv"));
    ASSERT_TRUE(clients.CreateCSV_clients(path));
    EXPECT_TRUE(fileBytes(path).startsWith(cp1251(QStringLiteral("\"Номер\";\"ЕИК\";"))));
    EXPECT_TRUE(fileBytes(path).contains(cp1251(QStringLiteral("\"40\";\"121212121\";\"0\";\"\";\"Фирма 40\";"))));
    clients.importFromCsv_clients(path);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.text(0, QStringLiteral("ID")), QStringLiteral("1"));
    EXPECT_EQ(t.text(1, QStringLiteral("ID")), QStringLiteral("2"));
    EXPECT_EQ(t.text(1, QStringLiteral("Client")), QStringLiteral("Фирма 12"));
}

TEST_F(Files, AMissingFileLeavesTheGridAlone)
{
    TRecordTable& t = clients.fdmt_ClientInfo();
    TRecordTable::Record r = t.newRecord();
    t.setText(r, QStringLiteral("ID"), QStringLiteral("1"));
    t.append(r);
    clients.importFromCsv_clients(folders.file(QStringLiteral("none.csv")));
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Файлът не съществува")});
}

} // namespace
} // namespace kb32test

namespace kb32test {
namespace {

TEST_F(Files, NewItemRowsTakeTheSettingsDefaultsAndADefaultOutsideItsRangeIsLeftOut)
{
    TTallionSett tallion;
    tallion.X_Items_DefVAT = 3;
    tallion.X_Items_DefStock = 5;
    tallion.X_Items_DefDepartment = 7;
    tallion.X_Items_DefTypePrice = 1;
    tallion.X_Items_DefmUnit = 0; // outside 1..20
    items.set_Defaults(tallion);
    TRecordTable& t = items.fdmt_Articles();
    const TRecordTable::Record r = t.newRecord();
    const auto value = [&](const char* f) { return r[size_t(t.fieldIndex(QLatin1String(f)))]; };
    EXPECT_EQ(value("VAT").toInt(), 3);
    EXPECT_EQ(value("Stock").toInt(), 5);
    EXPECT_EQ(value("Dept").toInt(), 7);
    EXPECT_EQ(value("PriceType").toInt(), 1);
    EXPECT_TRUE(value("mUnit").isNull());
}

} // namespace
} // namespace kb32test
