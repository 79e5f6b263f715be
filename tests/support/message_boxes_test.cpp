#include "support/MessageBoxes.h"
#include "support/TFDMisc.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

const QString caption = "Fiscal devices - support center";

// Answers every box with `answer` and keeps what was asked.
class BoxRecorder {
public:
    explicit BoxRecorder(int answer)
        : scope_([this, answer](const TMessageBoxRequest& r) {
              asked.push_back(r);
              return answer;
          })
    {
    }
    std::vector<TMessageBoxRequest> asked;

private:
    TMessageBoxAnswerScope scope_;
};

} // namespace

TEST(MessageBoxes, AlertShowsTextCaptionAndOkOnly)
{
    BoxRecorder boxes(idOk);
    TFDMisc misc;
    misc.set_myMessagesCaption(caption);

    misc.myAlert("not shown", "", qstn_YesNo_FBtn);
    EXPECT_TRUE(boxes.asked.empty());

    misc.show_MyAlert("Text");
    ASSERT_EQ(boxes.asked.size(), 1u);
    const TMessageBoxRequest& r = boxes.asked[0];
    EXPECT_EQ(r.text, "Text");
    EXPECT_EQ(r.caption, caption);
    EXPECT_EQ(r.buttons, TBoxButtons::Ok);
    EXPECT_EQ(r.icon, TBoxIcon::None);

    misc.myAlert("Text", "Own caption", inf_OkBtn);
    EXPECT_EQ(boxes.asked.back().caption, "Own caption");
}

TEST(MessageBoxes, QuestionsAnswerYesOrNo)
{
    TFDMisc misc;
    {
        BoxRecorder boxes(idNo);
        EXPECT_FALSE(misc.show_MyQuestion_Def_No("Close?"));
        ASSERT_EQ(boxes.asked.size(), 1u);
        EXPECT_EQ(boxes.asked[0].buttons, TBoxButtons::YesNo); // no Cancel
        EXPECT_EQ(boxes.asked[0].defaultButton, idNo);
        EXPECT_EQ(boxes.asked[0].icon, TBoxIcon::Question);
        EXPECT_FALSE(misc.myQuestion_Boolean("?", "", qstn_YesNo_FBtn));
    }
    {
        BoxRecorder boxes(idYes);
        EXPECT_TRUE(misc.show_MyQuestion_Def_No("Close?"));
        EXPECT_TRUE(misc.show_MyQuestion_Def_Yes("Go on?"));
        EXPECT_EQ(boxes.asked[1].defaultButton, idYes);
        EXPECT_EQ(misc.myQuestion("?", "", inf_OkBtn), idYes);
        EXPECT_EQ(boxes.asked[2].defaultButton, idNo);
        EXPECT_EQ(boxes.asked[2].buttons, TBoxButtons::YesNo);
    }
    {
        TMessageBoxAnswerScope failing([](const TMessageBoxRequest&) -> int { throw std::runtime_error("no box"); });
        EXPECT_FALSE(misc.show_MyQuestion_Def_No("?"));
        EXPECT_FALSE(misc.show_MyQuestion_Def_Yes("?"));
    }
}

TEST(MessageBoxes, InformationWithAndWithoutOwner)
{
    BoxRecorder boxes(idOk);
    TFDMisc misc;
    misc.set_myMessagesCaption(caption);
    misc.show_MyInfo("Done");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].platformInformation);
    EXPECT_EQ(boxes.asked[0].icon, TBoxIcon::Information);

    QObject owner; // the form, for the alerts that show the box
    misc.SetOwner_HWND(&owner);
    misc.show_MyInfo("Done");
    EXPECT_FALSE(boxes.asked[1].platformInformation);
    EXPECT_EQ(boxes.asked[1].owner.data(), &owner);
    EXPECT_EQ(boxes.asked[1].caption, caption);

    misc.myInformation("not shown", "", qstn_YesNo_SBtn);
    EXPECT_EQ(boxes.asked.size(), 2u);
}

namespace {

// Alerts that keep what they were asked and answer Yes.
class RecordingAlerts : public TAlerts {
public:
    int show(const TMessageBoxRequest& request) override
    {
        asked.push_back(request.text);
        return idYes;
    }
    std::vector<QString> asked;
};

} // namespace

TEST(MessageBoxes, GoToTheInstalledAlertsBehindAnAnswerer)
{
    TFDMisc misc;
    EXPECT_EQ(MessageBoxes::alerts(), nullptr);
    EXPECT_FALSE(misc.show_MyQuestion_Def_No("Nobody to ask")); // logged, answered by the default
    EXPECT_TRUE(misc.show_MyQuestion_Def_Yes("Nobody to ask"));

    RecordingAlerts alerts;
    {
        TAlertsScope installed(alerts);
        EXPECT_TRUE(misc.show_MyQuestion_Def_No("Go on?"));
        {
            BoxRecorder answerer(idNo); // a test's answerer comes first
            EXPECT_FALSE(misc.show_MyQuestion_Def_No("Asked of the test"));
        }
        misc.show_MyAlert("Stop");
    }
    EXPECT_EQ(alerts.asked, (std::vector<QString>{"Go on?", "Stop"}));
    EXPECT_EQ(MessageBoxes::alerts(), nullptr);
}
