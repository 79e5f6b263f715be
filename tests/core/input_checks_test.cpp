#include "tests/core/CoreRig.h"

#include "core/model/TCustomCommands.h"

#include <gtest/gtest.h>

namespace {

struct InputCase {
    const char* title;
    TParameterType type;
    TCheckOptions checks;
    QString value;
    QString low;
    QString upp;
    QStringList allowed;
    int expectedCode; // 0: the check passes
};

class InputChecks : public ::testing::Test {
protected:
    CoreRig rig;

    TCommandsItem& command()
    {
        rig.core.add_DDCommand(48, 0, 0);
        return *rig.core.dd().cmds().last();
    }

    TIOItem& input(TCommandsItem& c, const InputCase& k)
    {
        TIOItem& item = c.iParams.Add();
        item.Name = QStringLiteral("p");
        item.Value = k.value;
        item.Properties.ValueType = k.type;
        item.Properties.CheckOptions = k.checks;
        item.Properties.LowLimitValue = k.low;
        item.Properties.UpperLimitValue = k.upp;
        item.Properties.MinLengthValue = 2;
        item.Properties.MaxLengthValue = 4;
        for (const QString& v : k.allowed)
            item.Properties.EnumeratedValues.Add().Value = v;
        return item;
    }
};

const QString kEmpty;

} // namespace

TEST_F(InputChecks, EachOptionInItsOrderWithItsCode)
{
    const InputCase cases[] = {
        {"currency, one decimal place", ptRealForCurrency, {ParamType}, "12.5", {}, {}, {}, -10505},
        {"currency, two decimal places", ptRealForCurrency, {ParamType}, "12.50", {}, {}, {}, 0},
        {"currency, comma separator", ptRealForCurrency, {ParamType}, "12,50", {}, {}, {}, -10505},
        {"quantity type without places", ptRealForQuantity, {ParamType}, "1.5", {}, {}, {}, 0},
        {"quantity limit wants 3 places", ptRealForQuantity, {ParamType, UpperLimit}, "1.5", {}, "9.000", {}, -10505},
        {"quantity above its limit", ptRealForQuantity, {UpperLimit}, "9.500", {}, "9.000", {}, -10508},
        {"quantity below its limit", ptRealForQuantity, {LowLimit}, "0.500", "1", {}, {}, -10509},
        {"exchange needs 4 places", ptRealForExchange, {ParamType}, "1.955", {}, {}, {}, -10505},
        {"exchange above its limit", ptRealForExchange, {UpperLimit}, "2.0000", {}, "1.9", {}, -10506},
        {"exchange below its limit", ptRealForExchange, {LowLimit}, "0.0001", "1", {}, {}, -10507},
        {"currency above its limit", ptRealForCurrency, {UpperLimit}, "10.01", {}, "10", {}, -10506},
        {"currency below its limit", ptRealForCurrency, {LowLimit}, "0.99", "1", {}, {}, -10507},
        {"integer above 4", ptInteger, {ParamType, UpperLimit}, "5", {}, "4", {}, -10511},
        {"integer below 6", ptInteger, {ParamType, LowLimit}, "5", "6", {}, {}, -10512},
        {"integer within 4..6", ptInteger, {ParamType, UpperLimit, LowLimit}, "5", "4", "6", {}, 0},
        {"integer not a number", ptInteger, {ParamType}, "5a", {}, {}, {}, -10510},
        {"integer with a trailing blank", ptInteger, {ParamType}, "5 ", {}, {}, {}, -10510},
        {"limit check of an integer with a trailing blank", ptInteger, {UpperLimit}, "5 ", {}, "9", {}, -10510},
        {"integer limit not a number", ptInteger, {UpperLimit}, "5", {}, "x", {}, -10511},
        {"64-bit value against 64-bit limits",
         ptInteger,
         {UpperLimit, LowLimit},
         "2147483648",
         "0",
         "9999999999",
         {},
         0},
        {"64-bit lower limit", ptInteger, {LowLimit}, "9999999998", "9999999999", {}, {}, -10512},
        {"empty limits check nothing", ptInteger, {UpperLimit, LowLimit}, "5", {}, {}, {}, 0},
        {"text values pass limit checks", ptString, {UpperLimit, LowLimit}, "ABC", "1", "2", {}, 0},
        {"missing with Presence", ptString, {Presence}, kEmpty, {}, {}, {}, -10500},
        {"empty without Presence skips checks",
         ptInteger,
         {ParamType, MinLength, EnumeratedList},
         kEmpty,
         {},
         {},
         {"1"},
         0},
        {"text too long", ptString, {MaxLength}, "ABCDE", {}, {}, {}, -10502},
        {"text too short", ptString, {MinLength}, "A", {}, {}, {}, -10503},
        {"length only for text", ptInteger, {MinLength, MaxLength}, "123456", {}, {}, {}, 0},
        {"allowed value", ptString, {EnumeratedList}, "B", {}, {}, {"A", "B"}, 0},
        {"allowed values are case-sensitive", ptString, {EnumeratedList}, "b", {}, {}, {"A", "B"}, -10504},
        {"an empty list allows every value", ptString, {EnumeratedList}, "Z", {}, {}, {}, 0},
        {"type before limit", ptInteger, {ParamType, UpperLimit}, "x", {}, "4", {}, -10510},
        {"limit before length", ptString, {UpperLimit, MaxLength, EnumeratedList}, "ABCDE", {}, {}, {"A"}, -10502},
    };
    for (const InputCase& k : cases) {
        rig.core.clear_DDCommands();
        TCommandsItem& c = command();
        input(c, k);
        const bool prepared = c.Prepare();
        EXPECT_EQ(prepared, k.expectedCode == 0) << k.title;
        EXPECT_EQ(rig.code(), k.expectedCode) << k.title;
        EXPECT_EQ(c.prepared(), prepared) << k.title;
        if (!prepared) {
            EXPECT_TRUE(c.iString.isEmpty()) << k.title;
        }
    }
}

TEST_F(InputChecks, FirstFailingInputStopsTheCheck)
{
    TCommandsItem& c = command();
    input(c, {"", ptInteger, {ParamType}, "x", {}, {}, {}, 0});
    input(c, {"", ptString, {Presence}, kEmpty, {}, {}, {}, 0});
    EXPECT_FALSE(c.Prepare());
    EXPECT_EQ(rig.code(), -10510);
}

TEST_F(InputChecks, WithoutCheckInputNothingIsChecked)
{
    TCommandsItem& c = command();
    input(c, {"", ptInteger, {Presence, ParamType}, "x", {}, {}, {}, 0});
    c.CheckInput = false;
    EXPECT_TRUE(c.Prepare());
    EXPECT_EQ(c.iString, QStringLiteral("x"));
}

TEST_F(InputChecks, ACommandWithoutInputsSendsAnEmptyText)
{
    TCommandsItem& c = command();
    EXPECT_TRUE(c.Prepare());
    EXPECT_TRUE(c.iString.isEmpty());
    EXPECT_EQ(rig.code(), 0);
}

TEST_F(InputChecks, ACommandOfNoCoreIsNotPrepared)
{
    TCustomCommands table;
    TCommandsItem& c = table.Add();
    EXPECT_FALSE(c.Prepare());
    EXPECT_FALSE(c.Execute());
}

TEST_F(InputChecks, InputStringWritesDelimitersOnTheirSides)
{
    struct Param {
        QString value;
        TParameterType type;
        TDelimiterPositionStyle side;
        QString delimiter;
    };
    struct Case {
        const char* title;
        std::vector<Param> params;
        QString expected;
    };
    const Case cases[] = {
        {"comma before, real with a comma",
         {{"A", ptString, BeforeParameter, ","}, {"12,50", ptRealForCurrency, BeforeParameter, ","}},
         ",A,12.50"},
        {"TAB after each", {{"1", ptString, AfterParameter, "\t"}, {"2", ptString, AfterParameter, "\t"}}, "1\t2\t"},
        {"bracketed delimiter and an empty value",
         {{"1", ptInteger, AfterParameter, "[TAB]"}, {{}, ptString, AfterParameter, "[TAB]"}},
         "1\t\t"},
        {"special symbols in values", {{"a[LF]b", ptString, BeforeParameter, {}}}, "a\nb"},
    };
    for (const Case& k : cases) {
        rig.core.clear_DDCommands();
        TCommandsItem& c = command();
        for (const Param& p : k.params) {
            TIOItem& item = c.iParams.Add();
            item.Value = p.value;
            item.Properties.ValueType = p.type;
            item.Delimiter.RelativePosition = p.side;
            item.Delimiter.Value = p.delimiter;
        }
        ASSERT_TRUE(c.Prepare()) << k.title;
        EXPECT_EQ(c.iString, k.expected) << k.title;
    }
}
