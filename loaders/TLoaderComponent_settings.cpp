// The loaders' settings file: sections "DeviceDepended" and "Program". Loading it
// reconfigures the core (packet format, code page, error style, link and its
// address); each key is applied as soon as it is read.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "loaders/TLoaderComponent.h"
#include "support/TComPortsUsage.h"
#include "support/TFDMisc.h"
#include "support/TIniFile.h"

#include <QDir>
#include <stdexcept>

namespace {

const QString kDevice = QStringLiteral("DeviceDepended");
const QString kProgram = QStringLiteral("Program");
// Older files keep one upload command for both loaders; it is read when the
// loader's own key is missing, and never written.
const QString kSharedUploadKey = QStringLiteral("UploadCommand");
const QString kTab = QStringLiteral("\t");
const QString kTabName = QStringLiteral("[TAB]");

QString delimiterFrom(const QString& text)
{
    return text.isEmpty() || text == kTabName ? kTab : text;
}

QString delimiterText(const QString& delimiter)
{
    return delimiter == kTab ? kTabName : delimiter;
}

// A value that does not fit its target fails the load, as a range error would.
qint64 readRanged(const TIniFile& ini, const QString& section, const QString& key, qint64 def, qint64 low, qint64 high)
{
    const qint64 v = ini.ReadInt64(section, key, def);
    if (v < low || v > high)
        throw std::range_error("value out of range");
    return v;
}

} // namespace

QString TLoaderComponent::settingsFolderPrepared()
{
    fSettings.Folder = TFDMisc::checkForPathDelimiter(fSettings.Folder);
    const QString folder = resolveFolder(fSettings.Folder);
    return QDir().mkpath(folder) ? folder : QString();
}

int TLoaderComponent::with_SettingsFile(const std::function<int(TIniFile&)>& use)
{
    if (!coreIsComplete())
        return rc::ResourceMissing;
    if (settingsFolderPrepared().isEmpty() || settingsFile().isEmpty())
        return rc::GeneralError;
    try {
        TIniFile ini(settingsFile());
        return use(ini);
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

int TLoaderComponent::settings_Load_FromFile()
{
    return with_SettingsFile([this](TIniFile& ini) {
        read_Keys(ini);
        return loader::kOk;
    });
}

int TLoaderComponent::settings_Save_ToFile()
{
    return with_SettingsFile([this](TIniFile& ini) {
        write_Keys(ini);
        return ini.UpdateFile() ? loader::kOk : rc::GeneralError;
    });
}

int TLoaderComponent::init_FiscalDevice()
{
    if (!coreIsComplete())
        return rc::ResourceMissing;
    try {
        const int loaded = settings_Load_FromFile();
        if (loaded != loader::kOk)
            return loaded;
        for (TSniffer* sniffer : {&fFiscalDevice->RS232().Sniffer(), &fFiscalDevice->TCPIP().Sniffer()}) {
            sniffer->set_Active(false);
            sniffer->set_calc_Header_ToDevice(false);
            sniffer->set_calc_Header_FromDevice(false);
            sniffer->set_saveToFile_isOn(false);
        }
        return loader::kOk;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

void TLoaderComponent::read_Keys(TIniFile& ini)
{
    TFiscalDevice& core = *fFiscalDevice;
    fProtocolType = ini.ReadInteger(kDevice, QStringLiteral("ProtocolType"), 1);
    core.dd().LowLevel().set_ProtocolType(fProtocolType == 1 ? protocol_Type1 : protocol_Type2);
    core.dd().set_CodePage(uint32_t(readRanged(ini, kDevice, QStringLiteral("CodePage"), 1251, 0, 0xFFFFFFFFLL)));
    fDelimiters.Send = delimiterFrom(ini.ReadString(kDevice, QStringLiteral("SendDelimiter"), QStringLiteral(",")));
    fDelimiters.Recieve = delimiterFrom(ini.ReadString(kDevice, QStringLiteral("RecieveDelimiter"), kTab));
    const QString style = ini.ReadString(kDevice, QStringLiteral("ErrorStyle"), QStringLiteral("errorCode"));
    core.set_ErrorStyle(style.compare(QLatin1String("pfStyle"), Qt::CaseInsensitive) == 0 ? pfStyle : errorCode);
    const qint64 shared = readRanged(ini, kDevice, kSharedUploadKey, fKind.uploadCommand, 0, 0xFFFF);
    fUploadCommand = int(readRanged(ini, kDevice, QLatin1String(fKind.uploadKey), shared, 0, 0xFFFF));
    fDownloadCommand = int(readRanged(ini, kDevice, QStringLiteral("DownloadCommand"), 121, 0, 0xFFFF));

    fCommunicationType = ini.ReadString(kProgram, QStringLiteral("CommunicationType"), QStringLiteral("RS232"));
    const bool tcp = fCommunicationType.compare(QLatin1String("TCPIP"), Qt::CaseInsensitive) == 0;
    core.set_CommunicationType(tcp ? ct_TCPIP : ct_RS232);
    core.RS232().set_port(TComPortsUsage::calculate_FromText(
        ini.ReadString(kProgram, QStringLiteral("COMPort"), QStringLiteral("COM 1"))));
    core.RS232().set_baudRate(ini.ReadInteger(kProgram, QStringLiteral("BaudRate"), 115200));
    core.TCPIP().set_port(uint16_t(readRanged(ini, kProgram, QStringLiteral("Port"), 3999, 0, 0xFFFF)));
    core.TCPIP().set_Address(ini.ReadString(kProgram, QStringLiteral("IPAddress"), QStringLiteral("192.168.0.1")));
    fFolders.LoadFrom = ini.ReadString(kProgram, QStringLiteral("defaultLoadFolder"), QLatin1String(fKind.loadFolder));
    fFolders.SaveTo = ini.ReadString(kProgram, QStringLiteral("defaultSaveFolder"), QLatin1String(fKind.saveFolder));
    fEventsSettings.ActiveSniffer = ini.ReadBool(kProgram, QStringLiteral("EventsSettings.ActiveSniffer"), true);
    fEventsSettings.ActivePorgress = ini.ReadBool(kProgram, QStringLiteral("EventsSettings.ActivePorgress"), true);
    fEventsSettings.ActiveProcessMessages =
        ini.ReadBool(kProgram, QStringLiteral("EventsSettings.ActiveProcessMessages"), true);
    fEventsSettings.PorgressStep = ini.ReadInteger(kProgram, QStringLiteral("EventsSettings.PorgressStep"), 100);
    if (!fKind.placementKeys)
        return;
    TFL_ProgramSettings& other = fSettings.Other();
    other.DefaultMonitor = ini.ReadInteger(kProgram, QStringLiteral("Default.monitor"), 0);
    other.Top = ini.ReadInteger(kProgram, QStringLiteral("MainForm.Top"), 0);
    other.Left = ini.ReadInteger(kProgram, QStringLiteral("MainForm.Left"), 0);
}

void TLoaderComponent::write_Keys(TIniFile& ini)
{
    TFiscalDevice& core = *fFiscalDevice;
    fProtocolType = core.dd().LowLevel().ProtocolType() == protocol_Type2 ? 2 : 1;
    ini.WriteInteger(kDevice, QStringLiteral("ProtocolType"), fProtocolType);
    ini.WriteInteger(kDevice, QStringLiteral("CodePage"), core.dd().CodePage());
    ini.WriteInteger(kDevice, QLatin1String(fKind.uploadKey), fUploadCommand);
    ini.WriteInteger(kDevice, QStringLiteral("DownloadCommand"), fDownloadCommand);
    ini.WriteString(kDevice, QStringLiteral("SendDelimiter"), delimiterText(fDelimiters.Send));
    ini.WriteString(kDevice, QStringLiteral("RecieveDelimiter"), delimiterText(fDelimiters.Recieve));
    ini.WriteString(kDevice, QStringLiteral("ErrorStyle"),
                    core.ErrorStyle() == pfStyle ? QStringLiteral("pfStyle") : QStringLiteral("errorCode"));

    ini.WriteString(kProgram, QStringLiteral("CommunicationType"),
                    core.CommunicationType() == ct_TCPIP ? QStringLiteral("TCPIP") : QStringLiteral("RS232"));
    ini.WriteString(kProgram, QStringLiteral("COMPort"), QStringLiteral("COM %1").arg(core.RS232().port()));
    ini.WriteInteger(kProgram, QStringLiteral("BaudRate"), core.RS232().baudRate());
    ini.WriteInteger(kProgram, QStringLiteral("Port"), core.TCPIP().port());
    ini.WriteString(kProgram, QStringLiteral("IPAddress"), core.TCPIP().Address());
    ini.WriteString(kProgram, QStringLiteral("defaultLoadFolder"), fFolders.LoadFrom);
    ini.WriteString(kProgram, QStringLiteral("defaultSaveFolder"), fFolders.SaveTo);
    ini.WriteBool(kProgram, QStringLiteral("EventsSettings.ActiveSniffer"), fEventsSettings.ActiveSniffer);
    ini.WriteBool(kProgram, QStringLiteral("EventsSettings.ActivePorgress"), fEventsSettings.ActivePorgress);
    ini.WriteBool(kProgram, QStringLiteral("EventsSettings.ActiveProcessMessages"),
                  fEventsSettings.ActiveProcessMessages);
    ini.WriteInteger(kProgram, QStringLiteral("EventsSettings.PorgressStep"), fEventsSettings.PorgressStep);
    if (!fKind.placementKeys)
        return;
    const TFL_ProgramSettings& other = fSettings.Other();
    ini.WriteInteger(kProgram, QStringLiteral("Default.monitor"), other.DefaultMonitor);
    ini.WriteInteger(kProgram, QStringLiteral("MainForm.Top"), other.Top);
    ini.WriteInteger(kProgram, QStringLiteral("MainForm.Left"), other.Left);
}
