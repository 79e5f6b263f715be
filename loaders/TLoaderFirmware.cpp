#include "loaders/TLoaderFirmware.h"

namespace {

constexpr int kBlock = 162; // 216 characters of Base64: the request still fits a comma-framed packet

const TLoaderComponent::TLoaderKind kFirmware{
    201, "FirmwareUploadCommand", ".\\NewFirmware", ".\\DeviceFirmware", true, false, true};

} // namespace

TLoaderFirmware::TLoaderFirmware(QObject* owner) : TLoaderComponent(kFirmware, owner)
{
}

int TLoaderFirmware::load_FromFile(const QString& FileName)
{
    if (FFirmwareManufacturer != fdfm_Kalvo && FFirmwareManufacturer != fdfm_Pelkar)
        return rc::GeneralError;
    const QString path = fileIn(fFolders.LoadFrom, FileName);
    if (path.isEmpty())
        return rc::ResourceMissing;
    const bool checksum = FFirmwareManufacturer == fdfm_Pelkar;
    return run_Transfer(path, checksum, [&] {
        try {
            return checksum ? upload_WithChecksum() : load_FirmwareInBlocks();
        } catch (const std::exception& e) {
            alert(QString::fromLocal8Bit(e.what()));
            return rc::GeneralError;
        }
    });
}

int TLoaderFirmware::save_ToFile(const QString& FileName)
{
    return run_Transfer(QString(), true, [&] { return read_Back(FileName); });
}

// Every accepted answer begins with "P"; the error style plays no part here.
bool TLoaderFirmware::block_Accepted(const QString& request)
{
    if (!exchange(fUploadCommand, request)) {
        if (FShowErrors)
            alert_LastMessage();
        return false;
    }
    if (oString.isEmpty()) {
        if (FShowErrors)
            alert(QStringLiteral("No answer from the device!"));
        return false;
    }
    return oString.startsWith(QLatin1Char('P'));
}

int TLoaderFirmware::load_FirmwareInBlocks()
{
    StopThis = false;
    bool first = true;
    for (;;) {
        const QByteArray block = MemStream->read(kBlock);
        if (!block.isEmpty()) {
            const QString mark = first ? QStringLiteral("S,") : QStringLiteral("N,");
            first = false;
            if (!block_Accepted(mark + QString::fromLatin1(block.toBase64())))
                return rc::GeneralError;
            account_Progress(block.size());
        }
        if (block.size() < kBlock || StopThis)
            break;
    }
    flush_Progress();
    if (StopThis)
        return rc::GeneralError;
    return block_Accepted(QStringLiteral("E,")) ? loader::kOk : rc::GeneralError;
}
