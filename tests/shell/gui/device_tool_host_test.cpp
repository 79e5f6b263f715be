// The window's hosting of a configuration tool: made by its registered maker inside
// page 301 at the page's size, given the settings, refreshed after connecting and on
// F5 while page 301 is shown, freed on disconnect.
#include "WindowRig.h"
#include "shell/gui/TConnectionPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace wintest;

namespace {

class FakeTool : public QWidget, public TDeviceToolForm {
public:
    explicit FakeTool(QWidget* page) : QWidget(page) { setObjectName(QStringLiteral("fakeTool")); }
    QWidget* form() override { return this; }
    void apply_Settings(const TTilset_GlobalSettings&) override { ++applied; }
    void data_Refresh(bool f5pressed) override { refreshes.push_back(f5pressed); }
    int applied = 0;
    std::vector<bool> refreshes;
};

class ToolHostTest : public WindowTest {
protected:
    ToolHostTest()
    {
        register_DeviceTool(TDeviceTool::Quillon, [this](const TDeviceToolContext& c) {
            ++made;
            tool = new FakeTool(c.page);
            return tool.data();
        });
    }
    ~ToolHostTest() override { register_DeviceTool(TDeviceTool::Quillon, {}); }
    int made = 0;
    QPointer<FakeTool> tool;
};

} // namespace

TEST_F(ToolHostTest, TheToolLivesInPage301FromConnectToDisconnect)
{
    open();
    child<QComboBox>("cbx_StartPageAfterFDConnect")->setCurrentIndex(1); // start on "Конфигурация"
    chooseSimulator();
    pressConnect();
    ASSERT_EQ(made, 1);
    ASSERT_TRUE(tool);
    EXPECT_EQ(window->embeddedTool(), TDeviceTool::Quillon);
    EXPECT_EQ(window->deviceTool(TDeviceTool::Quillon), tool.data());
    EXPECT_EQ(tool->parentWidget(), window->jvpg_301_DeviceConfig);
    EXPECT_EQ(tool->applied, 1);
    EXPECT_EQ(tool->refreshes, std::vector<bool>{true}); // page 301 is current after connecting
    QCoreApplication::processEvents();
    EXPECT_EQ(tool->size(), window->jvpg_301_DeviceConfig->size());

    // F5 on page 301 refreshes once per press.
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(tool->refreshes.size(), 2u);

    // Disconnecting frees the tool.
    pressConnect();
    EXPECT_EQ(window->deviceTool(TDeviceTool::Quillon), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tool);
}

TEST_F(ToolHostTest, F5ElsewhereAndAnOtherPageAfterConnectingRefreshNothing)
{
    open();
    child<QComboBox>("cbx_StartPageAfterFDConnect")->setCurrentIndex(0); // start on the connection page
    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->refreshes.empty());
    QTest::keyClick(child<QPushButton>("btn_ConnectToDevice"), Qt::Key_F5);
    EXPECT_TRUE(tool->refreshes.empty());
}
