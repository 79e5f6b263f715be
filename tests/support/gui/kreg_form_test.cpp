#include "support/gui/TKRegForm.h"
#include "tests/support/KRegFixture.h"

#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FakeListView : public TListViewColumns {
public:
    struct Column {
        QString caption;
        int width;
        bool operator==(const Column&) const = default;
    };
    QString name() const override { return QStringLiteral("lvItems"); }
    void beginUpdate() override { ++updating; }
    void endUpdate() override { --updating; }
    void clearColumns() override { columns.clear(); }
    void addColumn(const QString& caption, int width) override { columns.push_back({caption, width}); }

    std::vector<Column> columns{{QStringLiteral("old"), 10}};
    int updating = 0;
};

using KRegFormTest = KRegFixture<TKRegForm>;

} // namespace

TEST_F(KRegFormTest, ListViewColumns)
{
    reg.CaptionList = {QStringLiteral("Name"), QStringLiteral("Price")};
    reg.WidthList = {QStringLiteral("120"), QStringLiteral("60")};
    reg.VisibleList = {QStringLiteral("1"), QStringLiteral("0")};
    reg.DataList = {QStringLiteral("a"), QString()};
    FakeListView lv;
    ASSERT_TRUE(reg.SaveListView(&lv, 2));
    EXPECT_EQ(reg.Section(), QStringLiteral("SETTINGS\\lvItems"));
    EXPECT_EQ(stored().value(QStringLiteral("SETTINGS/lvItems/Columns_Count")).toInt(), 2);
    EXPECT_EQ(stored().value(QStringLiteral("SETTINGS/lvItems/clmn_W_0")).toString(), QStringLiteral("120"));
    EXPECT_FALSE(stored().contains(QStringLiteral("SETTINGS/lvItems/clmn_D_1"))); // empty entries are skipped

    TKRegForm other;
    other.set_AppName(QStringLiteral("Tilset"));
    int count = 0;
    ASSERT_TRUE(other.LoadListView(&lv, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(lv.columns, (std::vector<FakeListView::Column>{{QStringLiteral("Name"), 120}}));
    EXPECT_EQ(other.CaptionList, reg.CaptionList);
    EXPECT_EQ(other.DataList, reg.DataList);
    EXPECT_EQ(lv.updating, 0);
}
TEST_F(KRegFormTest, ListViewFailures)
{
    FakeListView lv;
    int count = 9;
    EXPECT_FALSE(reg.LoadListView(&lv, count)); // nothing stored
    EXPECT_EQ(lv.columns.size(), 1u);
    EXPECT_EQ(count, 9);
    EXPECT_FALSE(reg.LoadListView(nullptr, count));
    stored().setValue(QStringLiteral("SETTINGS/lvItems/Columns_Count"), 2000000000); // damaged
    EXPECT_FALSE(reg.LoadListView(&lv, count));
    EXPECT_EQ(lv.columns.size(), 1u);
    EXPECT_FALSE(reg.SaveListView(nullptr, 1));

    reg.CaptionList = {QStringLiteral("Name")};
    EXPECT_THROW(reg.SaveListView(&lv, 1), std::runtime_error); // the other lists are too short

    stored().setValue(QStringLiteral("SETTINGS/lvItems/Columns_Count"), 1);
    stored().setValue(QStringLiteral("SETTINGS/lvItems/clmn_V_0"), QStringLiteral("1"));
    stored().setValue(QStringLiteral("SETTINGS/lvItems/clmn_W_0"), QStringLiteral("wide"));
    try {
        reg.LoadListView(&lv, count);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Exception in method: \"LoadListView\"Полето \"clmn_W_0\": \"wide\" не е цяло число."));
    }
    EXPECT_EQ(lv.updating, 0);
}
TEST_F(KRegFormTest, HookedFormStoresOnCloseAndRestoresOnShow)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "needs a GUI application";
    {
        QWidget form;
        form.setObjectName(QStringLiteral("fmMainForm"));
        form.setWindowTitle(QStringLiteral("Tilset"));
        form.setGeometry(40, 30, 640, 480);
        TKRegForm hooked(&form);
        hooked.set_AppName(QStringLiteral("Tilset"));
        hooked.set_Section(QStringLiteral("MainForm"));
        hooked.Loaded();
        form.show();
        EXPECT_TRUE(hooked.Restored());
        form.setGeometry(40, 30, 640, 480);
        form.showMaximized();
        form.close();
        EXPECT_TRUE(hooked.Saved());
    }
    EXPECT_EQ(stored().value(QStringLiteral("MainForm/fmMainForm.WindowState")).toInt(), 2);
    EXPECT_EQ(stored().value(QStringLiteral("MainForm/fmMainForm.Width")).toInt(), 640);

    QWidget again;
    again.setObjectName(QStringLiteral("fmMainForm"));
    TKRegForm hooked(&again);
    hooked.set_AppName(QStringLiteral("Tilset"));
    hooked.set_Section(QStringLiteral("MainForm"));
    hooked.Loaded();
    again.show();
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Tilset"));
    EXPECT_EQ(again.normalGeometry().width(), 640);
}
