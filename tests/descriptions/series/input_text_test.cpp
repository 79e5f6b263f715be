// What commands of the series tables send: the input text the core prepares from
// their inputs, or the check that refuses them.
#include "tests/core/CoreRig.h"

#include "descriptions/series/StdDispatchers.h"
#include "support/ResultCodes.h"
#include "tests/descriptions/series/SeriesCore.h"

#include <gtest/gtest.h>

namespace {

// Drives commands of the filled series tables up to the point of sending: a case names a command,
// gives some of its inputs and states either the text that Prepare must build or the code it must
// refuse with. The fixture holds one CoreRig per series, and the test picks the rig, finds the
// command by name, sets the inputs, calls Prepare and reads iString or the rig's code. A
// refusedWith other than 0 marks a refusal, not an empty sent, because Show_Text is accepted with
// an empty text. The command set is rebuilt after each case so that no input value is carried
// over.
struct InputCase {
    TSeria series;
    const char* command;
    std::vector<std::pair<const char*, const char*>> values; // input name, value
    QString sent; // the input text, or empty when refused
    int refusedWith = 0;
};

class SeriesInputs : public ::testing::Test {
protected:
    // Indexed by series - 1, so A is at 0, B at 1 and C at 2; the rigs share no commands.
    CoreRig rigs[3];
    void SetUp() override
    {
        for (TSeria series : {seriaA, seriaB, seriaC})
            fill_AllDispatchers(series, rigs[series - 1].core);
    }
};

TEST_F(SeriesInputs, CommandsSendTheirInputsInOrder)
{
    const QString tab = QStringLiteral("\t");
    // Inputs that a case leaves out show their defaults in the text: Sale_Un sends the quantity
    // 1.000 unasked, and Set_FpComBaudRate sends index 0. Optional inputs left blank keep their
    // separators, so Set_ClientData has two empty fields between "0" and the tax number. Limits
    // belong to the single input: Set_Header refuses index 10, while Set_FpComBaudRate takes
    // 2147483647, the largest 32-bit signed value. Print_Diagnostic_X accepts "9" and refuses "10"
    // for its length.
    const InputCase cases[] = {
        {seriaA, "Set_AutoFormat", {{"Off_On", "1"}}, "A1"},
        {seriaA, "Set_HeaderLine", {{"Item", "2"}, {"Value", "Shop"}}, "2Shop"},
        {seriaA,
         "config_SetLAN",
         {{"IPAddress", "192.168.1.2"},
          {"SubnetMask", "255.255.255.0"},
          {"PortNumber", "4999"},
          {"DefaultGateway", "192.168.1.1"},
          {"MACAddress", "001122334455"}},
         "192.168.1.2,255.255.255.0,4999,192.168.1.1,*1,001122334455"},
        {seriaA,
         "Set_DepartmentName",
         {{"DepartmentNumber", "5"}, {"TaxGroup", "A"}, {"TextRow1", "Shop"}},
         "5,A,Shop"},
        {seriaB,
         "Set_DepartmentName",
         {{"DepartmentNumber", "5"}, {"TaxGroup", "А"}, {"TextRow1", "Shop"}},
         "5,А,Shop"},
        {seriaA,
         "Set_DepartmentNameTwoRows",
         {{"DepartmentNumber", "5"}, {"TaxGroup", "A"}, {"TextRow1", "Shop"}, {"TextRow2", "Two"}},
         "5,A,Shop\nTwo"},
        {seriaA, "disable_PrintSuppression", {}, "Q1"},
        {seriaA, "Set_WarningTimeRange", {{"WarnTimeRec", "1440"}, {"WarnTimeGInfo", "1440"}}, "W1440,1440"},
        {seriaA,
         "Sale_Un",
         {{"TextRow1", "Tea"}, {"TextRow2", "Hot"}, {"TaxGroup", "B"}, {"SinglePrice", "1.20"}, {"Measure", "kg"}},
         "Tea\nHot\tB1.20*1.000#kg"},
        {seriaA,
         "DisplayDepPLU_SaleUn",
         {{"Target_PLU", "12"}, {"Department", "3"}, {"Measure", "kg"}},
         "D12\t3\t*1.000#kg"},
        {seriaA, "Total_WithoutText", {}, "\t"},
        {seriaB, "PinPad_TotalWText", {{"InputAmount", "10.00"}}, "\tC10.00*1"},
        {seriaB, "Show_Text", {}, ""},
        {seriaB, "Sound_Signal", {}, ","},
        {seriaB, "Get_SellerName", {}, "$"},
        {seriaB, "Del_ClientData", {{"EIK_Value", "123456789"}}, "-123456789"},
        {seriaB,
         "Set_ClientData",
         {{"EIK_Value", "123456789"}, {"EIK_Type", "0"}, {"TaxNo", "BG12345678"}},
         "+123456789\t0\t\t\tBG12345678\t\t"},
        {seriaB,
         "StornoOpen_B01",
         {{"Storno_Type", "1"},
          {"Storno_DocumentNumber", "7"},
          {"Storno_DateTime", "0101241200"},
          {"Storno_FMNumber", "12345678"}},
         "1,8461,,1,1,7,0101241200,12345678"},
        {seriaA, "Get_PrintOption", {{"TargetOption", "A"}}, "IA"},
        {seriaA, "Get_DiagnosticInfo", {}, "*1"},
        {seriaB, "Get_DiagnosticInfo", {}, "1"},
        {seriaB, "Get_Registration_DT_Num", {{"Number", "3"}}, "R,3"},
        {seriaB, "read_OperatorsInfo", {{"Operator", "4"}}, "4,1"},
        {seriaA, "Get_StatusBytes", {}, "W"},
        {seriaA, "Get_StatusBytes", {{"Option", "Y"}}, {}, rc::InputNotInList},
        {seriaA, "Get_Turnover", {{"Closure1", "1"}}, "1,10"},
        {seriaA, "Find_Document", {{"DocumentNumber", "5"}}, "R,#A,5"},
        {seriaA, "Set_DocsRange_InZReport_02", {{"ZReportNumber", "2"}, {"DocumentNumber", "5"}}, "R,#A,*2,5"},
        {seriaA, "Print_Document", {{"DocumentNumber", "5"}}, "P,<#A,5"},
        {seriaA,
         "Print_DocsFromDateToDate",
         {{"From_DateTime", "010124"}, {"To_DateTime", "020124"}},
         "P,<,A,010124,020124"},
        {seriaB,
         "Set_DocsRange_ByDateTime",
         {{"From_DateTime", "010124000000"}, {"To_DateTime", "020124000000"}},
         "R,A010124000000,020124000000"},
        {seriaA,
         "Set_ItemWithReplace",
         {{"TaxGroup", "A"},
          {"Target_PLU", "1"},
          {"Group", "1"},
          {"SinglePrice", "1.00"},
          {"Quantity", "1.000"},
          {"ItemName", "Tea"}},
         "P\tA1,1,1.00,A1.000,Tea"},
        {seriaC, "Show_LowerLine", {{"TextData", "ABC"}}, "ABC"},
        {seriaC, "PNonFiscal_Text", {}, "0\t0\t0\t0\t0\t0\t"},
        {seriaC, "Delete_All_Items", {}, "D\tA\t\t"},
        {seriaC, "report_Items", {}, {}, rc::MissingInput},
        {seriaC, "Stop_LogoLoading", {}, "STOPP\t"},
        {seriaC, "Start_StampLoading", {}, "START\t"},
        {seriaC, "Set_FpComBaudRate", {{"Value", "5"}}, "FpComBaudRate\t0\t5\t"},
        {seriaC, "Set_FpComBaudRate", {{"Index", "2147483647"}, {"Value", "5"}}, "FpComBaudRate\t2147483647\t5\t"},
        {seriaC, "Set_Header", {{"Index", "10"}, {"Value", "Shop"}}, {}, rc::InputAboveIntLimit},
        {seriaC, "Set_ServMessage", {{"Index", "1"}, {"Value", "Any text"}}, "ServMessage\t1\tAny text\t"},
        {seriaC, "Set_ItemGroups_name", {{"Index", "1"}}, "ItemGroups_name\t1\t\t"},
        {seriaC, "Set_Dept_name", {{"Index", "3"}, {"Value", "8"}}, "Dept_vat\t3\t8\t"},
        {seriaC, "Get_FpComBaudRate", {}, "FpComBaudRate\t0\t\t"},
        {seriaC, "Get_FpComBaudRate", {{"Value", "1"}}, {}, rc::InputTooLong},
        {seriaC, "Print_Diagnostic_X", {{"InfoType", "9"}}, "9\t"},
        {seriaC, "Print_Diagnostic_X", {{"InfoType", "10"}}, {}, rc::InputTooLong},
        {seriaC, "Total_Currency", {{"InputAmount", "10.00"}, {"CurrencyType", "1"}}, "6\t10.00\t1\t"},
        {seriaC, "Del_AllClientData", {}, "D\tA\t"},
        {seriaC, "SetDocument_ToRead", {{"DocNum", "5"}, {"RecType", "1"}}, "0\t5\t1\t"},
    };
    for (const InputCase& c : cases) {
        CoreRig& rig = rigs[c.series - 1];
        // Looked up anew in every case, because the end of the loop clears the commands and a
        // pointer from an earlier case must not be used again.
        TCommandsItem* command = rig.core.find(QLatin1String(c.command));
        ASSERT_NE(command, nullptr) << c.command;
        for (const auto& [name, value] : c.values) {
            TIOItem* input = command->iParams.find(QLatin1String(name));
            // A misspelt input name ends the test here; otherwise the null pointer would be
            // written through on the next line.
            ASSERT_NE(input, nullptr) << c.command << " " << name;
            // The conversion has to be UTF-8: the series-B tax group is a Cyrillic letter that
            // takes two bytes, and a Latin-1 conversion would turn it into two characters.
            input->Value = QString::fromUtf8(value);
        }
        // Prepare checks the inputs and builds the text in one call, so all values must be set
        // before it.
        const bool prepared = command->Prepare();
        if (c.refusedWith) {
            EXPECT_FALSE(prepared) << c.command;
            // The code is compared as well as the false result, so a command refused for another
            // reason, such as a missing input instead of one that is too long, still fails the
            // case.
            EXPECT_EQ(rig.code(), c.refusedWith) << c.command;
        } else {
            EXPECT_TRUE(prepared) << c.command << " code " << rig.code();
            EXPECT_EQ(command->iString, c.sent) << c.command;
        }
        // the next case of the same command starts from its defaults again
        rig.core.clear_DDCommands();
        // Refilling works only after the clear above. Without it the commands would be doubled,
        // and find would return the older one, still holding the values of the earlier case.
        fill_AllDispatchers(c.series, rig.core);
    }
}

} // namespace
