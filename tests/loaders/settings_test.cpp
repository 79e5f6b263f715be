// The loaders' settings file: defaults, the rules of each key, where the file
// lives, and the round trip of every key through both loaders.
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "loaders/TLoaderFirmware.h"
#include "loaders/TLoaderLogo.h"
#include "support/TIniFile.h"
#include "tests/core/CoreRig.h"

#include <QDir>
#include <QFile>

namespace {

// Checks how settings_Load_FromFile and settings_Save_ToFile carry values between an INI file, a
// loader's own properties and the core device. Both loaders hang on one core, so a load through
// either sets the link, protocol, code page and error style for both. They also share one file,
// which is why their upload commands need separate keys. Tests either write single keys and load
// them, or save and then read the file or a second loader. The loaders are destroyed before the
// CoreRig base, so the core outlives them.
struct SettingsRig : CoreRig {
    TLoaderFirmware firmware;
    TLoaderLogo logo;
    SettingsRig()
    {
        firmware.set_FiscalDevice(&core);
        logo.set_FiscalDevice(&core);
    }
    static QString file() { return TLoaderComponent::dataFolder() + "/Settings/settings.ini"; }
    // Successive calls add keys to the same file, which the tests with two keys depend on. The
    // ASSERT leaves only this function, so after a failed write the calling test still runs on.
    void write(const QString& section, const QString& key, const QString& value)
    {
        // The folder may not exist yet, since no save has to come before this.
        QDir().mkpath(QFileInfo(file()).absolutePath());
        TIniFile ini(file());
        ini.WriteString(section, key, value);
        ASSERT_TRUE(ini.UpdateFile());
    }
};

TEST(LoaderSettings, MissingFileLoadsEveryDefault)
{
    SettingsRig rig;
    // Error style and link are first moved off their defaults, so the checks below can tell a load
    // that writes the defaults from one that leaves the core alone.
    rig.core.set_ErrorStyle(pfStyle);
    rig.core.set_CommunicationType(ct_TCPIP);
    for (TLoaderComponent* loader : std::initializer_list<TLoaderComponent*>{&rig.firmware, &rig.logo}) {
        // A missing file is no error: the load returns 0 and applies the defaults.
        ASSERT_EQ(loader->settings_Load_FromFile(), 0);
        EXPECT_EQ(rig.core.dd().LowLevel().ProtocolType(), protocol_Type1);
        EXPECT_EQ(loader->protocolType(), 1);
        EXPECT_EQ(rig.core.dd().CodePage(), 1251u);
        EXPECT_EQ(loader->Delimiter().Send, ",");
        EXPECT_EQ(loader->Delimiter().Recieve, "\t");
        EXPECT_EQ(rig.core.ErrorStyle(), errorCode);
        EXPECT_EQ(loader->cmd_Download(), 121);
        EXPECT_EQ(rig.core.CommunicationType(), ct_RS232);
        EXPECT_EQ(loader->communicationType(), "RS232");
        EXPECT_EQ(rig.core.RS232().port(), 1);
        EXPECT_EQ(rig.core.RS232().baudRate(), 115200);
        EXPECT_EQ(rig.core.TCPIP().port(), 3999);
        EXPECT_EQ(rig.core.TCPIP().Address(), "192.168.0.1");
        EXPECT_TRUE(loader->Events().ActiveSniffer);
        EXPECT_TRUE(loader->Events().ActivePorgress);
        EXPECT_TRUE(loader->Events().ActiveProcessMessages);
        EXPECT_EQ(loader->Events().PorgressStep, 100);
    }
    EXPECT_EQ(rig.firmware.cmd_Upload(), 201);
    EXPECT_EQ(rig.logo.cmd_Upload(), 202);
    EXPECT_EQ(rig.firmware.Folders().LoadFrom, ".\\NewFirmware");
    EXPECT_EQ(rig.firmware.Folders().SaveTo, ".\\DeviceFirmware");
    EXPECT_EQ(rig.logo.Folders().LoadFrom, ".\\NewLogo");
    EXPECT_EQ(rig.logo.Folders().SaveTo, ".\\DeviceLogo");
}

// What a loader holds before any load is not what a load without a file gives it: the send
// delimiter is a TAB here but a comma there, the protocol 2 against 1, and the sniffer and
// progress events are off instead of on.
TEST(LoaderSettings, FreshObjectsHoldTheClassDefaults)
{
    TLoaderFirmware firmware;
    EXPECT_FALSE(firmware.Events().ActiveSniffer);
    EXPECT_FALSE(firmware.Events().ActivePorgress);
    EXPECT_TRUE(firmware.Events().ActiveProcessMessages);
    EXPECT_EQ(firmware.Events().PorgressStep, 100);
    EXPECT_EQ(firmware.Delimiter().Send, "\t");
    EXPECT_EQ(firmware.Settings().Folder, ".\\Settings");
    EXPECT_EQ(firmware.Settings().FileName, "settings.ini");
    EXPECT_EQ(firmware.protocolType(), 2);
    EXPECT_EQ(firmware.Settings().GetOwner(), &firmware);
    // 70000 is above 65535, the largest 16-bit number; the setter reports false and the old
    // command stays.
    EXPECT_FALSE(firmware.set_cmd_Upload(70000));
    EXPECT_EQ(firmware.cmd_Upload(), 201);
}

struct KeyCase {
    const char* section;
    const char* key;
    const char* value;
    // Runs after the load and looks at the loader or the core, whichever holds the value of this
    // key.
    std::function<void(SettingsRig&)> check;
};

TEST(LoaderSettings, KeyRules)
{
    // An empty SendDelimiter means TAB, unlike a missing one, which gives a comma. Names match
    // without regard to case, and unknown ones fall back, so "other" gives errorCode and "USB"
    // gives RS232. A port is read with or without COM and a space, and an empty one becomes -1.
    // For switches a number other than zero, such as 5, counts as on.
    const KeyCase cases[] = {
        {"DeviceDepended", "SendDelimiter", "", [](SettingsRig& r) { EXPECT_EQ(r.firmware.Delimiter().Send, "\t"); }},
        {"DeviceDepended", "SendDelimiter", "[TAB]",
         [](SettingsRig& r) { EXPECT_EQ(r.firmware.Delimiter().Send, "\t"); }},
        {"DeviceDepended", "SendDelimiter", ";", [](SettingsRig& r) { EXPECT_EQ(r.firmware.Delimiter().Send, ";"); }},
        {"DeviceDepended", "RecieveDelimiter", "[TAB]",
         [](SettingsRig& r) { EXPECT_EQ(r.firmware.Delimiter().Recieve, "\t"); }},
        {"DeviceDepended", "ErrorStyle", "PFSTYLE", [](SettingsRig& r) { EXPECT_EQ(r.core.ErrorStyle(), pfStyle); }},
        {"DeviceDepended", "ErrorStyle", "other", [](SettingsRig& r) { EXPECT_EQ(r.core.ErrorStyle(), errorCode); }},
        {"DeviceDepended", "ProtocolType", "7",
         [](SettingsRig& r) { EXPECT_EQ(r.core.dd().LowLevel().ProtocolType(), protocol_Type2); }},
        {"Program", "COMPort", "COM7", [](SettingsRig& r) { EXPECT_EQ(r.core.RS232().port(), 7); }},
        {"Program", "COMPort", "COM 7", [](SettingsRig& r) { EXPECT_EQ(r.core.RS232().port(), 7); }},
        {"Program", "COMPort", "7", [](SettingsRig& r) { EXPECT_EQ(r.core.RS232().port(), 7); }},
        {"Program", "COMPort", "", [](SettingsRig& r) { EXPECT_EQ(r.core.RS232().port(), -1); }},
        {"Program", "CommunicationType", "tcpip",
         [](SettingsRig& r) { EXPECT_EQ(r.core.CommunicationType(), ct_TCPIP); }},
        {"Program", "CommunicationType", "USB",
         [](SettingsRig& r) { EXPECT_EQ(r.core.CommunicationType(), ct_RS232); }},
        {"Program", "EventsSettings.ActiveSniffer", "5",
         [](SettingsRig& r) { EXPECT_TRUE(r.firmware.Events().ActiveSniffer); }},
        {"Program", "EventsSettings.ActivePorgress", "0",
         [](SettingsRig& r) { EXPECT_FALSE(r.firmware.Events().ActivePorgress); }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // A new rig for each case, so that no key or property set by one case reaches the next.
        SettingsRig rig;
        rig.write(c.section, c.key, c.value);
        ASSERT_EQ(rig.firmware.settings_Load_FromFile(), 0);
        c.check(rig);
    }
}

TEST(LoaderSettings, ProtocolTypeSevenIsSavedAsTwoAndTabAsItsName)
{
    SettingsRig rig;
    rig.write("DeviceDepended", "ProtocolType", "7");
    ASSERT_EQ(rig.firmware.settings_Load_FromFile(), 0);
    // The loader keeps the 7 as read while the core already runs protocol_Type2. Saving writes the
    // core's protocol and brings the loader's number into line, so 7 becomes 2 in both the file
    // and the property.
    EXPECT_EQ(rig.firmware.protocolType(), 7);
    rig.firmware.Delimiter().Send = "\t";
    ASSERT_EQ(rig.firmware.settings_Save_ToFile(), 0);
    EXPECT_EQ(rig.firmware.protocolType(), 2);
    TIniFile ini(SettingsRig::file());
    EXPECT_EQ(ini.ReadString("DeviceDepended", "ProtocolType", ""), "2");
    EXPECT_EQ(ini.ReadString("DeviceDepended", "SendDelimiter", ""), "[TAB]");
    // Never set in this test: the TAB is the default the load filled in, and it too is saved by
    // name, as a bare TAB would be hard to see in the file.
    EXPECT_EQ(ini.ReadString("DeviceDepended", "RecieveDelimiter", ""), "[TAB]");
}

// A load is not all or nothing. Keys are applied as they are read, and the first value that does
// not fit ends it with -1, so a caller must expect a core that is partly changed.
TEST(LoaderSettings, ValueThatDoesNotFitFailsAndKeepsEarlierKeys)
{
    SettingsRig rig;
    rig.write("DeviceDepended", "ProtocolType", "2");
    rig.write("DeviceDepended", "CodePage", "-5");
    EXPECT_EQ(rig.firmware.settings_Load_FromFile(), -1);
    EXPECT_EQ(rig.core.dd().LowLevel().ProtocolType(), protocol_Type2);

    SettingsRig other;
    other.write("Program", "BaudRate", "9600");
    // Above 65535, the highest TCP port; the baud rate read before it stays in force.
    other.write("Program", "Port", "70000");
    EXPECT_EQ(other.firmware.settings_Load_FromFile(), -1);
    EXPECT_EQ(other.core.RS232().baudRate(), 9600);
}

TEST(LoaderSettings, EveryKeyMakesTheRoundTrip)
{
    SettingsRig a;
    // Where the missing-file test names a default, the value here differs from it, so a key lost
    // on the way would come back as its default and fail the check.
    a.core.dd().LowLevel().set_ProtocolType(protocol_Type2);
    a.core.dd().set_CodePage(1250);
    a.core.set_ErrorStyle(pfStyle);
    a.core.set_CommunicationType(ct_TCPIP);
    a.core.RS232().set_port(12);
    a.core.RS232().set_baudRate(19200);
    a.core.TCPIP().set_port(4999);
    a.core.TCPIP().set_Address("10.0.0.7");
    a.firmware.set_cmd_Upload(301);
    a.firmware.set_cmd_Download(131);
    a.firmware.Delimiter().Send = ";";
    a.firmware.Delimiter().Recieve = "|";
    a.firmware.Folders().LoadFrom = "In";
    a.firmware.Folders().SaveTo = "Out";
    a.firmware.Events().ActiveSniffer = false;
    a.firmware.Events().ActivePorgress = false;
    a.firmware.Events().ActiveProcessMessages = false;
    a.firmware.Events().PorgressStep = 7;
    a.firmware.Settings().Other().DefaultMonitor = 2;
    a.firmware.Settings().Other().Top = 40;
    a.firmware.Settings().Other().Left = 50;
    ASSERT_EQ(a.firmware.settings_Save_ToFile(), 0);

    // A fresh core and loader read it back.
    TFiscalDevice core;
    // The new core borrows the rig's error container and Misc; without a container the load would
    // end with -16. The rig was made first, so both outlive this core.
    core.set_errContainer(&a.err);
    core.set_Misc(&a.misc);
    TLoaderFirmware b;
    b.set_FiscalDevice(&core);
    ASSERT_EQ(b.settings_Load_FromFile(), 0);
    EXPECT_EQ(core.dd().LowLevel().ProtocolType(), protocol_Type2);
    EXPECT_EQ(b.protocolType(), 2);
    EXPECT_EQ(core.dd().CodePage(), 1250u);
    EXPECT_EQ(core.ErrorStyle(), pfStyle);
    EXPECT_EQ(core.CommunicationType(), ct_TCPIP);
    EXPECT_EQ(b.communicationType(), "TCPIP");
    EXPECT_EQ(core.RS232().port(), 12);
    EXPECT_EQ(core.RS232().baudRate(), 19200);
    EXPECT_EQ(core.TCPIP().port(), 4999);
    EXPECT_EQ(core.TCPIP().Address(), "10.0.0.7");
    EXPECT_EQ(b.cmd_Upload(), 301);
    EXPECT_EQ(b.cmd_Download(), 131);
    EXPECT_EQ(b.Delimiter().Send, ";");
    EXPECT_EQ(b.Delimiter().Recieve, "|");
    EXPECT_EQ(b.Folders().LoadFrom, "In");
    EXPECT_EQ(b.Folders().SaveTo, "Out");
    EXPECT_FALSE(b.Events().ActiveSniffer);
    EXPECT_FALSE(b.Events().ActivePorgress);
    EXPECT_FALSE(b.Events().ActiveProcessMessages);
    EXPECT_EQ(b.Events().PorgressStep, 7);
    EXPECT_EQ(b.Settings().Other().DefaultMonitor, 2);
    EXPECT_EQ(b.Settings().Other().Top, 40);
    EXPECT_EQ(b.Settings().Other().Left, 50);
    // Lets go of the core while both objects still exist.
    b.set_FiscalDevice(nullptr);
}

TEST(LoaderSettings, LogoLoaderKeepsNoPlacementKeys)
{
    SettingsRig rig;
    ASSERT_EQ(rig.logo.settings_Save_ToFile(), 0);
    TIniFile ini(SettingsRig::file());
    EXPECT_FALSE(ini.ValueExists("Program", "MainForm.Top"));
    // Shows that the save did write the Program section, so the missing MainForm.Top above is not
    // just the sign of an empty file.
    EXPECT_TRUE(ini.ValueExists("Program", "EventsSettings.PorgressStep"));
}

// Each loader keeps its upload command under a key of its own; the shared key of
// older files is read only where the loader's own key is missing.
TEST(LoaderSettings, LoadersNoLongerOverwriteEachOthersUploadCommand)
{
    SettingsRig rig;
    ASSERT_EQ(rig.firmware.settings_Save_ToFile(), 0);
    // The file now holds the firmware's 201 but no command for the logo, so the logo must arrive
    // at its own default, 202.
    ASSERT_EQ(rig.logo.settings_Load_FromFile(), 0);
    EXPECT_EQ(rig.logo.cmd_Upload(), 202);
    rig.logo.set_cmd_Upload(402);
    ASSERT_EQ(rig.logo.settings_Save_ToFile(), 0);
    ASSERT_EQ(rig.firmware.settings_Load_FromFile(), 0);
    EXPECT_EQ(rig.firmware.cmd_Upload(), 201);
    ASSERT_EQ(rig.logo.settings_Load_FromFile(), 0);
    EXPECT_EQ(rig.logo.cmd_Upload(), 402);
    TIniFile ini(SettingsRig::file());
    // A saved shared key would act as the fallback for the other loader and hand it the wrong
    // command.
    EXPECT_FALSE(ini.ValueExists("DeviceDepended", "UploadCommand"));
}

TEST(LoaderSettings, SharedKeyOfOlderFilesIsTheFallback)
{
    SettingsRig rig;
    rig.write("DeviceDepended", "UploadCommand", "250");
    rig.write("DeviceDepended", "LogoUploadCommand", "260");
    // The file has no key of the firmware's own, so it takes the shared 250; the logo finds its
    // own key and ignores the shared one.
    ASSERT_EQ(rig.firmware.settings_Load_FromFile(), 0);
    ASSERT_EQ(rig.logo.settings_Load_FromFile(), 0);
    EXPECT_EQ(rig.firmware.cmd_Upload(), 250);
    EXPECT_EQ(rig.logo.cmd_Upload(), 260);
}

// The default folder ".\Settings" lies in the program's data folder, whatever the
// working directory is.
TEST(LoaderSettings, FileLivesInTheDataFolderNotTheWorkingDirectory)
{
    SettingsRig rig;
    TestFolders cwd;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    // Kept in a variable and asserted only after the working directory is restored, since a
    // failing ASSERT would leave the test and the process in the temporary folder.
    const int saved = rig.firmware.settings_Save_ToFile();
    QDir::setCurrent(before);
    ASSERT_EQ(saved, 0);
    EXPECT_TRUE(QFile::exists(SettingsRig::file()));
    // Neither a file nor an empty Settings folder may appear in the working directory.
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(SettingsRig::file().startsWith(KnownFolders::commonAppData()));
}

TEST(LoaderSettings, FileNameWithAPathIsRefused)
{
    SettingsRig rig;
    // Both kinds of slash are tried, so the backslash has to be refused even where the system does
    // not treat it as a separator.
    for (const char* name : {"../outside.ini", "..\\outside.ini", "..", ""}) {
        rig.firmware.Settings().FileName = name;
        EXPECT_EQ(rig.firmware.settings_Save_ToFile(), -1) << name;
        EXPECT_EQ(rig.firmware.settings_Load_FromFile(), -1) << name;
    }
    // One level above the Settings folder, which is where "../outside.ini" would have landed.
    EXPECT_FALSE(QFile::exists(TLoaderComponent::dataFolder() + "/outside.ini"));
}

// Two ways to lack a part give the same code: a loader without a device, and a device whose error
// container was taken away.
TEST(LoaderSettings, MissingCorePartsGiveMinus16)
{
    TLoaderFirmware loader;
    EXPECT_EQ(loader.settings_Load_FromFile(), -16);
    EXPECT_EQ(loader.settings_Save_ToFile(), -16);
    EXPECT_EQ(loader.init_FiscalDevice(), -16);
    SettingsRig rig;
    rig.core.set_errContainer(nullptr);
    EXPECT_EQ(rig.logo.settings_Load_FromFile(), -16);
    // Put back so that the rig is whole again when it is torn down.
    rig.core.set_errContainer(&rig.err);
}

// Both links are covered, whichever is selected. The recorders are switched on first, as otherwise
// the checks would pass even if init_FiscalDevice did nothing.
TEST(LoaderSettings, InitFiscalDeviceQuietsBothTrafficRecorders)
{
    SettingsRig rig;
    for (TSniffer* s : {&rig.core.RS232().Sniffer(), &rig.core.TCPIP().Sniffer()}) {
        s->set_Active(true);
        s->set_calc_Header_ToDevice(true);
        s->set_calc_Header_FromDevice(true);
    }
    ASSERT_EQ(rig.firmware.init_FiscalDevice(), 0);
    for (TSniffer* s : {&rig.core.RS232().Sniffer(), &rig.core.TCPIP().Sniffer()}) {
        EXPECT_FALSE(s->Active());
        EXPECT_FALSE(s->calc_Header_ToDevice());
        EXPECT_FALSE(s->calc_Header_FromDevice());
        EXPECT_FALSE(s->saveToFile_isOn());
    }
}

// The core dies with the inner block while this loader lives on. The loader must drop its pointer
// and then answer -16, just like one that never had a device.
TEST(LoaderSettings, CoreFreedFirstIsForgotten)
{
    TLoaderLogo logo;
    {
        SettingsRig rig;
        logo.set_FiscalDevice(&rig.core);
    }
    EXPECT_EQ(logo.FiscalDevice(), nullptr);
    EXPECT_EQ(logo.settings_Load_FromFile(), -16);
}

} // namespace
