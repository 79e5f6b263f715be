// Series commands driven by name through the core over a TCP link to the device
// simulator: series A and B in the first packet format, series C in the second.
#include "tests/core/CoreRig.h"

#include "tests/descriptions/series/SeriesCore.h"

#include <gtest/gtest.h>

namespace {

// One command with its request and answer. Inputs that are not listed keep the values from the
// description, and outputs that are not listed are not checked, so an empty outputs list says
// nothing about the answer's fields.
struct WireCase {
    TSeria series;
    const char* command;
    std::vector<std::pair<const char*, QString>> inputs;
    QByteArray sent; // the request data the device receives
    QByteArray answer; // the answer data it gives back
    std::vector<std::pair<const char*, QString>> outputs;
};

// Members are destroyed in reverse order, so the rig with its connection goes away before the
// simulator it talks to.
struct SeriesLink {
    sim::FiscalSimulator simulator;
    CoreRig rig;

    bool open(TSeria series)
    {
        // Core and simulator must use the same packet format, so both are set from this one value
        // before the link is opened.
        const TPacketFormat format = series == seriaC ? protocol_Type2 : protocol_Type1;
        rig.setFormat(format);
        simulator.setFormat(simFormat(format));
        fill_AllDispatchers(series, rig.core);
        rig.core.set_firstCommand(false);
        // The connection is tried only when the simulator has started. Either failure makes open
        // return false, which the tests treat as fatal for the case.
        return simulator.startTcp() && rig.connect(simulator, Link::tcp);
    }
    // Runs the command found by name with the inputs given by name.
    bool run(const char* name, const std::vector<std::pair<const char*, QString>>& inputs)
    {
        TCommandsItem* command = rig.core.find(QLatin1String(name));
        // An unknown command name gives the same false as a failed Execute, so the tests look the
        // command up themselves first to tell the two apart.
        if (!command)
            return false;
        for (const auto& [input, value] : inputs)
            command->iParams.find(QLatin1String(input))->Value = value;
        return command->Execute();
    }
};

TEST(SeriesWire, CommandsByNameSendTheirDataAndFillTheirOutputs)
{
    // A last text output takes the rest of the answer, delimiters included: "P,ab,c" gives fAnswer
    // "P" and fRow "ab,c". Series C answers start with an error code and a TAB before the data.
    // The same command name may read its fields in another order: the first number of the date is
    // the day in both series, but series C also reads a DST field after the time.
    const WireCase cases[] = {
        {seriaA, "Set_HeaderLine", {{"Item", "2"}, {"Value", "Shop"}}, "2Shop", "", {}},
        {seriaA, "Get_NextTextRow", {}, "N", "P,ab,c", {{"fAnswer", "P"}, {"fRow", "ab,c"}}},
        // A fixed input carries no delimiter of its own: its "," comes from the separator before it.
        {seriaA, "Print_Validation", {}, "C,P", "", {}},
        {seriaA, "Print_SHA1", {}, "C,P#", "", {}},
        {seriaA, "Get_KLENInfo_ZReport", {{"ZReportNumber", "12"}}, "C,R12", "P", {{"ErrorCode", "P"}}},
        {seriaA, "Get_Info", {}, "I,X", "P", {{"ErrorCode", "P"}}},
        {seriaA, "Find_Document", {{"DocumentType", "F"}, {"DocumentNumber", "7"}}, "R,#F,7", "P", {{"fAnswer", "P"}}},
        {seriaA, "SInfo_W_ByDateRange", {{"From_DateTime", "010126"}, {"To_DateTime", "020126"}}, "W,D010126,020126", "", {}},
        {seriaA, "SInfo_ExV_ByNumber", {{"StartNumber", "3"}}, "V+,3", "", {}},
        {seriaA,
         "SInfo_ExV_ByDateRange",
         {{"From_DateTime", "010126"}, {"To_DateTime", "020126"}},
         "V+,D010126,020126",
         "",
         {}},
        {seriaA, "Get_DateTime_01", {}, "", "24-12-26 13:45:07", {{"Day", "24"}, {"Year", "26"}, {"Second", "07"}}},
        {seriaB,
         "Get_StructData",
         {{"Option", "4"}},
         "4",
         "P,T,x,y",
         {{"fAnswer", "P"}, {"fType", "T"}, {"fData", "x,y"}}},
        {seriaB, "Get_TaxRates", {}, "", "1.00,2.00", {{"TaxA", "1.00"}, {"TaxB", "2.00"}}},
        {seriaC, "Set_FpComBaudRate", {{"Value", "5"}}, "FpComBaudRate\t0\t5\t", "0\t", {{"ErrorCode", "0"}}},
        {seriaC, "Get_FpComBaudRate", {}, "FpComBaudRate\t0\t\t", "0\t5\t", {{"Variable_Value", "5"}}},
        {seriaC, "Delete_All_Items", {}, "D\tA\t\t", "0\t", {}},
        {seriaC,
         "Get_DateTime_01",
         {},
         "",
         "0\t26-12-24 13:45:07 DST\t",
         {{"Day", "26"}, {"Minute", "45"}, {"DST", "DST"}}},
    };
    for (const WireCase& c : cases) {
        SeriesLink link;
        ASSERT_TRUE(link.open(c.series)) << c.command;
        link.simulator.setAnswer(0, {});
        // The command is needed before it runs, because its number tells the simulator which
        // request gets the prepared answer.
        TCommandsItem* command = link.rig.core.find(QLatin1String(c.command));
        ASSERT_NE(command, nullptr) << c.command;
        link.simulator.setAnswer(std::uint16_t(command->Value()), c.answer);
        EXPECT_TRUE(link.run(c.command, c.inputs)) << c.command << " code " << link.rig.code();
        // Taking back() of an empty list is undefined, so a missing request has to end the test
        // here.
        ASSERT_FALSE(link.simulator.requests().empty()) << c.command;
        // The request of interest is the last one received. Its data and its command number are
        // checked separately, since two commands can send equal data.
        EXPECT_EQ(link.simulator.requests().back().data, c.sent) << c.command;
        EXPECT_EQ(link.simulator.requests().back().cmd, command->Value()) << c.command;
        for (const auto& [output, value] : c.outputs) {
            const TIOItem* item = command->oParams.find(QLatin1String(output));
            ASSERT_NE(item, nullptr) << c.command << " " << output;
            EXPECT_EQ(item->Value, value) << c.command << " " << output;
        }
    }
}

// Passwords and PIN codes reach the device as they are but never show in the
// traffic events.
TEST(SeriesWire, SecretInputsStayOutOfTheTraffic)
{
    const WireCase cases[] = {
        {seriaA,
         "Set_OperatorPassword",
         {{"OperatorCode", "1"}, {"OldPassword", "4711"}, {"NewPassword", "9876"}},
         "1,4711,9876",
         "",
         {}},
        {seriaB, "FiscalOpen_B01", {{"OperatorPassword", "4711"}}, "1,4711,1", "", {}},
        {seriaC, "Set_OperPasw", {{"Index", "1"}, {"Value", "4711"}}, "OperPasw\t1\t4711\t", "0\t", {}},
        {seriaC, "Set_SimPin", {{"Value", "9876"}}, "SimPin\t0\t9876\t", "0\t", {}},
    };
    for (const WireCase& c : cases) {
        SeriesLink link;
        ASSERT_TRUE(link.open(c.series)) << c.command;
        QStringList traffic;
        // One handler serves both directions. It joins header, data and footer into one row and
        // keeps the text form as a second row, so a secret is looked for in both forms.
        const auto record = [&traffic](TFiscalDevice*, bool, qint64, const QString&, const QString& header,
                                       const QString& data, const QString& footer, const QString& text, const QString&,
                                       const QString&) { traffic << header + data + footer << text; };
        // The sniffer and both handlers are set before the command runs, so that its request and
        // its answer are recorded.
        link.rig.core.activeSniffer()->set_Active(true);
        link.rig.core.OnSendCommand = record;
        link.rig.core.OnReceiveAnswer = record;
        TCommandsItem* command = link.rig.core.find(QLatin1String(c.command));
        ASSERT_NE(command, nullptr) << c.command;
        link.simulator.setAnswer(std::uint16_t(command->Value()), c.answer);
        EXPECT_TRUE(link.run(c.command, c.inputs)) << c.command << " code " << link.rig.code();
        ASSERT_FALSE(link.simulator.requests().empty());
        // The device must still get the real password. Hiding it in the events may not change the
        // bytes that are sent.
        EXPECT_EQ(link.simulator.requests().back().data, c.sent) << c.command;
        // Without any rows the search below would pass without having looked at anything.
        ASSERT_FALSE(traffic.isEmpty());
        // the rows show the rest of the request
        EXPECT_TRUE(traffic.join(QString()).contains(QString::fromLatin1(c.sent.left(2)))) << c.command;
        for (const QString& row : traffic) {
            // Each secret is searched for as plain text and as hex digits, with and without
            // spaces. The characters of "4711" are the bytes 34 37 31 31, so a hex dump of the
            // request would give it away just as well.
            for (const char* secret : {"4711", "9876", "34 37 31 31", "34373131", "39 38 37 36", "39383736"})
                EXPECT_FALSE(row.contains(QLatin1String(secret), Qt::CaseInsensitive))
                    << c.command << ": " << row.toStdString();
        }
    }
}

} // namespace
