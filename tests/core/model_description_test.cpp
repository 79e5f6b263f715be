// A small model description on the common frame, bound to a core and driven by
// name against the simulator.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionLoader.h"
#include "core/model/TModelDescription.h"
#include "core/opos/TROPOS.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two rows share code 90, so the code alone does not identify a row: the second carries variant 1
// and its own name. Get_Status is the one row not visible, yet it counts as a command, which gives
// a core bound to this table three commands.
const TCommandRow kCommandsType1[] = {
    {.code = 90,
     .group = u"info",
     .name = u"Get_Id",
     .params = {out(u"Name", ptString, 0, 32, {}).with(first()), out(u"Revision", ptString, 0, 32, {}).with(next())}},
    {.code = 90,
     .variant = 1,
     .group = u"info",
     .name = u"Get_IdExtended",
     .params = {in(u"Option", ptString, 1, 1, chk("PXNE")).with(first()).preset(u"#"),
                out(u"DTP", ptString, 0, 9, {}).with(first()), out(u"CCC", ptString, 0, 9, {}).with(next()),
                out(u"NNNNNN", ptString, 0, 9, {}).with(next())}},
    {.code = 74, .group = u"info", .name = u"Get_Status", .visible = false},
};

// The same two names as in the other table, so a test can drive both formats by name. Here the
// parameters carry no first() or next() mark, the outputs start with ErrorCode, and there is no
// Get_Status, so the count is two.
const TCommandRow kCommandsType2[] = {
    {.code = 90,
     .group = u"info",
     .name = u"Get_Id",
     .params = {in(u"Dummy", ptString, 0, 1, {}), out(u"ErrorCode", ptInteger, 1, 11, chk("PT")),
                out(u"Name", ptString, 0, 32, {}), out(u"Revision", ptString, 0, 32, {})}},
    {.code = 90,
     .variant = 1,
     .group = u"info",
     .name = u"Get_IdExtended",
     .params = {in(u"Option", ptString, 1, 1, chk("PXN")).preset(u"#"), out(u"ErrorCode", ptInteger, 1, 11, chk("PT")),
                out(u"DTP", ptString, 0, 9, {}), out(u"CCC", ptString, 0, 9, {}), out(u"NNNNNN", ptString, 0, 9, {})}},
};

// The flags in errorFor differ on purpose between the rows used by the tests: for byte 0 bit 0 the
// third is the one that is false, and the service check reads it. Bit 7 of byte 0 has no text at
// all and is marked as not in use, which exercises the fallback description.
const TStatusBitRow kStatusBits[] = {
    {.byteIndex = 0,
     .bitIndex = 0,
     .errorFor = {true, true, false, true},
     .text0 = u"Синтактична грешка",
     .text1 = u"Syntax error",
     .text2 = u"Syntax error"},
    {.byteIndex = 0, .bitIndex = 7, .inUse = false},
    {.byteIndex = 2, .bitIndex = 0, .errorFor = {true, false, false, true}, .text1 = u"Paper out"},
};

const TPCRRow kPCRs[] = {
    {.code = u"000010001", .name = u"last_ErrorCode", .itIs = st_oParam, .valueType = pvt_Integer},
    {.code = u"000010002", .name = u"last_ErrorMessage", .itIs = st_oParam},
};

// The rows name no value type. After binding, the two with True or False are found among the
// Boolean entries and the one made of digits among the integer entries.
const TOPOSRow kOPOS[] = {
    {.name = u"AutoDisable", .value = u"False", .version = u"1.3", .mutability = rwt_ReadWrite},
    {.name = u"CapAdditionalHeader", .value = u"True", .version = u"1.3"},
    {.name = u"DeviceServiceVersion", .value = u"1011000", .version = u"1.6"},
};

// A description made of the tables above. The base class does the binding and asks for the tables
// through the overrides; the class itself adds a record of how it was released from its core.
class TBGR_TEST : public TModelDescription {
public:
    explicit TBGR_TEST(TPacketFormat format) : fFormat(format) { }
    int freed = 0;
    // Starts at -1 so that a release that left 0 commands can be told from no release at all.
    int commandsLeftWhenFreed = -1;

protected:
    TModelSettings modelSettings() const override
    {
        return {QStringLiteral("TEST-1"), ElectronicCashRegister, fFormat, pfStyle, TTransportSupport{true, true}};
    }
    std::span<const TStatusBitRow> statusBits() const override { return kStatusBits; }
    // The spans returned here and below own nothing; they stay valid because the tables have
    // static storage. A format other than protocol_Type2 gets the first table.
    std::span<const TCommandRow> commandRows() const override
    {
        if (fFormat == protocol_Type2)
            return kCommandsType2;
        return kCommandsType1;
    }
    std::span<const TPCRRow> pcrRows() const override { return kPCRs; }
    std::span<const TOPOSRow> oposRows() const override { return kOPOS; }
    void coreFreeing(TFiscalDevice& core) override
    {
        // The base goes first, so the count below is what its clean-up left behind. Taken before
        // that call, it would show the full table instead of 0.
        TModelDescription::coreFreeing(core);
        ++freed;
        commandsLeftWhenFreed = core.dd().cmds().Count();
    }

private:
    // Set once by the constructor. The settings and the choice of command table both read it, so
    // they cannot disagree.
    TPacketFormat fFormat;
};

// What a binding leaves in a core, to compare two bindings.
QStringList snapshot(TFiscalDevice& core)
{
    // Everything goes into one flat list in a fixed order, so two bindings compare with a single
    // ==, and an item added twice or lost makes the lists differ.
    QStringList s;
    s << core.ModelName() << QString::number(core.dd().CodePage()) << QString::number(core.dd().CustomCodePageCode());
    for (const TCommandsItem& c : core.dd().cmds()) {
        s << c.HumanName() + "|" + c.HumanName2() + "|" + c.HumanName3();
        // Inputs are noted with their value, so a lost preset would show: Get_IdExtended must give
        // "in Option=#". Outputs are noted by name alone.
        for (const TIOItem& p : c.iParams)
            s << "in " + p.Name + "=" + p.Value;
        for (const TIOItem& p : c.oParams)
            s << "out " + p.Name;
    }
    // Walks all 64 bits, including those without a row, so a description or flag left over on an
    // unlisted bit is noticed too. Each entry joins text 0 and the end-user flag as 0 or 1.
    for (int b = 0; b < 8; ++b) {
        for (int bit = 0; bit < 8; ++bit)
            s << core.dd().LowLevel().get_sBytesDescription(b, bit, 0) +
                    QString::number(core.dd().LowLevel().get_sBytesCheckingFor(b, bit, ccEndUser));
    }
    s << QString::number(core.dd().pcrs().Count()) << QString::number(core.OPOS().Props().bValues.Count());
    return s;
}

} // namespace

TEST(ModelDescription, BindingFillsTheCore)
{
    // Declared before the core, and therefore destroyed after it.
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_TEST model(protocol_Type2);
    EXPECT_FALSE(model.init_fCore());
    model.set_fCore(&core);
    EXPECT_EQ(model.fCore(), &core);
    EXPECT_EQ(core.ModelName(), QStringLiteral("TEST-1"));
    EXPECT_EQ(core.ErrorStyle(), pfStyle);
    EXPECT_EQ(core.CommunicationType(), ct_RS232);
    const TDeviceDependent& dd = core.dd();
    EXPECT_EQ(dd.Country(), TSCountriesNS::Bulgaria);
    // Nothing in TBGR_TEST states a country or code page, so these values do not come from the
    // test's own tables.
    EXPECT_EQ(dd.CodePage(), 1251u);
    EXPECT_FALSE(dd.CustomCodePage());
    EXPECT_EQ(dd.CustomCodePageCode(), 26);
    EXPECT_EQ(dd.DeviceType(), ElectronicCashRegister);
    EXPECT_EQ(dd.LowLevel().ProtocolType(), protocol_Type2);
    EXPECT_EQ(dd.LowLevel().statusBytes().ByteCountInUse(), 8);
    EXPECT_TRUE(dd.TransportSupport().TCPIP);
    // Without a language index the English text comes back; index 0 selects text0.
    EXPECT_EQ(dd.LowLevel().get_sBytesDescription(0, 0), QStringLiteral("Syntax error"));
    EXPECT_EQ(dd.LowLevel().get_sBytesDescription(0, 0, 0), QStringLiteral("Синтактична грешка"));
    EXPECT_FALSE(dd.LowLevel().get_sBytesBitInUse(0, 7));
    EXPECT_EQ(dd.LowLevel().get_sBytesDescription(0, 7), QStringLiteral("Status bit[0,7]"));
    EXPECT_TRUE(dd.LowLevel().get_sBytesCheckingFor(2, 0, ccProduction));
    EXPECT_EQ(dd.cmds().Count(), 2);
    EXPECT_EQ(dd.pcrs().Count(), 2);
    EXPECT_EQ(core.OPOS().Props().bValues.Count(), 2);
    EXPECT_EQ(core.OPOS().Props().iValues.Count(), 1);
}

TEST(ModelDescription, StatusErrorsOfOneByte)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_TEST model(protocol_Type1);
    model.set_fCore(&core);
    TLowLevel& low = core.dd().LowLevel();
    // Binding has already set these flags from the rows. They are cleared first, otherwise the
    // checks below would pass even if set_sByteErrors did nothing.
    for (int b : {0, 2})
        low.set_sBytesCheckingForAll(b, 0, false);
    // Brings back the row's own flags for byte 0, {true, true, false, true}, and not simply true
    // for every check: the service flag stays false.
    model.set_sByteErrors(0);
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 0, ccDevelopmentAndTest));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 0, ccService));
    EXPECT_FALSE(low.get_sBytesCheckingFor(2, 0, ccEndUser)); // another byte stays
    model.set_sByteErrors(7); // not a byte of this model
    model.set_sByteErrors(-1);
    EXPECT_FALSE(low.get_sBytesCheckingFor(2, 0, ccEndUser));
}

TEST(ModelDescription, SurvivesTheCoreAndBindsAgainToTheSameDescription)
{
    KnownFoldersInTemp root;
    // Lives outside the inner block, so it outlasts the first core and can be bound to a second
    // one.
    TBGR_TEST model(protocol_Type1);
    QStringList first;
    {
        TFiscalDevice core;
        model.set_fCore(&core);
        first = snapshot(core);
        model.set_fCore(&core); // a second binding refills, it does not add
        EXPECT_EQ(snapshot(core), first);
    }
    // One release for two bindings: binding again to the same core does not count as freeing it.
    EXPECT_EQ(model.freed, 1);
    EXPECT_EQ(model.commandsLeftWhenFreed, 0);
    EXPECT_EQ(model.fCore(), nullptr);
    EXPECT_FALSE(model.init_fCore());

    TFiscalDevice other;
    model.set_fCore(&other);
    EXPECT_EQ(snapshot(other), first);
    // Binding to null releases the core while it is still alive, the opposite order to the block
    // above.
    model.set_fCore(nullptr);
    EXPECT_EQ(model.fCore(), nullptr);
}

TEST(ModelDescription, ADescriptionGoneFirstIsForgottenByTheCore)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    {
        // Destroyed at the end of the block while the core lives on. The core's own destruction at
        // the end of the test then runs without a description to call.
        TBGR_TEST model(protocol_Type1);
        model.set_fCore(&core);
    }
    EXPECT_EQ(core.dd().cmds().Count(), 2 + 1); // the commands stay; the core must not call the model back
}

class BoundModel : public ::testing::TestWithParam<TPacketFormat> { };

TEST_P(BoundModel, DrivenByNameAndIdentified)
{
    const TPacketFormat format = GetParam();
    sim::FiscalSimulator simulator;
    simulator.setFormat(simFormat(format));
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_TEST model(format);
    // Bound before connecting, and declared after the rig, so the model goes before the core it is
    // bound to.
    model.set_fCore(&rig.core);
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    const bool wide = format == protocol_Type2;
    const QString name = wide ? QStringLiteral("KB-32X") : QStringLiteral("KC-49");

    ASSERT_TRUE(rig.core.findAndExecute(QStringLiteral("Get_Id")));
    TCommandsItem* plain = rig.core.find(QStringLiteral("Get_Id"));
    EXPECT_EQ(plain->oParams.find(QStringLiteral("Name"))->Value, name);
    if (wide) {
        EXPECT_EQ(plain->oParams.find(QStringLiteral("ErrorCode"))->Value, QStringLiteral("0"));
    }

    // The group and name joined by an underscore find the same command as the bare name used on
    // the next line, whose outputs now hold the answer.
    ASSERT_TRUE(rig.core.findAndExecute(QStringLiteral("info_Get_IdExtended")));
    TCommandsItem* extended = rig.core.find(QStringLiteral("Get_IdExtended"));
    EXPECT_EQ(extended->oParams.find(QStringLiteral("NNNNNN"))->Value, name);
    EXPECT_EQ(extended->oParams.find(QStringLiteral("CCC"))->Value, QStringLiteral("26"));
    // The test never sets Option, so the data sent is its preset "#". In the wide format a tab
    // follows the value.
    EXPECT_EQ(simulator.requests().back().data, wide ? QByteArray("#\t") : QByteArray("#"));

    // The identification object sends its own request and fills its own fields, independent of the
    // two commands run by name above.
    TI90& i90 = rig.core.dd().i90();
    ASSERT_TRUE(i90.getFromDevice());
    EXPECT_EQ(i90.shNNNNNN(), name);
    EXPECT_EQ(i90.DeviceName(), name);
    EXPECT_EQ(i90.FirmwareRevision(), QStringLiteral("1.00"));
    EXPECT_EQ(i90.FiscalMemoryNumber(), QStringLiteral("50000001"));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, BoundModel, ::testing::Values(protocol_Type1, protocol_Type2));
