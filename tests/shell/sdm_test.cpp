// The second data module: the checked raw command, answer checks, log-header
// defaults and the item-default savers.
#include "core/TFiscalDevice.h"
#include "shell/TAppSettings.h"
#include "shell/Tsdm.h"
#include "support/TIniFile.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

class SecondModule : public DeviceTest {
protected:
    std::unique_ptr<Tsdm> makeSdm(bool window = true)
    {
        auto sdm = std::make_unique<Tsdm>(*dm);
        sdm->set_MainWindowExists(window);
        return sdm;
    }
};

} // namespace

TEST_F(SecondModule, NothingIsSentBeforeTheWindowExists)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    auto sdm = makeSdm(false);
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "1", 1, true));
    EXPECT_EQ(simulator.requestCount(), 0u);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SecondModule, TabFramedInputGetsItsFieldSeparator)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    auto sdm = makeSdm();
    struct Case {
        const char* input;
        const char* sent;
    };
    for (const Case& c : {Case{"1", "1\t"}, Case{"1\t", "1\t"}, Case{"", ""}, Case{"1[\\t]2", "1\t2\t"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_TRUE(sdm->execute_CustomCommand(38, QString::fromLatin1(c.input), 1, true));
        EXPECT_EQ(lastData(38), QByteArray(c.sent));
    }
    simulator.setAnswer(38, "-112\t");
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "1", 1, false));
    EXPECT_EQ(dm->err_Code(), -112);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "1", 1, true));
    EXPECT_EQ(alerts.size(), 1);

    simulator.setAnswer(38, "0\tx\t");
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "1", 3, false)); // fewer fields than asked
    EXPECT_TRUE(sdm->execute_CustomCommand(38, "1", 2, false));
}

TEST_F(SecondModule, CommaFramedFAnswerIsAFailure)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    auto sdm = makeSdm();
    simulator.setAnswer(38, "F");
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "", 1, false));
    EXPECT_NE(dm->err_Code(), 0);
    ASSERT_EQ(alerts.size(), 2); // the answer, then the error text
    EXPECT_EQ(alerts[0], QStringLiteral("F"));
    EXPECT_EQ(sdm->fOutput, QStringLiteral("F"));

    alerts.clear();
    simulator.setAnswer(90, "F");
    EXPECT_TRUE(sdm->execute_CustomCommand(90, "", 1, true)); // command 90 is not judged by its F
    EXPECT_TRUE(alerts.isEmpty());

    simulator.setAnswer(38, "P,12");
    EXPECT_TRUE(sdm->execute_CustomCommand(38, "", 2, true));
    EXPECT_EQ(sdm->fOutput, QStringLiteral("P,12"));

    simulator.setAnswer(38, "");
    EXPECT_FALSE(sdm->execute_CustomCommand(38, "", 1, true));
    EXPECT_EQ(dm->err_Code(), -6);
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(SecondModule, AnswerChecksOfTheTabFramedFormat)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    auto sdm = makeSdm();
    struct Case {
        QStringList fields;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {{"0", "x"}, false, -10524},
        {{"0", "x", "y"}, true, 0},
        {{"-5", "x", "y"}, false, -5},
        {{"z", "x", "y"}, false, -1},
        {{"0 ", "x", "y"}, false, -1}, // no integer: blanks may only lead
        {{" 0", "x", "y"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.join(u',').toStdString());
        dm->set_err_Code(0);
        dm->fCore().answerFieldsList = c.fields;
        EXPECT_EQ(sdm->check_NewProtAnswer(3, false, false, false), c.ok);
        EXPECT_EQ(dm->err_Code(), c.code);
    }
    dm->fCore().answerFieldsList.clear();
    EXPECT_FALSE(sdm->check_NewProtAnswer(3, true, true, true));
    EXPECT_TRUE(alerts.isEmpty());

    dm->fCore().delimitersList = QStringList{"\t"};
    EXPECT_TRUE(sdm->add_NewDelimiters());
    EXPECT_TRUE(sdm->add_NewDelimiters());
    EXPECT_EQ(dm->fCore().delimitersList, QStringList({"\t", "\n", ","}));
    EXPECT_TRUE(sdm->thisIsXDevice());
}

TEST_F(SecondModule, ItemDefaultsAreClampedAndSaved)
{
    dm = makeDm();
    auto sdm = makeSdm();
    TTallionSett& t = dm->settings().Tallion;
    EXPECT_TRUE(sdm->save_X_Items_DefStock("15"));
    EXPECT_EQ(t.X_Items_DefStock, 15);
    EXPECT_EQ(TIniFile(dm->appSettings().iniFileName()).ReadInteger("Tilset", "X_Items_DefStock", -1), 15);
    EXPECT_TRUE(sdm->save_X_Items_DefStock("150"));
    EXPECT_EQ(t.X_Items_DefStock, 99);
    EXPECT_FALSE(sdm->save_X_Items_DefStock("abc"));
    EXPECT_EQ(t.X_Items_DefStock, 99);
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Неправилна стойност!")});

    const int before = TIniFile(dm->appSettings().iniFileName()).ReadInteger("Tilset", "O_Items_DefTypePrice", -1);
    EXPECT_TRUE(sdm->save_O_Items_DefTypePrice(before == 2 ? "1" : "2"));
    EXPECT_EQ(TIniFile(dm->appSettings().iniFileName()).ReadInteger("Tilset", "O_Items_DefTypePrice", -1), before);

    struct Saver {
        bool (Tsdm::*save)(const QString&);
        int32_t TTallionSett::*field;
        int low;
        int high;
    };
    const Saver savers[] = {
        {&Tsdm::save_O_Items_DefDepartment, &TTallionSett::O_Items_DefDepartment, 0, 9},
        {&Tsdm::save_O_Items_DefStock, &TTallionSett::O_Items_DefStock, 1, 9},
        {&Tsdm::save_O_Items_DefVAT, &TTallionSett::O_Items_DefVAT, 1, 8},
        {&Tsdm::save_X_Items_DefDepartment, &TTallionSett::X_Items_DefDepartment, 0, 9},
        {&Tsdm::save_X_Items_DefmUnit, &TTallionSett::X_Items_DefmUnit, 1, 20},
        {&Tsdm::save_X_Items_DefTypePrice, &TTallionSett::X_Items_DefTypePrice, 0, 2},
        {&Tsdm::save_X_Items_DefVAT, &TTallionSett::X_Items_DefVAT, 1, 8},
    };
    for (const Saver& s : savers) {
        EXPECT_TRUE(((*sdm).*s.save)("-5"));
        EXPECT_EQ(t.*s.field, s.low);
        EXPECT_TRUE(((*sdm).*s.save)("500"));
        EXPECT_EQ(t.*s.field, s.high);
    }
}

TEST_F(SecondModule, LogHeaderDefaults)
{
    dm = makeDm();
    TLogHeaderControls controls;
    makeSdm(false)->set_Default_LogValues(controls); // no window: nothing
    EXPECT_FALSE(controls.tsw_EnableLogging);
    EXPECT_FALSE(Tsdm::calculateHeaderExisting(controls));

    makeSdm()->set_Default_LogValues(controls);
    EXPECT_TRUE(controls.tsw_EnableLogging);
    EXPECT_TRUE(controls.chbxAddcCommand);
    EXPECT_FALSE(controls.chbx_AddSeparatorInHeader);
    EXPECT_EQ(controls.ed_HeaderData_CustomSeparator, QStringLiteral(";"));
    EXPECT_EQ(controls.cbx_HeaderDataSeparatorType, 4);
    EXPECT_EQ(controls.pnlErrorColor, 0x0000FF);
    EXPECT_EQ(controls.pnlHexHeaderColor, 0xFFBA75);
    EXPECT_TRUE(Tsdm::calculateHeaderExisting(controls));
    controls = {};
    controls.chbxAddcDateTime = true;
    EXPECT_TRUE(Tsdm::calculateHeaderExisting(controls));

    QString memo = QStringLiteral("old");
    makeSdm()->fill_DBUserInfo_ToVCL(memo);
    EXPECT_EQ(memo.count(QStringLiteral("\r\n")), 55);
}
