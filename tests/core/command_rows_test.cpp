// Command rows in the notations of the model tables.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionLoader.h"

#include <gtest/gtest.h>

namespace {

// Fixed options first in a list and after a comma (series A), and with a TAB after
// it (series C).
const TCommandRow kFixed[] = {
    {.code = 90,
     .group = u"info",
     .name = u"Get_DiagnosticInfo",
     .params = {fixed(u"OptionOne", u"1").with(first()), fixed(u"Option", u"T").with(next())}},
    {.code = 127,
     .variant = 1,
     .group = u"config",
     .name = u"Set_StampName",
     .params = {fixed(u"Option", u"0"), in(u"StampName", ptString, 0, 12, chk("X"))}},
};

} // namespace

TEST(CommandRows, AFixedInputHoldsItsValueAsItsOneAllowedValue)
{
    CoreRig rig;
    ASSERT_TRUE(TDescriptionLoader(rig.core).load_Commands(kFixed));
    struct Expected {
        int command;
        int input;
        const char* value;
        const char* delimiter;
        TDelimiterPositionStyle side;
    };
    const Expected expected[] = {
        {0, 0, "1", "", BeforeParameter}, {0, 1, "T", ",", BeforeParameter}, {1, 0, "0", "\t", AfterParameter}};
    for (const Expected& e : expected) {
        const TIOItem& item = rig.core.dd().cmds().GetItem(e.command)->iParams[e.input];
        const QString value = QString::fromLatin1(e.value);
        EXPECT_EQ(item.Value, value);
        EXPECT_EQ(item.Properties.ValueType, ptString);
        EXPECT_EQ(item.Properties.CheckOptions, chk("PXNE"));
        EXPECT_EQ(item.Properties.MinLengthValue, 1);
        EXPECT_EQ(item.Properties.MaxLengthValue, 1);
        ASSERT_EQ(item.Properties.EnumeratedValues.Count(), 1);
        EXPECT_EQ(item.Properties.EnumeratedValues[0].Value, value);
        EXPECT_EQ(item.Delimiter.Value, QString::fromLatin1(e.delimiter));
        EXPECT_EQ(item.Delimiter.RelativePosition, e.side);
    }
    // Any other value is refused before it is sent.
    TCommandsItem& stamp = *rig.core.find(QStringLiteral("Set_StampName"));
    stamp.iParams[0].Value = QStringLiteral("1");
    EXPECT_FALSE(stamp.Prepare());
    EXPECT_EQ(rig.code(), -10504);
    stamp.iParams[0].Value = QStringLiteral("0");
    stamp.iParams[1].Value = QStringLiteral("Печат");
    EXPECT_TRUE(stamp.Prepare());
    EXPECT_EQ(stamp.iString, QStringLiteral("0\tПечат\t"));
}
