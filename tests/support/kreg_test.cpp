#include "support/MessageBoxes.h"
#include "support/TKReg.h"
#include "tests/support/KRegFixture.h"

#include <QSettings>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using KRegTest = KRegFixture<TKReg>;

} // namespace

TEST_F(KRegTest, NewComponent)
{
    TKReg fresh;
    EXPECT_EQ(fresh.RootKey(), TRegTarget::trg_Current_User);
    EXPECT_EQ(fresh.AppName(), QStringLiteral("MyAppName"));
    EXPECT_EQ(fresh.Section(), QStringLiteral("MySection"));
    EXPECT_EQ(fresh.ValueName(), QStringLiteral("MyValueName"));
    EXPECT_TRUE(fresh.Active());
}

TEST_F(KRegTest, SingleValuesRoundTrip)
{
    reg.set_ValueName(QStringLiteral("Count"));
    ASSERT_TRUE(reg.SaveIntValue(-42));
    int i = 0;
    EXPECT_TRUE(reg.LoadIntValue(i));
    EXPECT_EQ(i, -42);

    reg.set_ValueName(QStringLiteral("Name"));
    ASSERT_TRUE(reg.SaveStringValue(QStringLiteral("Тилсет")));
    QString s;
    EXPECT_TRUE(reg.LoadStrValue(s));
    EXPECT_EQ(s, QStringLiteral("Тилсет"));

    reg.set_ValueName(QStringLiteral("Flag"));
    ASSERT_TRUE(reg.SaveBooleanValue(true));
    bool b = false;
    EXPECT_TRUE(reg.LoadBoolValue(b));
    EXPECT_TRUE(b);
    EXPECT_EQ(stored().value(QStringLiteral("MainForm/Flag")).toInt(), 1);
}

TEST_F(KRegTest, DoubleIsReadFromEightBytes)
{
    const double value = 1.9985;
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    stored().setValue(QStringLiteral("MainForm/Rate"), bytes);
    reg.set_ValueName(QStringLiteral("Rate"));
    double read = 0;
    EXPECT_TRUE(reg.LoadDoubleValue(read));
    EXPECT_EQ(read, value);
    stored().setValue(QStringLiteral("MainForm/Rate"), QStringLiteral("1.5"));
    read = 7;
    EXPECT_FALSE(reg.LoadDoubleValue(read));
    EXPECT_EQ(read, 7);
}

TEST_F(KRegTest, FailedReadsLeaveTheResult)
{
    int i = 5;
    reg.set_ValueName(QStringLiteral("Missing"));
    EXPECT_FALSE(reg.LoadIntValue(i));
    stored().setValue(QStringLiteral("MainForm/Text"), QStringLiteral("abc"));
    reg.set_ValueName(QStringLiteral("Text"));
    EXPECT_FALSE(reg.LoadIntValue(i));
    EXPECT_EQ(i, 5);

    stored().setValue(QStringLiteral("MainForm/Empty"), QString());
    reg.set_ValueName(QStringLiteral("Empty"));
    QString s = QStringLiteral("x");
    EXPECT_FALSE(reg.LoadStrValue(s));
    EXPECT_TRUE(s.isEmpty());
}

TEST_F(KRegTest, EmptyNamesAndTextsTouchNothing)
{
    reg.set_ValueName(QStringLiteral("Name"));
    EXPECT_FALSE(reg.SaveStringValue(QString()));
    reg.set_AppName(QString());
    int i = 0;
    EXPECT_FALSE(reg.LoadIntValue(i));
    EXPECT_FALSE(reg.SaveIntValue(1));
    reg.set_AppName(QStringLiteral("../escape")); // a name must not lead out of the folder
    EXPECT_FALSE(reg.SaveIntValue(1));
    EXPECT_FALSE(QDir(root.file(QStringLiteral("Registry"))).exists());
}

TEST_F(KRegTest, SaveOwnerWritesTheFormValues)
{
    const TFormLayout form{QStringLiteral("fmMainForm"), QStringLiteral("X"), 10, 20, 800, 600};
    ASSERT_TRUE(reg.SaveOwner(form));
    QSettings s = stored();
    s.beginGroup(QStringLiteral("MainForm"));
    EXPECT_EQ(s.childKeys(),
              (QStringList{"fmMainForm.Caption", "fmMainForm.Height", "fmMainForm.Left", "fmMainForm.Top",
                           "fmMainForm.Width"}));
    EXPECT_EQ(s.value(QStringLiteral("fmMainForm.Caption")).toString(), QStringLiteral("X"));
    int top = 0, left = 0, width = 0, height = 0;
    ASSERT_TRUE(reg.get_FormPosition(QStringLiteral("fmMainForm"), top, left, width, height));
    EXPECT_EQ((std::vector<int>{top, left, width, height}), (std::vector<int>{10, 20, 800, 600}));
    EXPECT_EQ(reg.ValueName(), QStringLiteral("fmMainForm.Height"));
}

TEST_F(KRegTest, SaveOwnerWithoutCaption)
{
    ASSERT_TRUE(reg.SaveOwner(TFormLayout{QStringLiteral("fmMainForm"), QString(), 1, 2, 3, 4}));
    EXPECT_FALSE(stored().contains(QStringLiteral("MainForm/fmMainForm.Caption")));
    EXPECT_TRUE(stored().contains(QStringLiteral("MainForm/fmMainForm.Height")));
}

TEST_F(KRegTest, LoadOwnerStopsAtAMissingNumber)
{
    ASSERT_TRUE(reg.SaveOwner(TFormLayout{QStringLiteral("fm"), QStringLiteral("Stored"), 10, 20, 800, 600}));
    stored().remove(QStringLiteral("MainForm/fm.Width"));
    TFormLayout form{QStringLiteral("fm"), QStringLiteral("Now"), 1, 2, 3, 4};
    EXPECT_FALSE(reg.LoadOwner(form));
    EXPECT_EQ(form.caption, QStringLiteral("Stored"));
    EXPECT_EQ((std::vector<int>{form.top, form.left, form.width, form.height}), (std::vector<int>{10, 20, 3, 4}));
}

TEST_F(KRegTest, MaximisedFormRoundTrip)
{
    const TFormLayout closing{QStringLiteral("fmMainForm"), QStringLiteral("Tilset"), 50, 60, 1024, 700,
                              TWindowState::wsMaximized};
    reg.StoreOwnerForm(closing); // not restored yet: nothing is stored while Active
    EXPECT_FALSE(stored().contains(QStringLiteral("MainForm/fmMainForm.WindowState")));

    TFormLayout shown;
    shown.name = QStringLiteral("fmMainForm");
    reg.RestoreOwnerForm(shown);
    EXPECT_TRUE(reg.Restored());
    reg.StoreOwnerForm(closing);
    EXPECT_TRUE(reg.Saved());
    EXPECT_EQ(stored().value(QStringLiteral("MainForm/fmMainForm.WindowState")).toInt(), 2);

    TFormLayout again;
    again.name = QStringLiteral("fmMainForm");
    reg.RestoreOwnerForm(again);
    EXPECT_FALSE(reg.Saved());
    EXPECT_EQ(again.windowState, TWindowState::wsMaximized);
    EXPECT_EQ((std::vector<int>{again.top, again.left, again.width, again.height}),
              (std::vector<int>{50, 60, 1024, 700}));
}

TEST_F(KRegTest, UnknownWindowStateRestoresNormal)
{
    stored().setValue(QStringLiteral("MainForm/fm.WindowState"), 7);
    TFormLayout form{QStringLiteral("fm"), QString(), 0, 0, 0, 0, TWindowState::wsMaximized};
    reg.RestoreOwnerForm(form);
    EXPECT_EQ(form.windowState, TWindowState::wsNormal);
}

TEST_F(KRegTest, UnwritableRegistryFails)
{
    QDir().mkpath(root.file(QStringLiteral("Registry/CurrentUser/Tilset.conf"))); // a folder in the file's place
    std::vector<QString> shown;
    TMessageBoxAnswerScope answer([&](const TMessageBoxRequest& r) {
        shown.push_back(r.text);
        return idOk;
    });
    reg.set_ValueName(QStringLiteral("Count"));
    EXPECT_FALSE(reg.SaveIntValue(1));
    EXPECT_FALSE(reg.SaveOwner(TFormLayout{QStringLiteral("fm"), QStringLiteral("X"), 1, 2, 3, 4}));
    EXPECT_EQ(shown,
              (std::vector<QString>{"fmCaption is not saved properly", "fmTop is not saved properly",
                                    "fmLeft is not saved properly", "fmWidth is not saved properly",
                                    "fmHeight is not saved properly"}));
}

TEST(KRegChopField, Fields)
{
    const struct {
        quint8 field;
        const char* source;
        const char* expected;
    } cases[] = {{1, "a;b;c", "b"}, {0, "a;b", "a"}, {5, "a;b", ""}, {2, "a;b;", ""}, {0, "", ""}, {1, ";x;", "x"}};
    for (const auto& c : cases)
        EXPECT_EQ(TKReg::chopField(c.field, QString::fromUtf8(c.source)), QString::fromUtf8(c.expected)) << c.source;
}
