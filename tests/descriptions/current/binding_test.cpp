// Binding each current-generation class: what it sets, that binding again or
// after another class gives the same, and the life cycle with the core.
#include "tests/descriptions/current/CurrentCases.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionDump.h"
#include "core/model/TDeviceDependent.h"
#include "core/opos/TROPOS.h"
#include "tests/common/BindingPairs.h"
#include "tests/common/SignatureFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using namespace current_test;
using binding_pairs::firstDifference;

class BindEachClass : public ::testing::TestWithParam<ClassCase> { };

TEST_P(BindEachClass, FreshCoreGetsTheModelsSettingsAndTables)
{
    const ClassCase& c = GetParam();
    TFiscalDevice core;
    auto description = c.make();
    description->set_fCore(&core);
    ASSERT_TRUE(description->loadReport().ok) << description->loadReport().text().toStdString();

    const bool seriesC = c.series == Series::C;
    const TDeviceDependent& dd = core.dd();
    EXPECT_EQ(core.ModelName(), QString::fromUtf16(c.modelName));
    EXPECT_EQ(core.ErrorStyle(), seriesC ? errorCode : pfStyle);
    EXPECT_EQ(core.CommunicationType(), ct_RS232);
    EXPECT_EQ(dd.Country(), TSCountriesNS::Bulgaria);
    EXPECT_EQ(dd.CodePage(), 1251u);
    EXPECT_FALSE(dd.CustomCodePage());
    EXPECT_EQ(dd.CustomCodePageCode(), 26);
    EXPECT_EQ(dd.DeviceType(), c.deviceType);
    EXPECT_EQ(dd.LowLevel().ProtocolType(), seriesC ? protocol_Type2 : protocol_Type1);
    EXPECT_EQ(dd.LowLevel().statusBytes().ByteCountInUse(), seriesC ? 8 : 6);
    EXPECT_EQ(dd.LowLevel().errorCheckType(), ccEndUser);
    // A fresh core supports the serial link only; series C keeps that.
    EXPECT_TRUE(dd.TransportSupport().RS232);
    EXPECT_EQ(dd.TransportSupport().TCPIP, c.tcpip);

    // The commands are the series library's, group by group.
    const QStringList commands = dump_Commands(dd.cmds());
    EXPECT_EQ(commands.size(), read_SignatureFile(seriesCommandsFile(c.series)).size());
    EXPECT_EQ(compare_WithSignature(commands, seriesCommandsFile(c.series)).toStdString(), "");

    EXPECT_EQ(dd.pcrs().Count(), 132);
    const TProps& props = core.OPOS().Props();
    EXPECT_EQ(props.bValues.Count(), 78);
    EXPECT_EQ(props.iValues.Count(), 32);
    EXPECT_EQ(props.sValues.Count(), 12);
    EXPECT_EQ(props.bValues[54].Name, u"CapRecEmptySensor");
    EXPECT_EQ(description->modelRow().opos.xReport == common::TXReportFalse::capitalised, c.capitalFalse);
}

TEST_P(BindEachClass, BindingTwiceGivesTheSameDescription)
{
    TFiscalDevice core;
    auto description = GetParam().make();
    description->set_fCore(&core);
    const QStringList once = dump_Description(core);
    description->set_fCore(&core);
    EXPECT_EQ(firstDifference(dump_Description(core), once), "");
    EXPECT_TRUE(description->init_fCore());
    EXPECT_EQ(firstDifference(dump_Description(core), once), "");
}

TEST_P(BindEachClass, DestroyingTheCoreEmptiesItsCommandsAndUnbinds)
{
    // Sees the command table at the moment the core announces its end.
    struct Watcher : TCurrentDescription {
        explicit Watcher(const TCurrentModelRow& row) : TCurrentDescription(row) { }
        int commandsWhenFreed = -1;
        void coreFreeing(TFiscalDevice& core) override
        {
            TCurrentDescription::coreFreeing(core);
            commandsWhenFreed = core.dd().cmds().Count();
        }
    };
    Watcher description(GetParam().make()->modelRow());
    {
        TFiscalDevice core;
        description.set_fCore(&core);
        EXPECT_EQ(description.fCore(), &core);
    }
    EXPECT_EQ(description.commandsWhenFreed, 0);
    EXPECT_EQ(description.fCore(), nullptr);
    EXPECT_FALSE(description.init_fCore());
}

// Series A has no client commands; in B and C they follow the item commands.
TEST_P(BindEachClass, ClientCommandsFollowTheItemCommands)
{
    const ClassCase& c = GetParam();
    TFiscalDevice core;
    auto description = c.make();
    description->set_fCore(&core);
    QStringList groups;
    for (const TCommandsItem& command : core.dd().cmds()) {
        if (groups.isEmpty() || groups.last() != command.GroupName)
            groups << command.GroupName;
    }
    const qsizetype items = groups.indexOf(QStringLiteral("items"));
    ASSERT_GE(items, 0);
    EXPECT_EQ(groups.count(QStringLiteral("clients")), c.series == Series::A ? 0 : 1);
    if (c.series != Series::A) {
        ASSERT_LT(items + 1, groups.size());
        EXPECT_EQ(groups[items + 1], QStringLiteral("clients"));
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, BindEachClass, ::testing::ValuesIn(kClassCases),
                         [](const auto& info) { return caseName(info.param); });

// What a binding leaves, but for the one thing series C does not write: the
// transport support it inherits from the description bound before.
QStringList withoutTransport(QStringList dump)
{
    for (QString& line : dump) {
        if (line.startsWith(QLatin1String("low level: ")))
            line = line.section(QLatin1String(" | transport"), 0, 0);
    }
    return dump;
}

// The dump of a fresh core bound to each of `classes` in turn.
QStringList boundInTurn(std::initializer_list<const ClassCase*> classes)
{
    TFiscalDevice core;
    std::vector<std::unique_ptr<TCurrentDescription>> descriptions;
    for (const ClassCase* c : classes) {
        descriptions.push_back(c->make());
        descriptions.back()->set_fCore(&core);
    }
    return dump_Description(core);
}

// Every class bound after any other leaves what it leaves on a fresh core: no status
// bit, command or record of the class before survives. The pairs are those of
// binding_pairs::bindFirst; the groups of fresh dumps here are a series' status bits
// and commands and the transport written.
TEST(BindAfterAnother, EveryPairGivesWhatAFreshCoreGets)
{
    std::vector<QStringList> fresh;
    for (const ClassCase& c : kClassCases)
        fresh.push_back(boundInTurn({&c}));
    ASSERT_GT(binding_pairs::groupCount(fresh), 1u);
    const std::vector<std::vector<std::size_t>> before = binding_pairs::bindFirst(fresh);
    for (std::size_t second = 0; second < fresh.size(); ++second) {
        const ClassCase& after = kClassCases[second];
        for (std::size_t first : before[second]) {
            const QStringList dump = boundInTurn({&kClassCases[first], &after});
            if (after.series == Series::C) {
                EXPECT_EQ(firstDifference(withoutTransport(dump), withoutTransport(fresh[second])), "")
                    << kClassCases[first].className << " then " << after.className;
            } else {
                EXPECT_EQ(firstDifference(dump, fresh[second]), "")
                    << kClassCases[first].className << " then " << after.className;
            }
        }
    }
}

TEST(BindAfterAnother, SeriesCKeepsTheTransportSupportOfTheClassBefore)
{
    struct Case {
        std::unique_ptr<TCurrentDescription> before;
        bool tcpip;
    };
    Case cases[] = {{std::make_unique<TBGR_KC_49>(), true}, {std::make_unique<TBGR_KA_21>(), false}};
    for (Case& c : cases) {
        TFiscalDevice core;
        TBGR_KA_21X seriesC;
        c.before->set_fCore(&core);
        seriesC.set_fCore(&core);
        EXPECT_TRUE(core.dd().TransportSupport().RS232);
        EXPECT_EQ(core.dd().TransportSupport().TCPIP, c.tcpip);
    }
}

TEST(BindAfterAnother, CodePageEndsAs1251WhateverTheCoreHad)
{
    TFiscalDevice core;
    core.dd().set_Country(TSCountriesNS::Georgia); // the Georgian letter map on
    ASSERT_TRUE(core.dd().CustomCodePage());
    TBGR_KC_45XE description;
    description.set_fCore(&core);
    EXPECT_EQ(core.dd().CodePage(), 1251u);
    EXPECT_FALSE(core.dd().CustomCodePage());
    EXPECT_EQ(core.dd().CustomCodePageCode(), 26);
}

TEST(Unbound, OperationsDoNothingAndInitFails)
{
    TBGR_KC_49 description;
    EXPECT_FALSE(description.init_fCore());
    description.add_DDCommands();
    description.clear_DDCommands();
    description.add_PCRs();
    description.clear_PCRs();
    description.oposProperties_Add();
    description.oposProperties_Clear();
    description.set_sByteErrors(0);
    EXPECT_EQ(description.fCore(), nullptr);
    EXPECT_EQ(description.cmdIndex, 0);
}

TEST(Unbound, WritingNullLeavesTheCoreAsItWas)
{
    TFiscalDevice core;
    TBGR_KB_32X description;
    description.set_fCore(&core);
    const QStringList bound = dump_Description(core);
    description.set_fCore(nullptr);
    EXPECT_EQ(description.fCore(), nullptr);
    EXPECT_EQ(dump_Description(core), bound);
}

} // namespace
