#include "support/TFD_Sniffer.h"

#include "support/MessageBoxes.h"
#include "support/MiscExceptions.h"
#include "support/ResultCodes.h"
#include "support/TCodePageLines.h"
#include "support/TErrContainer.h"
#include "support/TFormatSettings.h"
#include "support/TIniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QString kSection = QStringLiteral("FileSniffer");
constexpr quint32 kSystemCodePage = 0; // the system's default 8-bit code page

void showPlainMessage(const QString& text)
{
    TMessageBoxRequest request;
    request.text = text;
    request.platformInformation = true;
    MessageBoxes::show(request);
}

// Settings files written on Windows give folders with "\"; here the delimiter is "/".
QString folderFromIni(const QString& value)
{
    return QString(value).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The row list lives for one call only, so every call reads the file again.
struct TRowListScope {
    std::optional<QStringList>& list;
    explicit TRowListScope(std::optional<QStringList>& l) : list(l)
    {
        if (!list)
            list.emplace();
    }
    ~TRowListScope() { list.reset(); }
};

} // namespace

TFD_Sniffer::TFD_Sniffer()
{
    Init();
}

void TFD_Sniffer::Init()
{
    fActive = false;
    fTempFile.clear();
    fSettings = {QString(), QStringLiteral("SnifferSettings"), TSnifferFileFormats::snif_INI};
    fDataFile = {QString(), QStringLiteral("Data"), TSnifferFileFormats::snif_TXT};
    fRowsDescription = TRowsDescription{};
    fRowsDescription.Limitation.Active = true;
    fRowsDescription.ExternalInfo.Active = true;
}

bool TFD_Sniffer::check_Components()
{
    if (!fErrors) {
        showPlainMessage(QStringLiteral("Please assign an \"Error container\" component to the \"FD Sniffer\"!"));
        return false;
    }
    if (!fMisc) {
        fErrors->set_LastErrorCode(rc::MiscNotAssigned);
        showPlainMessage(fErrors->LastErrorMessage());
        return false;
    }
    return true;
}

bool TFD_Sniffer::prepare_SettingsFolder()
{
    fSettings.Folder = TFDMisc::checkForPathDelimiter(fSettings.Folder);
    return QDir(fSettings.Folder).exists() || QDir().mkpath(fSettings.Folder);
}

QString TFD_Sniffer::settingsPath() const
{
    return fSettings.Folder + fSettings.FileName;
}

int TFD_Sniffer::Load_Settings()
{
    if (!check_Components())
        return rc::GeneralError;
    if (!prepare_SettingsFolder())
        return E_ACCESSDENIED;
    const TIniFile ini(settingsPath());
    fDataFile.Folder =
        folderFromIni(ini.ReadString(kSection, QStringLiteral("DataFile.Folder"), QStringLiteral("./LogData/")));
    fDataFile.FileName = ini.ReadString(kSection, QStringLiteral("DataFile.FileName"), QStringLiteral("LogFile"));
    const QString format = ini.ReadString(kSection, QStringLiteral("DataFile.FileFormat"), QStringLiteral("TXT"));
    fDataFile.FileFormat = format.compare(QLatin1String("CSV"), Qt::CaseInsensitive) == 0
        ? TSnifferFileFormats::snif_CSV
        : TSnifferFileFormats::snif_TXT;
    TFileLimits& limits = fRowsDescription.Limitation;
    limits.Active = ini.ReadBool(kSection, QStringLiteral("RowsDescription.Limitation.Active"), true);
    limits.Count = ini.ReadInteger(kSection, QStringLiteral("RowsDescription.Limitation.Count"), 5000);
    TExternalLogInfo& info = fRowsDescription.ExternalInfo;
    const QString prefix = QStringLiteral("fRowsDescription.ExternalInfo.");
    info.Active = ini.ReadBool(kSection, prefix + QStringLiteral("Active"), true);
    info.AddDate = ini.ReadBool(kSection, prefix + QStringLiteral("AddDate"), true);
    info.AddTime = ini.ReadBool(kSection, prefix + QStringLiteral("AddTime"), true);
    info.UseBrackets = ini.ReadBool(kSection, prefix + QStringLiteral("UseBrackets"), true);
    info.Delimiter = ini.ReadString(kSection, prefix + QStringLiteral("Delimiter"), QStringLiteral(" : "));
    info.Marker_To = ini.ReadString(kSection, prefix + QStringLiteral("Marker_To"), QStringLiteral(" -> "));
    info.Marker_From = ini.ReadString(kSection, prefix + QStringLiteral("Marker_From"), QStringLiteral(" <- "));
    return 0;
}

int TFD_Sniffer::Save_Settings()
{
    if (!check_Components())
        return rc::GeneralError;
    if (!prepare_SettingsFolder())
        return E_ACCESSDENIED;
    TIniFile ini(settingsPath());
    ini.WriteString(kSection, QStringLiteral("DataFile.Folder"), fDataFile.Folder);
    ini.WriteString(kSection, QStringLiteral("DataFile.FileName"), fDataFile.FileName);
    ini.WriteString(kSection, QStringLiteral("DataFile.FileFormat"),
                    fDataFile.FileFormat == TSnifferFileFormats::snif_CSV ? QStringLiteral("CSV")
                                                                          : QStringLiteral("TXT"));
    const TFileLimits& limits = fRowsDescription.Limitation;
    ini.WriteBool(kSection, QStringLiteral("RowsDescription.Limitation.Active"), limits.Active);
    ini.WriteInteger(kSection, QStringLiteral("RowsDescription.Limitation.Count"), limits.Count);
    const TExternalLogInfo& info = fRowsDescription.ExternalInfo;
    const QString prefix = QStringLiteral("fRowsDescription.ExternalInfo.");
    ini.WriteBool(kSection, prefix + QStringLiteral("Active"), info.Active);
    ini.WriteBool(kSection, prefix + QStringLiteral("AddDate"), info.AddDate);
    ini.WriteBool(kSection, prefix + QStringLiteral("AddTime"), info.AddTime);
    ini.WriteBool(kSection, prefix + QStringLiteral("UseBrackets"), info.UseBrackets);
    ini.WriteString(kSection, prefix + QStringLiteral("Delimiter"), info.Delimiter);
    ini.WriteString(kSection, prefix + QStringLiteral("Marker_To"), info.Marker_To);
    ini.WriteString(kSection, prefix + QStringLiteral("Marker_From"), info.Marker_From);
    return ini.UpdateFile() ? 0 : E_ACCESSDENIED;
}

int TFD_Sniffer::OpenOrCreate()
{
    if (!check_Components())
        return rc::GeneralError;
    try {
        if (!fStringList)
            fStringList.emplace();
        fTempFile = TFDMisc::checkForPathDelimiter(fDataFile.Folder) + fDataFile.FileName;
        if (fDataFile.FileFormat != TSnifferFileFormats::snif_TXT)
            return rc::GeneralError; // only text data files are written
        fTempFile += QStringLiteral(".txt");
        if (!QFile::exists(fTempFile))
            return create_DataFile();
        *fStringList = TCodePageLines::load(fTempFile, kSystemCodePage);
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

int TFD_Sniffer::create_DataFile()
{
    try {
        const QDateTime now = QDateTime::currentDateTime();
        const TFormatSettings& fs = TFormatSettings::global();
        fStringList->append(QStringLiteral("File is created on: ") + fs.DateToStr(now) + QLatin1Char(' ') +
                            fs.TimeToStr(now));
        TCodePageLines::save(fTempFile, *fStringList, kSystemCodePage);
        return QFile::exists(fTempFile) ? 0 : E_ACCESSDENIED;
    } catch (const std::exception&) {
        return E_ACCESSDENIED;
    }
}

QString TFD_Sniffer::format_Row(bool toDevice, const QString& target_Text) const
{
    const TExternalLogInfo& info = fRowsDescription.ExternalInfo;
    QString row;
    if (info.Active) {
        if (info.AddDate || info.AddTime) {
            const QDateTime now = QDateTime::currentDateTime();
            if (info.UseBrackets)
                row += QLatin1Char('[');
            if (info.AddDate)
                row += TFDMisc::Date_ToLogHeader(now);
            if (info.AddDate && info.AddTime)
                row += QLatin1Char(' ');
            if (info.AddTime)
                row += TFDMisc::Time_ToLogHeader(now);
            if (info.UseBrackets)
                row += QLatin1Char(']');
        }
        row += toDevice ? info.Marker_To : info.Marker_From;
        row += info.Delimiter;
    }
    return row + target_Text;
}

bool TFD_Sniffer::cut_ToRowLimit()
{
    const TFileLimits& limits = fRowsDescription.Limitation;
    if (limits.Active && fStringList->size() > limits.Count)
        fStringList->erase(fStringList->begin(), fStringList->end() - std::max(limits.Count, 0));
    return true;
}

int TFD_Sniffer::Log_This(bool toDevice, const QString& target_Text)
{
    if (!fActive)
        return 0;
    TRowListScope rows(fStringList);
    try {
        if (OpenOrCreate() != 0)
            return E_ACCESSDENIED;
        fStringList->append(format_Row(toDevice, target_Text));
        if (!cut_ToRowLimit())
            return E_ACCESSDENIED;
        TCodePageLines::save(fTempFile, *fStringList, kSystemCodePage);
        return 0;
    } catch (const EInOutError&) {
        return E_ACCESSDENIED; // the data file cannot be written; it keeps its old rows
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}
