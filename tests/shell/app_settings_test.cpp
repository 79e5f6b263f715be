#include "shell/TAppSettings.h"
#include "support/KnownFolders.h"
#include "support/TIniFile.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/common/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class AppSettings : public ::testing::Test {
protected:
    TAppSettings make()
    {
        return TAppSettings(
            devices, [this](const QString& t) { alerts << t; }, [this](int c) { codes << c; });
    }
    QString iniPath() const { return TAppSettings::tilsetDataFolder() + "Settings/settings.ini"; }
    void writeIni(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(iniPath()).path());
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    KnownFoldersInTemp dir;
    TSupportedDevices devices;
    QStringList alerts;
    QList<int> codes;
};

} // namespace

TEST_F(AppSettings, FirstStartCreatesTheFileWithEveryDefaultAndTheReadmeOnce)
{
    TAppSettings app = make();
    ASSERT_EQ(app.startUp(), 0);
    EXPECT_TRUE(alerts.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(iniPath()));
    const QString readme = TAppSettings::tilsetDataFolder() + "Readme.txt";
    ASSERT_TRUE(QFileInfo::exists(readme));

    const TIniFile ini(iniPath());
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    const Key expected[] = {
        {"Tilset", "Show_TrayIcon", "1"},
        {"Tilset", "StartPage", "0"},
        {"Tilset", "StartPage_AfterFDConnection", "0"}, // the key default, read from the missing file
        {"Tilset", "get_Behavior", "1"},
        {"Tilset", "FDClient_StartPage", "1"},
        {"Tilset", "SIM_B_OrderData_ExportToInvoice", "1"},
        {"Tilset", "SIM_B_EditRequestData", "0"},
        {"Tilset", "autoRefresh_FiscalTab", "1"},
        {"Tilset", "ObjectType_IntervalAfterKeyPress", "2000"},
        {"Tilset", "X_Items_DefmUnit", "1"},
        {"Tilset", "StopOnError.Checked", "1"},
        {"Tilset", "OnStatusErrorGotoPage.ItemIndex", "1"},
        {"Tilset", "Keep_ComPort_Closed", "0"},
        {"Tilset", "TransportProtocol", "0"},
        {"Tilset", "TCPIP_Port", "4999"},
        {"Tilset", "IPAddress", "127.0.0.1"},
        {"Tilset", "ComPort", "1"},
        {"Tilset", "BaudRate", "115200"},
        {"Tilset", "ModelIndex", "55"},
        {"Tilset", "Tracking_RowLimit", "500"},
        {"Tilset", "Tracking_Mode_FileName", "Tilset_Log.txt"},
        {"HeaderSettings", "unicID.addToHeader", "0"},
        {"HeaderSettings", "unicID.cColor", "16744576"},
        {"HeaderSettings", "cRepeatIndex.headerDescription", "Repeat count = "},
        {"HeaderSettings", "cType.fromDeviceValue", "Answer "},
        {"HeaderSettings", "cType.toDeviceValue", "Request"},
        {"HeaderSettings", "hexPacket.data.color", "33023"},
        {"HeaderSettings", "hexPacket.errorColor", "255"},
        {"HeaderSettings", "HeaderDataSeparatorType", "4"},
        {"HeaderSettings", "HeaderData_Custom", ";"},
        {"HeaderSettings", "HumanLog_RowCount", "1000"},
        {"Tilset", "OperatorPassword", "8461"},
        {"Tilset", "OperatorPassword_Short", "1"},
        {"Tilset", "NRA_MonitorServer", ""},
        {"Tilset", "x_DefaultBluetoothPin", "8461"},
        {"DebugMode", "LoadLastScript", "0"},
        {"DebugMode", "EnableLogging", "1"},
    };
    for (const Key& k : expected)
        EXPECT_EQ(ini.ReadString(k.section, k.key, "<missing>"), QString::fromUtf8(k.value)) << k.key;
    EXPECT_EQ(ini.ReadString("DebugMode", "LogFolder", ""), KnownFolders::personal() + "/Tilset/Log/");
    EXPECT_EQ(ini.ReadString("DebugMode", "ScriptFolder", ""), KnownFolders::personal() + "/Tilset/Scripts/");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Tilset", "HeaderSettings", "DebugMode"}));
    // 13 connection and 98 application keys (two of them the operators' default
    // passwords, one the revenue agency's monitoring server, one the X-series tool's
    // default Bluetooth PIN); 7 header columns of four keys, two type texts, six packet colours
    // and ten further keys; five debug keys.
    EXPECT_EQ(ini.ReadSection("Tilset").size(), 111);
    EXPECT_EQ(ini.ReadSection("HeaderSettings").size(), 46);
    EXPECT_EQ(ini.ReadSection("DebugMode").size(), 5);
    int refreshFlags = 0;
    for (const QString& key : ini.ReadSection("Tilset"))
        if (key.contains("autoRefresh_") || key.endsWith("useButtonsForReading")) {
            ++refreshFlags;
            EXPECT_EQ(ini.ReadString("Tilset", key, ""), "1") << qPrintable(key);
        }
    EXPECT_EQ(refreshFlags, 39); // every refresh and reading flag of the device tools

    // The readme is written once: a second start keeps what is there.
    QFile f(readme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
    f.close();
    TAppSettings again = make();
    ASSERT_EQ(again.startUp(), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kept");
}

TEST_F(AppSettings, SaveAndLoadKeepEveryValue)
{
    TAppSettings app = make();
    ASSERT_EQ(app.startUp(), 0);
    TTilset_GlobalSettings& s = app.settings;
    s.TransportProtocol = ct_TCPIP;
    s.TCP = {5000, "10.1.2.3"};
    s.RS232 = {7, 9600};
    s.GlobalIndex = 41;
    s.Keep_ComPort_Closed = true;
    s.Tracking_Mode = {dir.file("track"), "t.txt", 77, true};
    s.StartPage = ap_Reports;
    s.StartPage_AfterFDConnection = fdp_FD_StatusBytes;
    s.FD_StartFocus = fdfa_btn_AutoLoop;
    s.get_Behavior = getBhv_HandMode;
    s.Questions.SIM_B_InvoiceData.CancelAll = true;
    s.NavigationSet.NavigationType = use_Menu;
    s.Tallion.x_autoRefresh_PPad = false;
    s.Tallion.X_Items_DefDepartment = 12;
    s.Tallion.x_DefaultBluetoothPin = "2580";
    s.ScryptBehaviour.TrimLineBeforeExecution = false;
    s.ScryptBehaviour.GotoPageAfterScriptStart = 3;
    s.ScryptLog.cCommand.headerDescription = "Cmd: ";
    s.ScryptLog.hexPacket.answer_Color = 42;
    s.ScryptLog.HeaderData_Custom = "|";
    s.ScryptLog.LastScript = "/tmp/last script.txt";
    s.myFolders.default_.Log = "/var/log/tilset/";
    ASSERT_EQ(app.save_Settings(), 0);

    TAppSettings loaded = make();
    loaded.set_DefaultSettings();
    ASSERT_EQ(loaded.load_Settings(), 0);
    const TTilset_GlobalSettings& l = loaded.settings;
    EXPECT_EQ(l.TransportProtocol, ct_TCPIP);
    EXPECT_EQ(l.TCP.port, 5000);
    EXPECT_EQ(l.TCP.Address, "10.1.2.3");
    EXPECT_EQ(l.RS232.ComPort, 7);
    EXPECT_EQ(l.RS232.BaudRate, 9600);
    EXPECT_EQ(l.GlobalIndex, 41);
    EXPECT_EQ(l.Model, dm_KC_46);
    EXPECT_TRUE(l.Keep_ComPort_Closed);
    EXPECT_EQ(l.Tracking_Mode.Path, dir.file("track"));
    EXPECT_EQ(l.Tracking_Mode.FileName, "t.txt");
    EXPECT_EQ(l.Tracking_Mode.RowLimit, 77);
    EXPECT_TRUE(l.Tracking_Mode.Engaged);
    EXPECT_EQ(l.StartPage, ap_Reports);
    EXPECT_EQ(l.StartPage_AfterFDConnection, fdp_FD_StatusBytes);
    EXPECT_EQ(l.FD_StartFocus, fdfa_btn_AutoLoop);
    EXPECT_EQ(l.get_Behavior, getBhv_HandMode);
    EXPECT_TRUE(l.Questions.SIM_B_InvoiceData.CancelAll);
    EXPECT_EQ(l.NavigationSet.NavigationType, use_Menu);
    EXPECT_FALSE(l.Tallion.x_autoRefresh_PPad);
    EXPECT_EQ(l.Tallion.X_Items_DefDepartment, 12);
    EXPECT_EQ(l.Tallion.x_DefaultBluetoothPin, "2580");
    EXPECT_FALSE(l.ScryptBehaviour.TrimLineBeforeExecution);
    EXPECT_EQ(l.ScryptBehaviour.GotoPageAfterScriptStart, 3);
    EXPECT_EQ(l.ScryptLog.cCommand.headerDescription, "Cmd: ");
    EXPECT_EQ(l.ScryptLog.hexPacket.answer_Color, 42);
    EXPECT_EQ(l.ScryptLog.HeaderData_Custom, "|");
    EXPECT_EQ(l.ScryptLog.LastScript, "/tmp/last script.txt");
    EXPECT_EQ(l.myFolders.default_.Log, "/var/log/tilset/");
    EXPECT_EQ(l.myFolders.settings.Application, TAppSettings::tilsetDataFolder() + "Settings/");
    EXPECT_EQ(l.myFolders.deviceDescriptions_Folder, TAppSettings::tilsetDataFolder() + "Devices/");
}

TEST_F(AppSettings, StoredValuesOutsideTheirRanges)
{
    struct Case {
        const char* modelIndex;
        int globalIndex;
        int model;
    };
    const Case cases[] = {{"41", 41, 41}, {"20", 20, 21}, {"75", 75, 0}, {"76", 55, 55}, {"-3", 55, 55}, {"x", 55, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelIndex);
        writeIni(QByteArray("[Tilset]\r\nModelIndex=") + c.modelIndex +
                 "\r\nTransportProtocol=2\r\n"
                 "get_Behavior=0\r\nStartPage=9\r\nStartPage_AfterFDConnection=9\r\nFD_StartFocus=-1\r\n"
                 "NavigationType=3\r\nSIM_B_InvoiceData_Filter_InvoiceDataInList=2\r\n");
        TAppSettings app = make();
        app.set_DefaultSettings();
        app.settings.NavigationSet.SIM_B_InvoiceData.Filter_InvoiceDataInList = fv_NotVisible;
        ASSERT_EQ(app.load_Settings(), 0);
        EXPECT_EQ(app.settings.GlobalIndex, c.globalIndex);
        EXPECT_EQ(int(app.settings.Model), c.model);
        EXPECT_EQ(app.settings.TransportProtocol, ct_RS232);
        EXPECT_EQ(app.settings.get_Behavior, getBhv_FromDB);
        EXPECT_EQ(app.settings.StartPage, ap_Global_AppSettings);
        EXPECT_EQ(app.settings.StartPage_AfterFDConnection, fdp_FD_Settings); // kept from the defaults
        EXPECT_EQ(app.settings.FD_StartFocus, fdfa_lbx_DEVICES);
        EXPECT_EQ(app.settings.NavigationSet.NavigationType, use_Pnl_Vertical);
        EXPECT_EQ(app.settings.NavigationSet.SIM_B_InvoiceData.Filter_InvoiceDataInList, fv_NotVisible);
        ASSERT_EQ(app.save_Settings(), 0);
        EXPECT_EQ(TIniFile(iniPath()).ReadString("Tilset", "get_Behavior", ""), "0");
    }
}

TEST_F(AppSettings, ConstantTextsAreWrittenBackAndATrackingPathResolvesInsideTheDataFolder)
{
    writeIni("[Tilset]\r\nModelIndex=55\r\n[HeaderSettings]\r\ncHEX.headerDescription=HEX!\r\n"
             "a_autoRefresh_FiscalTab=0\r\n");
    TAppSettings app = make();
    app.set_DefaultSettings();
    ASSERT_EQ(app.load_Settings(), 0);
    EXPECT_EQ(app.settings.ScryptLog.cHEX.headerDescription, "HEX!");
    EXPECT_EQ(app.settings.Tracking_Mode.Path, TAppSettings::tilsetDataFolder() + "Log");
    EXPECT_TRUE(app.settings.Tallion.a_autoRefresh_FiscalTab);
    app.settings.ScryptLog.cType.fromDeviceValue = "changed";
    app.settings.Tallion.autoRefresh_FiscalTab = false;
    ASSERT_EQ(app.save_Settings(), 0);
    const TIniFile ini(iniPath());
    EXPECT_EQ(ini.ReadString("HeaderSettings", "cHEX.headerDescription", ""), "hex ");
    EXPECT_EQ(ini.ReadString("HeaderSettings", "cType.fromDeviceValue", ""), "Answer ");
    EXPECT_EQ(ini.ReadString("Tilset", "autoRefresh_FiscalTab", ""), "1");
}

TEST_F(AppSettings, DamagedFileGivesDefaultsForWhatCannotBeUsedAndKeepsTheRest)
{
    QByteArray junk = "[Tilset]\r\nComPort=5\r\nNoEqualsSign\r\nBaudRate=fast\r\n";
    for (int i = 0; i < 512; ++i)
        junk += char((i * 37 + 11) & 0xFF);
    junk += "\r\n[Tilset]\r\nIPAddress=192.0.2.7\r\n";
    writeIni(junk);
    TAppSettings app = make();
    app.set_DefaultSettings();
    ASSERT_EQ(app.load_Settings(), 0);
    EXPECT_EQ(app.settings.RS232.ComPort, 5);
    EXPECT_EQ(app.settings.RS232.BaudRate, 115200);
    EXPECT_EQ(app.settings.TCP.Address, "192.0.2.7");
    EXPECT_EQ(app.settings.GlobalIndex, 55);
}

TEST_F(AppSettings, FolderThatCannotBeCreatedAlertsAndTheProgramGoesOnWithDefaults)
{
    // A file where a folder should be: no user, root included, can create it.
    const QString denied = "The program can't create the setting folder - access is denied.";
    struct Case {
        const char* blocked;
        bool settingsAlert, trackingAlerts, fileCreated;
    };
    const Case cases[] = {
        {"", true, true, false}, // the program's data folder
        {"Settings", true, false, false}, // the settings folder inside it
        {"Log", false, true, true}, // the default tracking folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        KnownFoldersInTemp root;
        alerts.clear();
        codes.clear();
        QStringList expected;
        if (c.settingsAlert)
            expected << denied;
        if (c.trackingAlerts)
            expected << denied << TAppSettings::tilsetDataFolder() + "Log";
        const QString blocker = TAppSettings::tilsetDataFolder() + c.blocked;
        QDir().mkpath(QFileInfo(QDir::cleanPath(blocker)).path());
        QFile f(QDir::cleanPath(blocker));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();

        TAppSettings app = make();
        EXPECT_EQ(app.set_DefaultSettings(), 0);
        EXPECT_EQ(alerts.join(" | "), expected.join(" | "));
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes.last(), -43011);

        EXPECT_EQ(app.startUp(), c.fileCreated ? 0 : -33047);
        EXPECT_EQ(QFileInfo::exists(iniPath()), c.fileCreated);
        EXPECT_EQ(app.settings.TCP.port, 4999);
        EXPECT_EQ(app.settings.GlobalIndex, 55);
        EXPECT_EQ(app.settings.RS232.BaudRate, 115200);
        EXPECT_EQ(app.save_Settings(), c.fileCreated ? 0 : -33047);
        EXPECT_TRUE(QFileInfo(QDir::cleanPath(blocker)).isFile()); // nothing of the user's was replaced
    }
}
