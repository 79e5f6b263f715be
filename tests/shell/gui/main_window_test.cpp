/*
 * Drives the main window as a user would, through its tabs, menu, edits, keys and wheel, and
 * checks what it shows, what it stores in the settings and what reaches the device. Most tests
 * call open() first, then choose the simulator or a TCP address and press the connect button,
 * which also disconnects when pressed again. Anything the simulator should report has to be set
 * before the exchange that reads it. Message boxes are collected in boxes and answered with
 * answer, so both must be prepared before the step that raises a question.
 */
#include "tests/shell/gui/WindowRig.h"

#include "core/TFiscalDevice.h"
#include "shell/TAppSettings.h"
#include "shell/gui/TColorPanel.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TSettingsPage.h"
#include "shell/gui/TStatusPage.h"
#include "support/TFormatSettings.h"
#include "support/TProgramFormats.h"
#include "support/TIniFile.h"
#include "tests/common/PermissionSkips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <iostream>

using namespace wintest;

namespace {

// Returns the text of the named label. A name that is not found gives "<missing name>" instead of
// a null access, so the failed comparison itself says which label is gone.
QString label(const TfmMainForm& w, const char* name)
{
    const auto* l = w.findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// A TCP port nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, so the test depends on no fixed number. The port is
    // read while the server still listens, and the server's destructor then closes it.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // closed again when the server goes
}

} // namespace

TEST_F(WindowTest, StartsWithItsFiveTabsNamedAndTheDeviceTabsHidden)
{
    open();
    const QTabBar* tabs = window->chrt_Global;
    const QStringList captions = {"Настройки", "Връзка с устройството", "Конфигурация", "Изпълняване на скрипт",
                                  "Статус на устройството"};
    // A tab bar counts its hidden tabs too, so all five are expected although three are not
    // visible yet. The assertion also keeps the loop below within captions.
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_TRUE(window->tabVisible(tag_AppSettings));
    EXPECT_TRUE(window->tabVisible(tag_Connection));
    for (int tag : {tag_DeviceConfig, tag_ScriptTool, tag_StatusBytes})
        EXPECT_FALSE(window->tabVisible(tag)) << tag;
    EXPECT_EQ(window->currentPageTag(), tag_Connection);
    // Only the start of the title is compared, so that a new version number does not break the
    // test.
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Tilset (ver.")))
        << window->windowTitle().toStdString();
    const auto* type = child<QComboBox>("cbx_CommunicationType");
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->itemText(0), QStringLiteral("RS232"));
    EXPECT_EQ(type->itemText(1), QStringLiteral("TCP/IP"));
    EXPECT_FALSE(child<QLineEdit>("ed_RemooteSerialNumber")->isVisible());
}

// The log and script folders the window makes when its settings name none that exist
// lie in the documents folder of the program's known folders (here the test's own).
TEST_F(WindowTest, TheLogAndScriptFoldersItMakesLieInTheKnownDocumentsFolder)
{
    open();
    const TMyFolders& f = dm->settings().myFolders;
    const QString documents = KnownFolders::personal() + QLatin1Char('/');
    // Makes sure the documents folder is the test's own before the folders inside it are checked,
    // so the expected paths cannot point into the user's real documents.
    EXPECT_TRUE(documents.startsWith(folders.path() + QLatin1Char('/'))) << documents.toStdString();
    for (const auto& [folder, name] : {std::pair{f.default_.Log, "Tilset/Log/"}, std::pair{f.default_.Script, "Tilset/Scripts/"}}) {
        EXPECT_EQ(folder.toStdString(), (documents + QLatin1String(name)).toStdString());
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    }
}

TEST_F(WindowTest, NavigationMenuHasItsItemsAndSeparatorsInOrder)
{
    open();
    const auto* menu = window->menuBar()->actions().first()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(window->menuBar()->actions().first()->text(), QStringLiteral("Навигация"));
    QStringList items;
    // Separators have no text of their own to compare, so they are written as "-" and their places
    // are checked together with the items.
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items,
              QStringList({"Настройки", "-", "Връзка с устройството", "-", "Конфигурация", "Изпълняване на скрипт",
                           "Статус", "-", "Изход"}));
    EXPECT_EQ(window->menuBar()->actions().at(1)->text(), QStringLiteral("Относно..."));
    EXPECT_FALSE(window->pomn_DeviceStatus->isEnabled());

    window->pomn_AppSettings->trigger();
    EXPECT_EQ(window->currentPageTag(), tag_AppSettings);
    window->pomn_Connection->trigger();
    EXPECT_EQ(window->currentPageTag(), tag_Connection);
    // A disabled action ignores trigger(), so the connection page chosen just before must still be
    // current.
    window->pomn_DeviceStatus->trigger(); // disabled until a device is connected
    EXPECT_EQ(window->currentPageTag(), tag_Connection);

    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(window->pomn_DeviceStatus->isEnabled());
    // Each entry leads to a different page than the one before it, so an item that did nothing
    // would be caught by the page left from the previous step.
    const std::pair<QAction*, int> navigation[] = {{window->pomn_DeviceStatus, tag_StatusBytes},
                                                   {window->pomn_DeviceScrypt, tag_ScriptTool},
                                                   {window->pomn_DeviceConfig, tag_DeviceConfig},
                                                   {window->pomn_AppSettings, tag_AppSettings}};
    for (const auto& [item, tag] : navigation) {
        item->trigger();
        EXPECT_EQ(window->currentPageTag(), tag) << item->text().toStdString();
        // The tab strip has to follow the menu: the current tab carries the same tag as the page.
        EXPECT_EQ(window->chrt_Global->tabData(window->chrt_Global->currentIndex()).toInt(), tag);
    }
    // A tab selects the page of its tag.
    window->chrt_Global->setCurrentIndex(3);
    // Index 3 is the fourth tab, the script page. The loop above ended on the settings page, so
    // this can only hold if selecting the tab changed the page.
    EXPECT_EQ(window->currentPageTag(), tag_ScriptTool);
}

TEST_F(WindowTest, ConnectingToTheSimulatorShowsItsIdentificationAndTheDeviceTabs)
{
    // Six bytes with bit 7 alone set in each. They are set before connecting because the count
    // shown below, 6, comes from what the device answers. The length is passed explicitly.
    sim.setStatusBytes(QByteArray("\x80\x80\x80\x80\x80\x80", 6));
    open();
    chooseSimulator();
    pressConnect();
    EXPECT_EQ(label(*window, "lb_DeviceConnected_2"), QStringLiteral("Установена връзка"));
    EXPECT_EQ(label(*window, "lb_ModelName_2"), QStringLiteral("KC-49"));
    EXPECT_EQ(label(*window, "lb_SerialNumber_2"), QStringLiteral("KL000001"));
    EXPECT_EQ(label(*window, "lb_FM_Number_02"), QStringLiteral("50000001"));
    EXPECT_EQ(label(*window, "lb_Firmware_Revision_02"), QStringLiteral("1.00"));
    EXPECT_EQ(label(*window, "lb_Firmware_Date_02"), QStringLiteral("01Jan24 1200"));
    EXPECT_EQ(label(*window, "lb_Firmware_CheckSum_02"), QStringLiteral("ABCD"));
    EXPECT_EQ(label(*window, "lb_StatusBytesCount_02"), QStringLiteral("6"));
    EXPECT_EQ(label(*window, "lb_Device_Type_02"), QStringLiteral("Фискален принтер"));
    EXPECT_EQ(label(*window, "lb_LANConnected_2"), QStringLiteral("Достъпна"));
    for (int tag : {tag_DeviceConfig, tag_ScriptTool, tag_StatusBytes})
        EXPECT_TRUE(window->tabVisible(tag)) << tag;
    EXPECT_EQ(child<QPushButton>("btn_ConnectToDevice")->text(), QStringLiteral("Прекрати връзката"));
    EXPECT_TRUE(window->pomn_DeviceStatus->isEnabled());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - KC-49"))) << window->windowTitle().toStdString();
    EXPECT_FALSE(child<QLineEdit>("ed_IPADR")->isEnabled()); // transport locked while connected
    EXPECT_FALSE(window->connecting());

    // The connection stored its link in the settings file.
    TIniFile ini(dm->appSettings().iniFileName());
    // The default -1 can never equal a port, so a missing key fails the test as clearly as a wrong
    // value. The file is read through its own TIniFile rather than from the settings in memory.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Tilset"), QStringLiteral("TCPIP_Port"), -1), int(sim.port()));

    // Pressing again disconnects and hides the device tabs.
    pressConnect();
    EXPECT_EQ(child<QPushButton>("btn_ConnectToDevice")->text(), QStringLiteral("Връзка с устройството"));
    for (int tag : {tag_DeviceConfig, tag_ScriptTool, tag_StatusBytes})
        EXPECT_FALSE(window->tabVisible(tag)) << tag;
    EXPECT_EQ(label(*window, "lb_DeviceConnected_2"), QStringLiteral("Няма връзка"));
}

TEST_F(WindowTest, StatusBoxesCarryTheBitTextsAndFollowEveryAnswer)
{
    open();
    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(window->tabVisible(tag_StatusBytes));
    // The box names hold the byte and then the bit: chbx_S0_5 is bit 5 of status byte 0.
    auto* errorBit = child<QCheckBox>("chbx_S0_5");
    auto* plainBit = child<QCheckBox>("chbx_S1_2");
    auto* unused = child<QCheckBox>("chbx_S6_0");
    EXPECT_EQ(errorBit->text(), kErrorBitText);
    EXPECT_TRUE(errorBit->font().bold());
    EXPECT_EQ(plainBit->text(), kPlainBitText);
    EXPECT_FALSE(plainBit->font().bold());
    EXPECT_EQ(unused->text(), QStringLiteral("Не се използва"));
    // isHidden() asks for the group's own state. isVisible() would also be false merely because
    // another page is being shown, and would prove nothing here.
    EXPECT_TRUE(child<QGroupBox>("grbx_S6")->isHidden()); // six status bytes
    EXPECT_TRUE(child<QGroupBox>("grbx_S7")->isHidden());
    EXPECT_FALSE(errorBit->isChecked());

    // 0x84 is 0x80 plus 0x04, so compared with a plain 0x80 byte only bit 2 of byte 1 is added,
    // which is the box chbx_S1_2.
    sim.setStatusBytes(QByteArray("\x80\x84\x80\x80\x80\x80", 6)); // byte 1 bit 2
    QString answer;
    // Changing the simulator's bytes alone does not touch the window; they arrive with the answer
    // to the next command. The command itself is arbitrary, as any answer has to update the boxes.
    dm->fCore().customCommand(38, QStringLiteral("x"), answer);
    EXPECT_TRUE(plainBit->isChecked());
    EXPECT_FALSE(errorBit->isChecked());
    sim.setStatusBytes(QByteArray("\x80\x80\x80\x80\x80\x80", 6));
    // A second answer without the bit must clear the box again, so the boxes follow the state in
    // both directions.
    dm->fCore().customCommand(38, QStringLiteral("x"), answer);
    EXPECT_FALSE(plainBit->isChecked());
}

TEST_F(WindowTest, TheStatusGroupsFitThePageWidthWithTheirTextsWhole)
{
    open();
    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(window->tabVisible(tag_StatusBytes));
    window->show_PageByTag(tag_StatusBytes);
    struct Case {
        int width, height, columns;
    };
    // The widths go from one column to two at 1600 and back to one at 1000, so the layout has to
    // undo the second column as well as add it.
    for (const Case c : {Case{1000, 700, 1}, Case{790, 700, 1}, Case{1600, 700, 2}, Case{1000, 700, 1}}) {
        SCOPED_TRACE(c.width);
        window->resize(c.width, c.height);
        // The resize and the new layout are handled through events, so they have to run before
        // columns and widths are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->statusPage->columnCount(), c.columns);
        // A maximum of 0 means there is nothing to scroll sideways, so the groups fit the page.
        EXPECT_EQ(window->statusPage->scrlbx_Statuses->horizontalScrollBar()->maximum(), 0);
        for (int byte = 0; byte < 6; ++byte)
            for (int bit = 0; bit < 8; ++bit) {
                const QCheckBox* box = window->statusPage->box(byte, bit);
                // A box narrower than its size hint would cut its text. Only bytes 0 to 5 are
                // measured, since the groups of bytes 6 and 7 are hidden for this device.
                EXPECT_GE(box->width(), box->sizeHint().width()) << byte << "." << bit << " " << box->text().toStdString();
            }
    }
}

TEST_F(WindowTest, ATabFramedDeviceShowsBytesSixAndSeven)
{
    sim.setFormat(sim::PacketFormat::Type2);
    sim.setDeviceName("KB-32X");
    open();
    // The packet format, the name and the model are all in place before connecting, because the
    // connection is made with them. The device then reports eight status bytes, so both extra
    // groups appear.
    dm->settings().Model = dm_KB32X;
    chooseSimulator();
    pressConnect();
    ASSERT_EQ(label(*window, "lb_ModelName_2"), QStringLiteral("KB-32X"));
    EXPECT_EQ(label(*window, "lb_Device_Type_02"), QStringLiteral("Касов апарат"));
    EXPECT_EQ(label(*window, "lb_StatusBytesCount_02"), QStringLiteral("8"));
    EXPECT_FALSE(child<QGroupBox>("grbx_S6")->isHidden());
    EXPECT_FALSE(child<QGroupBox>("grbx_S7")->isHidden());
    EXPECT_EQ(window->embeddedTool(), TDeviceTool::KB32);
}

TEST_F(WindowTest, AFailedConnectionLeavesTheTabsHiddenAndSaysWhatToCheck)
{
    open();
    // closedPort() has already released its port, so the connection is made to a local address
    // where nothing answers.
    chooseTcp(QStringLiteral("127.0.0.1"), QString::number(closedPort()));
    pressConnect();
    for (int tag : {tag_DeviceConfig, tag_ScriptTool, tag_StatusBytes})
        EXPECT_FALSE(window->tabVisible(tag)) << tag;
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.join('\n').contains(QStringLiteral("Има проблем:\r\n 1. Уверете се, че връзката към "
                                                         "устройството е правилно настроена.\r\n")))
        << boxes.join('\n').toStdString();
    // the system's reason, one line below the six
    const QStringList lines = boxes.last().split(QStringLiteral("\r\n"));
    // Six lines of advice and one reason make seven. The assertion has to come first, because
    // lines[6] is read right after it.
    ASSERT_EQ(lines.size(), 7) << boxes.last().toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Причина: "))) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].contains(QStringLiteral("Connection refused"))) << lines[6].toStdString();
    EXPECT_EQ(label(*window, "lb_DeviceConnected_2"), QStringLiteral("Няма връзка"));
    // The address edit is locked while a device is connected, so a failed attempt must leave it
    // open for correction.
    EXPECT_TRUE(child<QLineEdit>("ed_IPADR")->isEnabled());
    EXPECT_FALSE(window->connecting());
}

TEST_F(WindowTest, APortThatIsNoNumberBecomes9100)
{
    open();
    chooseTcp(QStringLiteral("10.0.0.1"), QString());
    auto* port = child<QLineEdit>("ed_IPPORT");
    port->setText(QStringLiteral("abc")); // pasted past the digits-only input
    // Carries the edits into the settings. Text that is not a number is replaced by 9100 both in
    // the edit and in the settings, while the address is taken as it stands.
    window->vclToSettings_TransportProtocol();
    EXPECT_EQ(port->text(), QStringLiteral("9100"));
    EXPECT_EQ(dm->settings().TCP.port, 9100);
    EXPECT_EQ(dm->settings().TCP.Address, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(dm->settings().TransportProtocol, ct_TCPIP);
}

TEST_F(WindowTest, ThePortEditEmptiedWithBackspaceTakesTheNewPortAsTyped)
{
    open();
    chooseTcp(QStringLiteral("10.0.0.1"), QStringLiteral("4999"));
    window->show_PageByTag(tag_Connection);
    auto* port = child<QLineEdit>("ed_IPPORT");
    port->setFocus();
    // Puts the cursor behind the last digit without selecting anything, so that four backspaces
    // remove the four digits of 4999 one at a time.
    port->end(false);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), QString()); // stays empty while the user types
    // The edit and the setting differ on purpose at this point: the setting already falls back to
    // 9100 while the edit stays empty. If 9100 were written into the edit, the digits typed next
    // would be added to it.
    EXPECT_EQ(dm->settings().TCP.port, 9100);
    QTest::keyClicks(port, QStringLiteral("43785"));
    EXPECT_EQ(port->text(), QStringLiteral("43785"));
    EXPECT_EQ(dm->settings().TCP.port, 43785);
}

TEST(DeviceTool, EachModelCodeGetsItsTool)
{
    struct Case {
        int code;
        bool cashRegisterRow;
        TDeviceTool tool;
    };
    // Code 20 appears twice because the flag decides there: with it the tool is Tallion_KA21,
    // without it there is none.
    const Case cases[] = {
        {70, false, TDeviceTool::Quillon},      {55, false, TDeviceTool::Quillon},
        {61, false, TDeviceTool::KB32},         {71, false, TDeviceTool::KB32},
        {51, false, TDeviceTool::Tallion_KA21}, {69, false, TDeviceTool::Tallion_KA21},
        {74, true, TDeviceTool::KB32},          {72, false, TDeviceTool::KB32},
        {73, false, TDeviceTool::KB32},         {20, true, TDeviceTool::Tallion_KA21},
        {20, false, TDeviceTool::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deviceToolFor(c.code, c.cashRegisterRow), c.tool) << c.code;
}

TEST_F(WindowTest, WhileConnectingTheWindowStartsNoSecondExchange)
{
    open();
    chooseSimulator();
    bool busy = false, waitCursor = false, refused = true, stayed = true;
    int pauses = 0;
    // The sleeper runs at each pause inside pressConnect(), which is how the test acts in the
    // middle of connecting. busy and waitCursor keep the value of the last pause, while refused
    // and stayed turn false for good once a single pause fails.
    dm->set_Sleeper([&](int) {
        ++pauses;
        busy = window->connecting() && !window->centralWidget()->isEnabled();
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        const size_t before = sim.requestCount();
        window->btn_ConnectToDeviceClick(); // pressed again meanwhile
        window->btn_ExecuteScryptClick();
        // Both buttons were pressed since the count was taken, so an unchanged number of requests
        // shows that neither sent anything.
        refused = refused && sim.requestCount() == before;
        window->close(); // the close question answered No
        stayed = stayed && window->isVisible();
    });
    // Has to be set before connecting, since the close question is asked from within the pauses.
    answer = idNo;
    pressConnect();
    // Without a pause the lambda never runs, and refused and stayed would pass on their initial
    // true.
    ASSERT_GT(pauses, 0);
    // Expects exactly one close question per pause, so the refused button presses must not have
    // opened a box of their own.
    EXPECT_EQ(boxes, QStringList(pauses, QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?")));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(label(*window, "lb_ModelName_2"), QStringLiteral("KC-49"));
    EXPECT_FALSE(window->connecting());
    // Null means that no override is left, so each wait cursor that was set has been taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->centralWidget()->isEnabled());
}

TEST_F(WindowTest, TheRemoteServiceTimerLocksTheTabStrip)
{
    open();
    // Switched on and off within one test, so that a lock which is not released is noticed too.
    window->set_RemooteServiceTimer(true);
    EXPECT_FALSE(window->chrt_Global->isEnabled());
    window->set_RemooteServiceTimer(false);
    EXPECT_TRUE(window->chrt_Global->isEnabled());
}

TEST_F(WindowTest, KeysScrollTheLogSettingsOnlyWhileTheyAreShown)
{
    open();
    window->resize(700, 500);
    window->show_PageByTag(tag_AppSettings);
    window->settingsPage->show_Page(QStringLiteral("jvpg_ScryptEngine"));
    QScrollBar* bar = window->settingsPage->logPage->scrlbx_Log->verticalScrollBar();
    // The key goes to the settings tree while another settings page is shown, so the log page's
    // bar must stay where it is.
    QTest::keyClick(window->settingsPage->jtrv_Settings, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 0);
    window->settingsPage->show_Page(QStringLiteral("jvpg_LogEngine"));
    QCoreApplication::processEvents();
    // With a maximum above 80 the step of the key press is not cut short, and the release has room
    // left to move the bar further.
    ASSERT_GT(bar->maximum(), 80);
    // Press and release are sent separately because each scrolls by its own amount: the press by
    // 80, the release by the rest.
    QTest::keyPress(window->settingsPage->jtrv_Settings, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 80);
    QTest::keyRelease(window->settingsPage->jtrv_Settings, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->maximum()); // a further 8000, as far as the box goes
}

TEST_F(WindowTest, TheWheelOverTheStatusPageScrollsItsBoxByEightyPerNotch)
{
    open();
    window->resize(700, 450);
    window->show_PageByTag(tag_StatusBytes);
    QCoreApplication::processEvents();
    QScrollBar* bar = window->statusPage->scrlbx_Statuses->verticalScrollBar();
    // Leaves room for more than two notches, so the 80 expected below is the step itself and not
    // the end of the bar.
    ASSERT_GT(bar->maximum(), 160);
    QCheckBox* box = child<QCheckBox>("chbx_S2_3");
    const QPointF at(5, 5);
    // In Qt an angle delta of 120 is one notch of a common wheel, and the negative sign scrolls
    // down. The event is sent to a check box inside the page, so it has to find its way from there
    // to the scroll box.
    QWheelEvent down(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &down);
    EXPECT_EQ(bar->value(), 80);
    QWheelEvent up(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
    QCoreApplication::sendEvent(box, &up);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(WindowTest, TheWindowsFormatsHoldAndComeBackAfterALocaleChange)
{
    TFormatSettingsGuard keep;
    open();
    const TFormatSettings& f = TFormatSettings::global();
    EXPECT_EQ(f.DateSeparator, QLatin1Char('-'));
    EXPECT_EQ(f.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(f.LongTimeFormat, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(f.DecimalSeparator, QLatin1Char('.'));
    // A copy, so that only the two changed fields differ from the window's formats when it is put
    // in force.
    TFormatSettings changed = f;
    changed.DecimalSeparator = QLatin1Char(',');
    changed.ShortDateFormat = QStringLiteral("m/d/yyyy");
    TProgramFormats::put_InForce(changed);
    QEvent change(QEvent::LocaleChange);
    // sendEvent() returns after the window has handled the event, so the formats can be checked on
    // the next line. The system's locale is not changed; the event alone has to bring back the
    // point and dd.mm.yyyy.
    QCoreApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(f.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(f.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
}

// A settings file that cannot be written fails the save at close: the technician
// is told once, with the file and the system's reason, and the window still closes.
TEST_F(WindowTest, ASettingsFileThatCannotBeWrittenSaysSoOnceAtClose)
{
    struct Case {
        const char* name;
        QFileDevice::Permissions permissions; // of the file; none: a folder stands in its place
        bool needsPermissionChecks;
    };
    const Case cases[] = {
        {"a folder in its place", {}, false},
        {"read-only", QFileDevice::ReadOwner, true},
        {"unreadable", QFileDevice::WriteOwner, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new window. What the previous case left is released first, the
        // window before dm, and open() then builds it again.
        window.reset();
        sdm.reset();
        dm.reset();
        open();
        const QString path = dm->appSettings().iniFileName();
        // The file exists once the window is open, so each case spoils a file that is already
        // there and the failure can only come at the save.
        ASSERT_TRUE(QFileInfo::exists(path));
        if (c.permissions) {
            QFile::setPermissions(path, c.permissions);
            QFile probe(path);
            // ReadWrite needs both rights, so the probe fails for the read-only and the unreadable
            // file alike. If it opens, this user is not bound by permissions, as with root, and
            // the case is skipped after the rights are put back.
            if (c.needsPermissionChecks && probe.open(QIODevice::ReadWrite)) {
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                std::cout << "[ skipped  ] " << c.name << ": " << permissionSkip()
                          << "file permissions are not enforced for this user\n";
                continue;
            }
        } else {
            // The file has to go first, as a folder cannot be made under a name that is taken. A
            // folder cannot be written as a file whatever the user's rights, so this case needs no
            // probe.
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir().mkpath(path));
        }
        // Emptied after open(), so that only the boxes raised by closing are counted.
        boxes.clear();
        answer = idYes;
        // The failed save must not stop the window from closing.
        EXPECT_TRUE(window->close());
        // The close question comes first and the failed save second. A repeated message would make
        // three, and boxes[1] is read only once the count is right.
        ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(boxes[0], QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?"));
        const QString prefix = QStringLiteral("Промените в настройките не са записани във файла \"%1\": ")
                                   .arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(boxes[1].startsWith(prefix)) << boxes[1].toStdString();
        // The system's reason varies, so only its presence after the prefix is checked.
        EXPECT_GT(boxes[1].size(), prefix.size()) << "no reason given";
        // Restores the rights or removes the folder, so that the path can be used and cleaned up
        // afterwards.
        if (c.permissions)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            QDir(path).removeRecursively();
    }
}
