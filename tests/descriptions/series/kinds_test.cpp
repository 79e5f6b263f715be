// The standard parameter kinds and shared builders, and what they make a command
// send (the input text the core prepares from them).
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/model/TDescriptionRows.h"
#include "descriptions/series/StdParamKinds.h"
#include "support/ResultCodes.h"
#include "tests/common/SignatureFile.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// A core with one empty command to add parameters to.
struct KindRig {
    CoreRig rig;
    // Points at the entry inside the core's own command list. The rig does not own it, and it must
    // not be used after the core is gone.
    TCommandsItem* command = nullptr;

    KindRig()
    {
        // The add appends to the command list, so last() right after it is the new command. Adding
        // anything in between would make the rig point at the wrong one.
        rig.core.add_DDCommand(1, 0, 0, QStringLiteral("test"), QStringLiteral("Target"), true);
        command = rig.core.dd().cmds().last();
    }
    QStringList inputs() const
    {
        QStringList lines;
        for (const TIOItem& item : command->iParams)
            lines << dump_Parameter(item);
        return lines;
    }
    QStringList names(const TIOParameters& list) const
    {
        QStringList n;
        for (const TIOItem& item : list)
            n << item.Name;
        return n;
    }
    // The input text the core would send, after setting the inputs given by name.
    QString sent(std::initializer_list<std::pair<const char*, QString>> values)
    {
        // The result of find is used without a check, so a name given here must belong to an input
        // that was added before the call. Inputs that are not named keep the value their builder
        // gave them.
        for (const auto& [name, value] : values)
            command->iParams.find(QLatin1String(name))->Value = value;
        // Prepare builds iString and reports false when an input breaks its rules. A refusal
        // becomes text such as "refused" plus the result code, so a failed comparison shows the
        // reason and TaxGroupLetters can test for the prefix.
        return command->Prepare() ? command->iString : QStringLiteral("refused %1").arg(rig.code());
    }
};

TEST(StdKinds, AKindAbove66AddsNothing)
{
    // 67 is the first number past the last kind, and 255 lies far beyond it. Each gets a new rig,
    // and the lists must still be empty after the refusal.
    for (int kind : {67, 100, 255}) {
        KindRig k;
        EXPECT_FALSE(add_StdParam(seriaA, k.rig.core, k.command, TStdParamKind(kind)));
        EXPECT_EQ(k.command->iParamsCount() + k.command->oParamsCount(), 0);
    }
    // Kind 13 is a valid kind, so the refusal here can come only from the null command.
    KindRig k;
    EXPECT_FALSE(add_StdParam(seriaA, k.rig.core, nullptr, 13));
}

// The one-character separators add the same input in every series, series 0 and 4
// included; every other kind adds nothing for a series code that names no series.
TEST(StdKinds, SeparatorsIgnoreTheSeries)
{
    for (int kind = 0; kind <= 5; ++kind) {
        // Series A gives the reference that the other series codes are compared with. Each kind
        // from 0 to 5 must add exactly one input.
        KindRig reference;
        ASSERT_TRUE(add_StdParam(seriaA, reference.rig.core, reference.command, TStdParamKind(kind)));
        ASSERT_EQ(reference.command->iParamsCount(), 1);
        // The input is itself the separator character, so a delimiter of its own would put a
        // second one into the request.
        EXPECT_TRUE(reference.command->iParams[0].Delimiter.Value.isEmpty());
        for (int series : {0, 2, 3, 4}) {
            KindRig k;
            EXPECT_TRUE(add_StdParam(TSeria(series), k.rig.core, k.command, TStdParamKind(kind)));
            EXPECT_EQ(k.inputs(), reference.inputs()) << "kind " << kind << " series " << series;
        }
    }
    // A series code that names no series is not an error: kind 11 reports true and adds nothing,
    // while a kind above 66 reports false.
    for (int series : {0, 4}) {
        KindRig k;
        EXPECT_TRUE(add_StdParam(TSeria(series), k.rig.core, k.command, 11));
        EXPECT_EQ(k.command->iParamsCount(), 0);
    }
}

TEST(StdKinds, WhatAKindAddsPerSeries)
{
    // Only names and their order are compared here. A row with two empty lists, such as kind 11 in
    // series C, means that the kind is accepted but has nothing to add. Kind 35 shows a difference
    // in the middle of the list: series B puts UNP between the password and the till number.
    const struct {
        TStdParamKind kind;
        TSeria series;
        QStringList inputs;
        QStringList outputs;
    } cases[] = {
        {13, seriaA, {"Star", "Quantity"}, {}},
        {13, seriaC, {"Quantity"}, {}},
        {11, seriaC, {}, {}},
        {42, seriaB, {}, {}},
        {35, seriaA, {"OperatorNumber", "OperatorPassword", "TillNumber"}, {}},
        {35, seriaB, {"OperatorNumber", "OperatorPassword", "UNP", "TillNumber"}, {}},
        {39, seriaC, {"ToPrint", "ToDisplay", "Discount_Type", "Discount_Value"}, {}},
        {22, seriaA, {}, {"deviceCode", "outputAmount"}},
        {51, seriaA, {}, {"CanVd", "TaxA", "TaxB", "TaxC", "TaxD", "TaxE", "TaxF", "TaxG", "TaxH", "Inv", "InvNumber"}},
        {57,
         seriaC,
         {},
         {"ErrorCode", "nRep", "TotalSum_A", "TotalSum_B", "TotalSum_C", "TotalSum_D", "TotalSum_E", "TotalSum_F",
          "TotalSum_G", "TotalSum_H", "StornoSum_A", "StornoSum_B", "StornoSum_C", "StornoSum_D", "StornoSum_E",
          "StornoSum_F", "StornoSum_G", "StornoSum_H"}},
    };
    for (const auto& c : cases) {
        // Kinds append to the command they are given, so a rig shared between rows would carry
        // over the parameters of the row before.
        KindRig k;
        EXPECT_TRUE(add_StdParam(c.series, k.rig.core, k.command, c.kind));
        EXPECT_EQ(k.names(k.command->iParams), c.inputs) << "kind " << int(c.kind);
        EXPECT_EQ(k.names(k.command->oParams), c.outputs) << "kind " << int(c.kind);
    }
}

TEST(StdKinds, QuantityAfterAStarDiffersBySeries)
{
    KindRig a;
    ASSERT_TRUE(add_StdParam(seriaA, a.rig.core, a.command, 13));
    // A dump line holds the name, type, value limits, length limits, check letters, value, allowed
    // values and delimiter. For the quantity, 0.001 has five characters and 99999.999 has nine,
    // which gives 5..9. The star allows one value only, so it acts as a fixed character before the
    // quantity.
    EXPECT_EQ(a.inputs(),
              (QStringList{R"(Star str .. 1..1 PXNE ="*" {"*"} B:C:""@1:1 L0)",
                           R"(Quantity qty 0.001..99999.999 5..9 UL ="1.000" {} B:C:""@1:1 L0)"}));
    KindRig c;
    ASSERT_TRUE(add_StdParam(seriaC, c.rig.core, c.command, 13));
    // Series C has no star input. Its quantity carries a TAB after the value instead, and T joins
    // the check letters.
    EXPECT_EQ(c.inputs(), (QStringList{R"(Quantity qty 0.001..999999.999 5..9 TUL ="1.000" {} A:C:"\t"@1:1 L0)"}));
}

// Tax groups: Latin and Cyrillic letters in series A, Cyrillic only in series B,
// the numbers 1..8 in series C.
TEST(StdKinds, TaxGroupLetters)
{
    // The rows sit at the edges of each range. U+0417 is the eighth Cyrillic letter and the last
    // one accepted, while "I" is the ninth Latin letter and 9 the first number too many. U+0410
    // looks like the Latin "A", yet series B takes only the Cyrillic one, so the escapes keep the
    // two apart in the source.
    const struct {
        TSeria series;
        QString value;
        bool accepted;
    } cases[] = {
        {seriaA, QStringLiteral("A"), true},      {seriaA, QStringLiteral("\u0415"), true},
        {seriaA, QStringLiteral("I"), false},     {seriaB, QStringLiteral("A"), false},
        {seriaB, QStringLiteral("\u0410"), true}, {seriaB, QStringLiteral("\u0417"), true},
        {seriaC, QStringLiteral("8"), true},      {seriaC, QStringLiteral("9"), false},
    };
    for (const auto& c : cases) {
        KindRig k;
        ASSERT_TRUE(add_StdParam(c.series, k.rig.core, k.command, 38));
        const QString sent = k.sent({{"TaxGroup", c.value}});
        // Only acceptance is tested. The text that was sent is printed on failure, where it holds
        // either the prepared input or the refusal code.
        EXPECT_EQ(!sent.startsWith(QLatin1String("refused")), c.accepted) << int(c.series) << " " << sent.toStdString();
    }
}

TEST(StdKinds, InputTextsOfKinds)
{
    // Inputs left out of the values keep their defaults. In the row with kinds 6, 38, 10 and 13
    // neither the star nor the quantity is set, so kind 13 ends the text with "*1.000". In series
    // C, kind 39 has four inputs with a TAB after each: two zeros, then two empty fields, which
    // gives "0\t0\t\t\t".
    const struct {
        TSeria series;
        std::initializer_list<TStdParamKind> kinds;
        std::initializer_list<std::pair<const char*, QString>> values;
        QString sent;
    } cases[] = {
        // the storno type letter and the document number side by side
        {seriaA, {52}, {{"Storno_Type", "E"}, {"Storno_DocumentNumber", "123"}}, ",E123"},
        // print and display flags: side by side in series A and B, TAB after in C
        {seriaB, {39}, {{"ToPrint", "1"}, {"ToDisplay", "0"}}, "10"},
        {seriaC, {39}, {}, "0\t0\t\t\t"},
        {seriaA,
         {6, 38, 10, 13},
         {{"TextRow1", "Tea"}, {"TextRow2", "Hot"}, {"TaxGroup", "B"}, {"SinglePrice", "1.20"}},
         "Tea\nHot\tB1.20*1.000"},
        {seriaA, {35}, {}, "1,8461,1"},
        {seriaB, {35}, {{"UNP", "DT000001-0001-0000001"}}, "1,1,DT000001-0001-0000001,1"},
    };
    for (const auto& c : cases) {
        KindRig k;
        // The order of the kinds is the order of the inputs and so the order of the text. Swapping
        // two kinds in a row changes what is sent.
        for (TStdParamKind kind : c.kinds)
            ASSERT_TRUE(add_StdParam(c.series, k.rig.core, k.command, kind));
        EXPECT_EQ(k.sent(c.values), c.sent);
    }
}

TEST(StdKinds, OnlyTheInvoiceFlagIsNotGenerated)
{
    for (TSeria series : {seriaA, seriaB}) {
        for (TStdParamKind kind : {24, 55}) {
            KindRig k;
            // Kind 35 goes in first so that the command also holds ordinary inputs, for which
            // CanBeGenerated has to stay true.
            ASSERT_TRUE(add_StdParam(series, k.rig.core, k.command, 35));
            ASSERT_TRUE(add_StdParam(series, k.rig.core, k.command, kind));
            for (const TIOItem& item : k.command->iParams)
                EXPECT_EQ(item.Properties.CanBeGenerated, item.Name != QLatin1String("Invoice"))
                    << item.Name.toStdString();
        }
    }
}

TEST(StdBuilders, FixedInputsPerSeries)
{
    KindRig ab;
    // The AB builder has nothing to add in series C but still reports true, so a description can
    // call it for each series without a special case.
    EXPECT_TRUE(add_Std_FixedInputAB(seriaC, ab.rig.core, ab.command, QStringLiteral("Option"), QStringLiteral("P")));
    EXPECT_EQ(ab.command->iParamsCount(), 0);
    KindRig c;
    ASSERT_TRUE(add_Std_FixedInput(seriaC, c.rig.core, c.command, QStringLiteral("PaidMode"), QStringLiteral("C")));
    // The value is also the one allowed value, and both length limits equal its length of 1.
    EXPECT_EQ(c.inputs(), (QStringList{R"(PaidMode str .. 1..1 PXNE ="C" {"C"} A:C:"\t"@1:1 L0)"}));
    KindRig a;
    // The four builders append in call order, and the result reads the same way: "D", the option
    // "I", "1", then "0" with its TAB, which gives "DI10\t".
    ASSERT_TRUE(add_Std_DChar(a.rig.core, a.command));
    ASSERT_TRUE(add_Std_FixedOption(seriaA, a.rig.core, a.command, QStringLiteral("I")));
    ASSERT_TRUE(add_Std_OptionOne(a.rig.core, a.command));
    ASSERT_TRUE(add_Std_FixedInputTab(a.rig.core, a.command, QStringLiteral("Bold"), QStringLiteral("0")));
    EXPECT_EQ(a.sent({}), QStringLiteral("DI10\t"));
    EXPECT_FALSE(add_Std_TaxValues(seriaA, a.rig.core, nullptr));
    EXPECT_TRUE(add_Std_ClientAnswer(seriaA, a.rig.core, a.command));
}

TEST(StdBuilders, VariableCommandsOfCommand255)
{
    CoreRig rig;
    TFiscalDevice& core = rig.core;
    // The variable name becomes the first input, the index 0 the second and the value the third.
    // The limits 0 and 9 and the length 1..1 apply to that third input.
    ASSERT_TRUE(add_Std_Write255(core, 0, 0, QStringLiteral("FpComBaudRate"), 0, {}, ptInteger, QStringLiteral("0"),
                                 QStringLiteral("9"), 1, 1, chk("PTUL")));
    TCommandsItem* write = core.dd().cmds().last();
    EXPECT_EQ(write->HumanName3(), QStringLiteral("Set_FpComBaudRate"));
    EXPECT_EQ(write->GroupName, QStringLiteral("config"));
    EXPECT_EQ(write->iParams[0].Value, QStringLiteral("FpComBaudRate"));
    // The length limit follows from the name itself: "FpComBaudRate" has 13 characters.
    EXPECT_EQ(write->iParams[0].Properties.MaxLengthValue, 13);
    write->iParams[2].Value = QStringLiteral("5");
    ASSERT_TRUE(write->Prepare());
    EXPECT_EQ(write->iString, QStringLiteral("FpComBaudRate\t0\t5\t"));

    ASSERT_TRUE(add_Std_Read255(core, 0, 1, QStringLiteral("FpComBaudRate"), 0));
    TCommandsItem* read = core.dd().cmds().last();
    EXPECT_EQ(read->HumanName3(), QStringLiteral("Get_FpComBaudRate"));
    EXPECT_EQ(read->Version(), 1);
    ASSERT_TRUE(read->Prepare());
    // A read sends the same three fields as a write but leaves the value empty, hence the two TABs
    // in a row after the index.
    EXPECT_EQ(read->iString, QStringLiteral("FpComBaudRate\t0\t\t"));
    // The value field of a read has room for no characters, so a single "x" is already too long
    // and Prepare refuses the command.
    read->iParams[2].Value = QStringLiteral("x");
    EXPECT_FALSE(read->Prepare());
    EXPECT_EQ(rig.code(), rc::InputTooLong);
}

} // namespace

namespace {

// Every kind and shared builder of every series against the signature file.
TEST(StdKinds, KindsAndBuildersMatchTheirSignature)
{
    const std::pair<const char*, TStdFragment> builders[] = {
        {"add_Std_ClientAnswer", add_Std_ClientAnswer},
        {"add_Std_DataFields", add_Std_DataFields},
        {"add_Std_DateTimeRange", add_Std_DateTimeRange},
        {"add_Std_DepartmentAnswer", add_Std_DepartmentAnswer},
        {"add_Std_DiagnosticAnswer", add_Std_DiagnosticAnswer},
        {"add_Std_DocumentType", add_Std_DocumentType},
        {"add_Std_ErrorCode", add_Std_ErrorCode},
        {"add_Std_ItemAnswer", add_Std_ItemAnswer},
        {"add_Std_ItemGroup", add_Std_ItemGroup},
        {"add_Std_ItemName", add_Std_ItemName},
        {"add_Std_ItemPrice", add_Std_ItemPrice},
        {"add_Std_ItemQuantity", add_Std_ItemQuantity},
        {"add_Std_LastFiscRecordAnswer", add_Std_LastFiscRecordAnswer},
        {"add_Std_PaymentOption", add_Std_PaymentOption},
        {"add_Std_TaxGroup", add_Std_TaxGroup},
        {"add_Std_TaxRatesAnswer", add_Std_TaxRatesAnswer},
        {"add_Std_TaxValues", add_Std_TaxValues},
    };
    // Makes one signature line from a new rig. "refused" means that the builder returned false and
    // "-" that it returned true without adding anything, so the signature keeps these two results
    // apart. Inputs come before outputs in the joined list.
    const auto line = [](const QString& title, const std::function<bool(TFiscalDevice&, TCommandsItem*)>& add) {
        KindRig k;
        if (!add(k.rig.core, k.command))
            return title + QStringLiteral(" | refused");
        QStringList params;
        for (const TIOParameters* list : {&k.command->iParams, &k.command->oParams}) {
            for (const TIOItem& item : *list)
                params << dump_Parameter(item);
        }
        return title + QStringLiteral(" | ") +
            (params.isEmpty() ? QStringLiteral("-") : params.join(QStringLiteral("; ")));
    };
    QStringList dump;
    const char letters[] = "ABC";
    // The last kind is included. The index series - 1 relies on the series codes A, B and C being
    // 1, 2 and 3, so kind 13 in series A gets the title "kind 13 A".
    for (int kind = 0; kind <= lastStdParamKind; ++kind) {
        for (TSeria series : {seriaA, seriaB, seriaC}) {
            dump << line(QStringLiteral("kind %1 %2").arg(kind).arg(QLatin1Char(letters[series - 1])),
                         [&](TFiscalDevice& core, TCommandsItem* c) {
                             return add_StdParam(series, core, c, TStdParamKind(kind));
                         });
        }
    }
    for (const auto& [name, builder] : builders) {
        for (TSeria series : {seriaA, seriaB, seriaC}) {
            dump << line(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(QLatin1Char(letters[series - 1])),
                         [&](TFiscalDevice& core, TCommandsItem* c) { return builder(series, core, c); });
        }
    }
    // The comparison returns an empty text when the dump matches, and otherwise its text appears
    // in the test output. A changed or added kind or builder needs its lines in the signature file
    // changed too.
    EXPECT_EQ(compare_WithSignature(dump, testDataPath(QStringLiteral("descriptions/data/series_parameter_kinds.sig"))),
              QString());
}

} // namespace
