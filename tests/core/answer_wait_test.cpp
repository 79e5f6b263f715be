// While an exchange waits for a silent device, the core tells OnAnswerWait between two
// short slices of the link's wait: the handler may end the exchange there, or close the
// link; told or not, the requests, repeats and time-outs stay as they are.
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"
#include "support/ResultCodes.h"

using sim::FiscalSimulator;

namespace {

class AnswerWait : public testing::TestWithParam<Link> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startSimulator(device, GetParam()));
        ASSERT_TRUE(rig.connect(device, GetParam()));
        rig.core.set_firstCommand(false);
        device.setAnswer(48, "a,b");
        QString output;
        ASSERT_TRUE(rig.core.customCommand(48, QString(), output)); // the fields an ended wait keeps
        device.clearRequests();
        sim::SimFaults silent;
        silent.silence = true;
        device.setFaults(silent);
    }
    // Command 48 to the silent device: the result, the requests the device got.
    bool askSilentDevice()
    {
        QString output;
        const bool result = rig.core.customCommand(48, QString(), output);
        EXPECT_EQ(output, QString());
        return result;
    }

    FiscalSimulator device;
    CoreRig rig;
};

} // namespace

TEST_P(AnswerWait, IsToldWhileTheDeviceIsSilentAndTheRepeatsAndTimeOutsStay)
{
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "with a handler" : "without one");
        device.clearRequests();
        int calls = 0;
        std::size_t requestsAtCalls = 0; // the most the device had got by a call
        rig.core.OnAnswerWait = told ? std::function<bool()>([&] {
            ++calls;
            requestsAtCalls = std::max(requestsAtCalls, device.requestCount());
            return true;
        })
                                     : std::function<bool()>();
        EXPECT_FALSE(askSilentDevice());
        EXPECT_EQ(rig.code(), rc::Timeout);
        EXPECT_EQ(device.requestCount(), std::size_t(rig.core.repeatCount())); // each attempt once
        EXPECT_EQ(calls > 0, told);
        EXPECT_EQ(requestsAtCalls > 0, told); // told after a request had gone
    }
}

TEST_P(AnswerWait, AWaitTheHandlerEndsEndsTheExchangeAtOnceAndKeepsTheFields)
{
    int calls = 0;
    rig.core.OnAnswerWait = [&] {
        ++calls;
        return false;
    };
    EXPECT_FALSE(askSilentDevice());
    EXPECT_EQ(rig.code(), rc::CanceledByUser);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(device.requestCount(), 1u); // no second attempt
    EXPECT_EQ(rig.core.answerFieldsList, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(rig.core.activeLink()->Active());

    // The next exchange waits again as any does.
    rig.core.OnAnswerWait = [] { return true; };
    device.clearFaults();
    QString output;
    EXPECT_TRUE(rig.core.customCommand(48, QString(), output));
    EXPECT_EQ(output, QStringLiteral("a,b"));
    EXPECT_EQ(device.requestCount(), 2u);
}

TEST_P(AnswerWait, ALinkTheHandlerClosesEndsTheWaitWithNothingMoreSent)
{
    // As a disconnect the window takes in its turn does.
    rig.core.OnAnswerWait = [this] {
        if (rig.core.activeLink()->Active())
            rig.core.activeLink()->closeConnection();
        return true;
    };
    EXPECT_FALSE(askSilentDevice());
    EXPECT_NE(rig.code(), 0);
    EXPECT_NE(rig.code(), rc::Timeout);
    EXPECT_EQ(device.requestCount(), 1u);
    EXPECT_FALSE(rig.core.activeLink()->Active());
}

INSTANTIATE_TEST_SUITE_P(Links, AnswerWait, testing::Values(Link::tcp, Link::pty),
                         [](const testing::TestParamInfo<Link>& info) { return std::string(linkName(info.param)); });
