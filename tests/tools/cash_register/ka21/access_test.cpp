// Device-data access of the comma-framed tool against the simulated register:
// the three table forms byte for byte, the table answer check and its texts,
// a value with ";" never sent, named commands of the bound description.
#include "tests/tools/cash_register/rig/CrRig.h"
#include "core/model/TCommandsItem.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/ka21/TKA21Access.h"

using namespace crtest;

namespace {

class AccessTest : public CashRegisterTest {
protected:
    void SetUp() override
    {
        connect();
        made = std::make_unique<TKA21Access>(*dm, messages, newDevice);
    }
    bool newDevice = false;
    std::unique_ptr<TKA21Access> made;
    TKA21Access& access() { return *made; }
};

} // namespace

TEST_F(AccessTest, TheThreeTableFormsOnTheWire)
{
    device->tables().setRow(6, 3, cp1251(QStringLiteral("Магазин Зора;")));
    QStringList fields;
    ASSERT_TRUE(access().readRow(6, 3, fields));
    EXPECT_EQ(fields.value(2), QStringLiteral("Магазин Зора")); // table, row, then the data
    ASSERT_TRUE(access().readRow(6, 3, fields, {QStringLiteral("ред")}));

    qint64 found = 0;
    EXPECT_EQ(access().findNext(6, 1, found, fields), TKA21Access::Next::Found);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(access().findNext(6, 4, found, fields), TKA21Access::Next::End); // "D"

    ASSERT_TRUE(access().writeRow(6, 4, {QStringLiteral("Втори ред"), QStringLiteral("1")}));
    EXPECT_EQ(device->tables().row(6, 4), cp1251(QStringLiteral("Втори ред;1;")));

    const QByteArrayList expected{"\x84" "6;3;", "\x84" "6;3;" + cp1251(QStringLiteral("ред;")), "\x89" "6;1;",
                                  "\x89" "6;4;", "\x86" "6;4;" + cp1251(QStringLiteral("Втори ред;1;"))};
    EXPECT_EQ(sent(simulator, 255), expected);
}

TEST_F(AccessTest, TableAnswerCheck)
{
    struct Case {
        const char* answer;
        bool ok;
        const char* status;
    };
    const Case cases[] = {
        {"6;3;x;", true, ""},
        {"E3", false, "Грешен код на поле за данни в таблица 255"},
        {"E0", false, "Неизвестна грешка при изпълнение"},
        {"E9", false, "Неизвестна грешка при изпълнение"},
        {"E12", false, "Грешно поле в таблица 255"}, // the last character decides
        {"E6", false, "Артукулът не може да се добави/намери"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        messages.status = QStringLiteral("old");
        EXPECT_EQ(access().StatusUpdate_255(QString::fromUtf8(c.answer)), c.ok) << c.answer;
        EXPECT_EQ(messages.status, QString::fromUtf8(c.status)) << c.answer;
    }
    EXPECT_TRUE(messages.said.isEmpty());

    // "E" alone: the conversion fails, the status bar stays, the exception box shows
    messages.status = QStringLiteral("old");
    EXPECT_FALSE(access().StatusUpdate_255(QStringLiteral("E")));
    EXPECT_EQ(messages.status, QStringLiteral("old"));
    ASSERT_EQ(messages.said.size(), 1);
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("plain: Exception in method \"StatusUpdate_255\":")));

    // With ShowErr the text is also shown in a box
    access().ShowErr = true;
    EXPECT_FALSE(access().StatusUpdate_255(QStringLiteral("E5")));
    EXPECT_EQ(messages.said.back(), QStringLiteral("info: Грешна стойност на поле за данни в таблица 255"));
}

TEST_F(AccessTest, AnErrorAnswerOrAnEmptyAnswerIsNoWrittenRow)
{
    device->tables().forceAnswer(sim::SimTableSide::kWrite, 8, 2, "E4");
    EXPECT_FALSE(access().writeRow(8, 2, {QStringLiteral("x")}));
    EXPECT_EQ(messages.status, QStringLiteral("Грешен формат на поле за данни в таблица 255"));
    // An empty answer confirms nothing: the write failed.
    device->tables().forceAnswer(sim::SimTableSide::kWrite, 8, 3, "");
    EXPECT_FALSE(access().writeRow(8, 3, {QStringLiteral("x")}));
    device->tables().forceAnswer(sim::SimTableSide::kRead, 8, 3, "");
    QStringList fields;
    EXPECT_FALSE(access().readRow(8, 3, fields));
    EXPECT_EQ(messages.status, QString());
}

TEST_F(AccessTest, ASeparatorInAFieldIsNeverSent)
{
    try {
        access().writeRow(13, 1, {QStringLiteral("Плодове;зеленчуци")}, {QStringLiteral("Име")});
        ADD_FAILURE();
    } catch (const TRecordError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Полето \"Име\" не може да съдържа знака \";\""));
    }
    EXPECT_THROW(access().writeRow(13, 1, {QStringLiteral("a\rb")}), TRecordError);
    EXPECT_TRUE(sent(simulator, 255).isEmpty());
}

TEST_F(AccessTest, NamedCommandsOfTheBoundDescription)
{
    TCommandsItem* c = access().named(QStringLiteral("Delete_All_Items"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(access().named(QStringLiteral("No_Such_Command")), nullptr);
    EXPECT_EQ(dm->err_().LastErrorCode(), -10526);
    EXPECT_TRUE(access().execute(*c));
    EXPECT_EQ(sent(simulator, 107).value(0), QByteArray("DA"));
}
