// The tools' message sink: the boxes it asks for by default, with or without a
// caption of their own, what a sink derived from it sees of the caption, and the
// exception text.
#include "support/MessageBoxes.h"
#include "support/TFDMisc.h"
#include "tools/common/TToolMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

class ToolMessages : public ::testing::Test {
protected:
    ToolMessages()
        : answerer_([this](const TMessageBoxRequest& r) {
              shown.push_back(r);
              if (throwing)
                  throw std::runtime_error("no box");
              return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
          })
    {
        misc.set_myMessagesCaption(QStringLiteral("Fixed"));
    }

    TFDMisc misc;
    std::vector<TMessageBoxRequest> shown;
    int answer = idYes;
    bool throwing = false;

private:
    TMessageBoxAnswerScope answerer_;
};

struct BoxCase {
    const char* what;
    std::function<void(TToolMessages&)> call;
    QString caption; // of the box shown
    TBoxButtons buttons;
    int defaultButton;
};

TEST_F(ToolMessages, TheDefaultBoxesCarryTheCaptionOfTheCallOrTheFixedOne)
{
    const std::vector<BoxCase> cases = {
        {"alert", [](TToolMessages& m) { m.alert(QStringLiteral("t")); }, QStringLiteral("Fixed"), TBoxButtons::Ok,
         idOk},
        {"alert with caption", [](TToolMessages& m) { m.alert(QStringLiteral("t"), QStringLiteral("Внимание!")); },
         QStringLiteral("Внимание!"), TBoxButtons::Ok, idOk},
        {"information", [](TToolMessages& m) { m.information(QStringLiteral("t")); }, QStringLiteral("Fixed"),
         TBoxButtons::Ok, idOk},
        {"information with caption",
         [](TToolMessages& m) { m.information(QStringLiteral("t"), QStringLiteral("Tallion")); },
         QStringLiteral("Tallion"), TBoxButtons::Ok, idOk},
        {"information with an empty caption", [](TToolMessages& m) { m.information(QStringLiteral("t"), QString()); },
         QStringLiteral("Fixed"), TBoxButtons::Ok, idOk},
        {"question, default No", [](TToolMessages& m) { m.question(QStringLiteral("t"), false); },
         QStringLiteral("Fixed"), TBoxButtons::YesNo, idNo},
        {"question with caption, default Yes",
         [](TToolMessages& m) { m.question(QStringLiteral("t"), true, QStringLiteral("Импорт")); },
         QStringLiteral("Импорт"), TBoxButtons::YesNo, idYes},
        {"question with caption, default No",
         [](TToolMessages& m) { m.question(QStringLiteral("t"), false, QStringLiteral("ВНИМАНИЕ!!!")); },
         QStringLiteral("ВНИМАНИЕ!!!"), TBoxButtons::YesNo, idNo},
    };
    TToolMessages messages(&misc);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        c.call(messages);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QStringLiteral("t"));
        EXPECT_EQ(shown[0].caption, c.caption);
        EXPECT_EQ(shown[0].buttons, c.buttons);
        EXPECT_EQ(shown[0].defaultButton, c.defaultButton);
        EXPECT_TRUE(messages.caption().isEmpty());
    }
}

TEST_F(ToolMessages, AQuestionIsTrueForYesOnlyAndFalseWhenTheBoxFails)
{
    TToolMessages messages(&misc);
    answer = idYes;
    EXPECT_TRUE(messages.question(QStringLiteral("t"), false, QStringLiteral("c")));
    answer = idNo;
    EXPECT_FALSE(messages.question(QStringLiteral("t"), true, QStringLiteral("c")));
    answer = idYes;
    throwing = true;
    EXPECT_FALSE(messages.question(QStringLiteral("t"), true, QStringLiteral("c")));
    EXPECT_TRUE(messages.caption().isEmpty());
}

// A sink that records what it is asked, as the tools' tests and forms derive them.
struct Recorder : TToolMessages {
    QStringList seen;
    bool failAlert = false;
    void alert(const QString& t) override
    {
        seen << QStringLiteral("alert ") + caption() + QStringLiteral(": ") + t;
        if (failAlert)
            throw std::runtime_error("failed");
    }
    void information(const QString& t) override
    {
        seen << QStringLiteral("info ") + caption() + QStringLiteral(": ") + t;
    }
    bool question(const QString& t, bool) override
    {
        seen << QStringLiteral("question ") + caption() + QStringLiteral(": ") + t;
        return true;
    }
};

TEST(ToolMessagesSink, ADerivedSinkReadsTheCaptionOfEachCallAndNothingElse)
{
    Recorder r;
    TToolMessages& m = r;
    m.alert(QStringLiteral("a"), QStringLiteral("Внимание!"));
    m.information(QStringLiteral("b"));
    EXPECT_TRUE(m.question(QStringLiteral("c"), false, QStringLiteral("Сигурни ли сте?")));
    m.information(QStringLiteral("d"), QStringLiteral("Tallion"));
    m.alert(QStringLiteral("e"));
    EXPECT_EQ(r.seen,
              QStringList({QStringLiteral("alert Внимание!: a"), QStringLiteral("info : b"),
                           QStringLiteral("question Сигурни ли сте?: c"), QStringLiteral("info Tallion: d"),
                           QStringLiteral("alert : e")}));

    // A box that throws leaves no caption behind for the next one.
    r.failAlert = true;
    EXPECT_THROW(m.alert(QStringLiteral("f"), QStringLiteral("Импорт")), std::runtime_error);
    EXPECT_TRUE(m.caption().isEmpty());
}

} // namespace

namespace {

// Handlers show, and routines that raise pass on, the method's name in double
// quotes and a colon with the message straight after it.
TEST(ToolMessagesException, TheTextNamesTheMethodAndTheMessageFollowsTheColon)
{
    struct Case {
        QString method, message, text;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("readCliche"), QStringLiteral("'x' is not a valid integer value"),
         QStringLiteral("Exception in method \"readCliche\":'x' is not a valid integer value")},
        {QStringLiteral("FormShow"), QString(), QStringLiteral("Exception in method \"FormShow\":")},
        {QStringLiteral("ReadItems_inRange"), QStringLiteral("Exception in method \"readItem\":no"),
         QStringLiteral("Exception in method \"ReadItems_inRange\":Exception in method \"readItem\":no")},
    };
    struct Plain : TToolMessages {
        QStringList shown;
        void plainMessage(const QString& t) override { shown << t; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TToolMessages::exceptionText(c.method, c.message), c.text);
        Plain p;
        p.exceptionIn(c.method, c.message);
        EXPECT_EQ(p.shown, QStringList{c.text});
    }
}

TEST_F(ToolMessages, AnExceptionIsShownInThePlatformsPlainBox)
{
    TToolMessages(&misc).exceptionIn(QStringLiteral("btnSetVATClick"), QStringLiteral("boom"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Exception in method \"btnSetVATClick\":boom"));
    EXPECT_TRUE(shown[0].platformInformation);
    EXPECT_EQ(shown[0].buttons, TBoxButtons::Ok);
}

} // namespace
