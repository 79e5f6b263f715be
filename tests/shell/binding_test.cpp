/*
 * Checks which model object a Tdm picks for a row or model code, and what the choice leaves in the
 * core, the settings and the alerts. Expected objects are written as names and looked up in the
 * same Tdm, so the comparisons are of pointers, not of contents. TestModel::lastInit is static and
 * outlives a binding, which is why the looping tests reset it before they bind. The remaining
 * tests cover the status byte modes, the link settings and the script engine's pointer to the
 * core.
 */
#include "core/links/TRS232Connector.h"
#include "core/model/TDeviceDependent.h"
#include "script/TScriptEngine.h"
#include "shell/TModelTable.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

class Binding : public ShellTest { };

// The cast is unchecked, so it holds only while the module's models are TestModel objects. Most
// callers dereference the result at once, so the name must be one the module knows.
const TestModel* object(Tdm& dm, const char* name)
{
    return static_cast<const TestModel*>(dm.model(QString::fromLatin1(name)));
}

} // namespace

TEST_F(Binding, CreationBindsTheStoredObjectsLastKA19)
{
    auto dm = makeDm();
    EXPECT_EQ(object(*dm, "KC_49")->inits, 1);
    EXPECT_EQ(TestModel::lastInit, object(*dm, "KA19_KL_"));
    EXPECT_EQ(dm->models().objectCount(), 12); // two codes share KC43_KL
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(Binding, OneTableAnswersEverySelector)
{
    auto dm = makeDm();
    const TModelTable& t = dm->models();
    struct Case {
        int code;
        const char* byRow;
        const char* init;
        const char* bindAndInit;
    };
    // The three selectors disagree on purpose: 37 has an object by row but none to init, while 1
    // has one to init but none by row. Codes such as -1 and 200 must give null from all three.
    const Case cases[] = {
        {70, "KC_45", "KC_45", "KC_45"},   {57, "KC_47", "KC_47", "KC_47"},    {42, "KA21_KL", "KA21_KL", nullptr},
        {37, "KC43_KL", nullptr, nullptr}, {8, "KC43_KL", "KC43_KL", nullptr}, {49, "KA21_TKL", nullptr, nullptr},
        {1, nullptr, "KC43_DV", nullptr},  {0, nullptr, nullptr, nullptr},     {75, nullptr, nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},   {200, nullptr, nullptr, nullptr},
    };
    // A null name stands for an expected null pointer and never reaches the lookup.
    auto named = [&](const char* n) { return n ? dm->model(QString::fromLatin1(n)) : nullptr; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(t.byRow(c.code), named(c.byRow));
        EXPECT_EQ(t.forInit(c.code), named(c.init));
        EXPECT_EQ(t.forBindAndInit(c.code), named(c.bindAndInit));
    }
}

TEST_F(Binding, BindAndInitByModelCode)
{
    auto dm = makeDm();
    struct Case {
        TDEVICE_MODEL model;
        int result;
        const char* bound;
        const char* delimiter;
    };
    const Case cases[] = {
        {dm_KC45, 0, "KC_45", ","},
        {dm_KC47, 0, "KC_47", ","},
        {dm_KB32X, 0, "KB_32X", "\t"},
        {dm_KL_KA21, -33025, nullptr, nullptr},
        {dm_UNKNOWN, -33025, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.model));
        // Without this reset a refused model would still show the object bound by the case before
        // it.
        TestModel::lastInit = nullptr;
        // Three delimiters are put back for each case, so a binding that narrows the list to one
        // and a refusal that leaves it alone can be told apart.
        dm->fCore().delimitersList = QStringList{" ", ",", "\t"};
        dm->settings().Model = c.model;
        EXPECT_EQ(dm->bindAndInit(), c.result);
        if (c.bound) {
            EXPECT_EQ(TestModel::lastInit, object(*dm, c.bound));
            EXPECT_EQ(dm->fCore().delimitersList, QStringList{QString::fromLatin1(c.delimiter)});
            EXPECT_FALSE(dm->fCore().dd().i90().getAfterConnect());
        } else {
            EXPECT_EQ(TestModel::lastInit, nullptr);
            EXPECT_EQ(dm->fCore().delimitersList.size(), 3); // untouched
        }
    }
}

TEST_F(Binding, BindAndInitRunsTheObjectsInitTwice)
{
    auto dm = makeDm();
    dm->settings().Model = dm_KC45;
    ASSERT_EQ(dm->bindAndInit(), 0);
    // The count is read without a reset after makeDm, so 2 is the object's total and not a
    // difference.
    EXPECT_EQ(object(*dm, "KC_45")->inits, 2);
}

TEST_F(Binding, ByGlobalIndex)
{
    auto dm = makeDm();
    struct Case {
        int row;
        bool result;
        const char* bound;
        bool alert;
    };
    // Success follows byRow and not the other selectors: 37 binds although forInit gives null for
    // it, and 1 fails although forInit finds KC43_DV.
    const Case cases[] = {
        {70, true, "KC_45", false}, {57, true, "KC_47", false},   {42, true, "KA21_KL", false},
        {1, false, nullptr, true},  {37, true, "KC43_KL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        alerts.clear();
        TestModel::lastInit = nullptr;
        dm->settings().GlobalIndex = c.row;
        EXPECT_EQ(dm->SetFCore_ByGlobalIndex(), c.result);
        EXPECT_EQ(TestModel::lastInit, c.bound ? object(*dm, c.bound) : nullptr);
        EXPECT_EQ(alerts.size(), c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_EQ(alerts.value(0), QStringLiteral("Тази версия на програмата не поддържа този модел устройство!"));
        }
    }
}

TEST_F(Binding, ClientModeSkipsCodesWithoutAnObjectAndStillSetsEndUser)
{
    auto dm = makeDm();
    // Both codes have an object by row but none from forInit. Service mode is set first so that
    // ccEndUser afterwards is a real change.
    for (int row : {37, 49}) {
        SCOPED_TRACE(row);
        dm->settings().GlobalIndex = row;
        dm->Set_StatusBytes_InServiceMode();
        EXPECT_EQ(dm->fCore().dd().LowLevel().errorCheckType(), ccService);
        EXPECT_TRUE(dm->Set_StatusBytes_InClientMode());
        EXPECT_EQ(dm->fCore().dd().LowLevel().errorCheckType(), ccEndUser);
    }
    EXPECT_EQ(object(*dm, "KC43_KL")->byteErrorCalls, 0);
    EXPECT_EQ(object(*dm, "KA21_TKL")->byteErrorCalls, 0);

    dm->settings().GlobalIndex = 55;
    EXPECT_TRUE(dm->Set_StatusBytes_InClientMode());
    // Code 55 does reach its object, with one call for each status byte in use.
    EXPECT_EQ(object(*dm, "KC_49")->byteErrorCalls, dm->fCore().dd().LowLevel().statusBytes().ByteCountInUse());
}

TEST_F(Binding, SerialLinkKeepsTheArgumentsInTheSettings)
{
    auto dm = makeDm();
    // Port 0 and rate 12345 reach the connector as 1 and 115200, while the settings keep the raw
    // arguments.
    EXPECT_EQ(dm->set_RS232(0, 12345), 0);
    EXPECT_EQ(dm->fCore().RS232().port(), 1);
    EXPECT_EQ(dm->fCore().RS232().baudRate(), 115200);
    EXPECT_EQ(dm->settings().RS232.ComPort, 0);
    EXPECT_EQ(dm->settings().RS232.BaudRate, 12345);
    EXPECT_EQ(dm->settings().TransportProtocol, ct_RS232);

    EXPECT_EQ(dm->set_RS232(3, 9600), 0);
    EXPECT_EQ(dm->fCore().RS232().port(), 3);
    EXPECT_EQ(dm->fCore().RS232().baudRate(), 9600);

    // While connected, a change is refused before either the connector or the settings take the
    // new port, so both stay at 3.
    dm->settings().Connected.toDevice = true;
    EXPECT_EQ(dm->set_RS232(5, 19200), -33023);
    EXPECT_EQ(dm->fCore().RS232().port(), 3);
    EXPECT_EQ(dm->settings().RS232.ComPort, 3);
}

TEST_F(Binding, TcpLinkStoresAddressAndPort)
{
    auto dm = makeDm();
    EXPECT_EQ(dm->set_TCPIP(QStringLiteral("10.1.2.3"), 5000), 0);
    EXPECT_EQ(dm->settings().TransportProtocol, ct_TCPIP);
    EXPECT_EQ(dm->settings().TCP.Address, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(dm->settings().TCP.port, 5000);
    EXPECT_EQ(dm->fCore().CommunicationType(), ct_TCPIP);
}

TEST_F(Binding, BindAndInitGivesTheScriptEngineTheCore)
{
    auto dm = makeDm();
    // Cleared first, so the pointer found below can only have been set by the binding.
    dm->script_().set_fiscalDevice(nullptr);
    dm->settings().Model = dm_KC45;
    ASSERT_EQ(dm->bindAndInit(), 0);
    EXPECT_EQ(dm->script_().fiscalDevice(), &dm->fCore());
}
