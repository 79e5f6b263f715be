// A series-A and a series-C description bound to a core on a TCP link to the
// simulator: commands by name go out byte for byte as the series lays them out,
// and the bound status table decides which answers fail.
#include "tests/core/CoreRig.h"

#include "descriptions/current/CurrentModels.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Input {
    const char* name;
    const char* value;
};

struct NamedCommand {
    const char* name;
    std::vector<Input> inputs;
    std::uint16_t code;
    QByteArray requestData; // as the device must receive it
    QByteArray answer; // what the simulator answers
};

struct EndToEndCase {
    const char* label;
    std::unique_ptr<TCurrentDescription> (*make)();
    TPacketFormat format;
    std::vector<NamedCommand> commands;
    QByteArray statusWithCoverOpen; // byte 0 bit 6: an error for the end user only
    // Series C leaves the device's own result code, the answer's first field, in
    // the error container after the status check; series A the status error.
    bool statusErrorCodeStays;
};

template <class T>
std::unique_ptr<TCurrentDescription> make()
{
    return std::make_unique<T>();
}

void PrintTo(const EndToEndCase& c, std::ostream* os)
{
    *os << c.label;
}

// Series A and B put "," before every parameter but the first; series C a TAB
// after every parameter (an empty one included), but none after a display text.
const EndToEndCase kCases[] = {
    {"KC49",
     make<TBGR_KC_49>,
     protocol_Type1,
     {{"Show_LowerLine", {{"TextData", "ABC"}}, 35, "ABC", ""},
      {"FiscalOpen_A01",
       {{"OperatorNumber", "1"}, {"OperatorPassword", "0000"}, {"TillNumber", "1"}},
       48,
       "1,0000,1",
       "12,3"}},
     QByteArray("\xC0\x80\x80\x80\x80\x80", 6),
     true},
    {"KB32X",
     make<TBGR_KB_32X>,
     protocol_Type2,
     {{"Show_LowerLine", {{"TextData", "ABC"}}, 35, "ABC", "0\t"},
      {"FiscalOpen_C01",
       {{"OperatorNumber", "1"}, {"OperatorPassword", "0000"}, {"TillNumber", "1"}, {"Invoice", ""}},
       48,
       "1\t0000\t1\t\t",
       "0\t17\t"}},
     QByteArray("\x40\x00\x00\x00\x00\x00\x00\x00", 8),
     false},
};

class EndToEnd : public ::testing::TestWithParam<EndToEndCase> {
protected:
    sim::FiscalSimulator simulator;
    CoreRig rig;
    std::unique_ptr<TCurrentDescription> description;

    void SetUp() override
    {
        const EndToEndCase& c = GetParam();
        description = c.make();
        description->set_fCore(&rig.core);
        rig.setFormat(c.format); // the answer delimiter, as the shell sets it after binding
        simulator.setFormat(simFormat(c.format));
        ASSERT_TRUE(simulator.startTcp());
        ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    }

    bool run(const NamedCommand& command)
    {
        TCommandsItem* item = rig.core.find(QLatin1String(command.name));
        if (!item)
            return false;
        for (const Input& input : command.inputs) {
            TIOItem* param = item->iParams.find(QLatin1String(input.name));
            if (!param)
                return false;
            param->Value = QLatin1String(input.value);
        }
        simulator.setAnswer(command.code, command.answer);
        return rig.core.findAndExecute(QLatin1String(command.name));
    }

    // The data of the last request with this command code.
    QByteArray lastRequestData(std::uint16_t code) const
    {
        QByteArray data;
        for (const sim::SimRequest& request : simulator.requests()) {
            if (request.accepted && request.cmd == code)
                data = request.data;
        }
        return data;
    }
};

TEST_P(EndToEnd, CommandsByNameSendTheirInputsByteForByte)
{
    for (const NamedCommand& command : GetParam().commands) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(run(command)) << rig.err.LastErrorMessage().toStdString();
        EXPECT_EQ(lastRequestData(command.code), command.requestData);
    }
}

TEST_P(EndToEnd, AnErrorBitFailsTheCommandForTheEndUserAndPassesInService)
{
    const NamedCommand& command = GetParam().commands.front();
    simulator.setStatusBytes(GetParam().statusWithCoverOpen);
    ASSERT_EQ(rig.core.dd().LowLevel().errorCheckType(), ccEndUser);
    EXPECT_FALSE(run(command));
    if (GetParam().statusErrorCodeStays) {
        EXPECT_EQ(rig.code(), rc::StatusBitError);
    }
    EXPECT_TRUE(rig.core.dd().LowLevel().get_sBytesState(0, 6));

    rig.core.dd().LowLevel().set_errorCheckType(ccService);
    EXPECT_TRUE(run(command)) << rig.err.LastErrorMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, EndToEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
