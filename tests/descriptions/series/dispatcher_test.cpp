#include "core/TFiscalDevice.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/series/StdDispatchers.h"

#include <gtest/gtest.h>

namespace {

// Series codes that name no series add nothing, and every dispatcher still
// answers True.
class NoSeries : public ::testing::TestWithParam<TSeria> { };

TEST_P(NoSeries, AddsNothingAndAnswersTrue)
{
    TFiscalDevice core;
    for (const TStdDispatcherEntry& d : std_Dispatchers())
        EXPECT_TRUE(d.add(GetParam(), core, nullptr)) << d.name;
    EXPECT_EQ(core.dd().cmds().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Series, NoSeries, ::testing::Values(TSeria(0), TSeria(4), TSeria(255)));

TEST(Dispatchers, TwentySixInCallingOrder)
{
    const auto dispatchers = std_Dispatchers();
    ASSERT_EQ(dispatchers.size(), 26u);
    EXPECT_STREQ(dispatchers.front().name, "add_Std_Display");
    EXPECT_STREQ(dispatchers[20].name, "add_Std_Clients");
    EXPECT_STREQ(dispatchers.back().name, "add_Std_Service");
}

} // namespace
