// Who uses the device: one user at a time, holds of one user nest, the change told once
// as the device is taken and once as it is set free.
#include "core/TDeviceUse.h"

#include <gtest/gtest.h>

namespace {

struct Watched {
    TDeviceUse use;
    int changes = 0;
    Watched()
    {
        QObject::connect(&use, &TDeviceUse::changed, [this] { ++changes; });
    }
};

} // namespace

TEST(DeviceUse, AUserHoldsTheDeviceAloneAndItsHoldsNest)
{
    for (const TDeviceUser first : {TDeviceUser::window, TDeviceUser::tool}) {
        const TDeviceUser other = first == TDeviceUser::window ? TDeviceUser::tool : TDeviceUser::window;
        SCOPED_TRACE(first == TDeviceUser::window ? "the window first" : "a tool first");
        Watched w;
        EXPECT_TRUE(w.use.freeFor(first));
        EXPECT_TRUE(w.use.freeFor(other));
        {
            const TDeviceUse::THold outer(&w.use, first);
            ASSERT_TRUE(outer);
            EXPECT_EQ(w.use.user(), first);
            EXPECT_FALSE(w.use.freeFor(other));
            {
                const TDeviceUse::THold inner(&w.use, first);
                EXPECT_TRUE(inner);
                const TDeviceUse::THold refused(&w.use, other);
                EXPECT_FALSE(refused);
            }
            EXPECT_EQ(w.use.user(), first) << "the inner hold leaves the outer one";
            EXPECT_EQ(w.changes, 1);
        }
        EXPECT_EQ(w.use.user(), TDeviceUser::none);
        EXPECT_EQ(w.changes, 2);
        const TDeviceUse::THold next(&w.use, other);
        EXPECT_TRUE(next) << "free again for the other user";
    }
}

TEST(DeviceUse, WithoutAUseEveryHoldIsGranted)
{
    const TDeviceUse::THold hold(nullptr, TDeviceUser::tool);
    EXPECT_TRUE(hold);
}
