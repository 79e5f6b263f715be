// The frame of every transfer, the checksum upload and the read-back of device memory.
#include "core/TFiscalDevice.h"
#include "loaders/TChecksumUpload.h"
#include "loaders/TLoaderComponent.h"
#include "support/IntegerText.h"
#include "support/MiscExceptions.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>

namespace {

constexpr int kReadBlock = 64;
const QString kTab = QStringLiteral("\t");

bool isDecimal(const QString& text, int* value = nullptr)
{
    const std::optional<int> v = numtext::toInt32(text);
    if (v && value)
        *value = *v;
    return v.has_value();
}

QString takeField(QString& rest, const QString& delimiter)
{
    return TFDMisc::get_Value_Before(rest, delimiter, true);
}

} // namespace

quint32 TLoaderComponent::deviceChecksum(QString field)
{
    return TChecksumUpload::deviceChecksum(std::move(field));
}

int TLoaderComponent::run_Transfer(const QString& uploadFile, bool saveSettingsAtEnd,
                                   const std::function<int()>& protocol)
{
    const bool upload = !uploadFile.isEmpty();
    if (upload && !QFileInfo(uploadFile).isFile())
        return rc::ResourceMissing;
    if (!coreIsComplete())
        return rc::GeneralError;
    const TCommunicationType link = fFiscalDevice->CommunicationType();
    if (link != ct_RS232 && link != ct_TCPIP)
        return rc::GeneralError;
    // Progress handlers pump the message queue: a second transfer started from
    // there would free the stream under the running one.
    if (fTransferRunning)
        return rc::GeneralError;
    // The transfer pumps the message queue too: no tool starts an operation meanwhile,
    // and none may be under way when it starts.
    const TDeviceUse::THold use(fDeviceUse, TDeviceUser::window);
    if (!use) {
        set_LastCode(rc::ExchangeRunning);
        return rc::GeneralError;
    }

    TSniffer* sniffer = fFiscalDevice->activeSniffer();
    const bool snifferWasActive = sniffer && sniffer->Active();
    if (sniffer)
        sniffer->set_Active(fEventsSettings.ActiveSniffer);
    fTransferRunning = true;
    fMemory.clear();
    MemStream = std::make_unique<QBuffer>(&fMemory);
    fProgressTotal = 0;
    fProgressPending = 0;
    fProgressCount = 0;
    fLastReadCode = 0;

    // The end steps run however the protocol ends, an exception included.
    struct EndSteps {
        TLoaderComponent& self;
        TSniffer* sniffer;
        bool snifferWasActive;
        bool saveSettings;
        ~EndSteps()
        {
            self.MemStream.reset();
            self.fMemory = QByteArray();
            try {
                self.fire_End();
            } catch (const std::exception&) {
                // a failing handler must not keep the loader from its own end
            }
            if (self.fKind.clearsStopAtEnd)
                self.StopThis = false;
            if (saveSettings)
                self.settings_Save_ToFile();
            if (sniffer)
                sniffer->set_Active(snifferWasActive);
            self.fTransferRunning = false;
        }
    } end{*this, sniffer, snifferWasActive, saveSettingsAtEnd};

    if (upload) {
        QFile file(uploadFile);
        if (!file.open(QIODevice::ReadOnly))
            return rc::GeneralError;
        fMemory = file.readAll();
    }
    MemStream->open(QIODevice::ReadWrite);
    if (upload)
        fire_Start(fMemory.size());
    return protocol();
}

// An upload answer: with errorCode a result code in the first field (which is
// taken off `rest`), with pfStyle "P" for success.
bool TLoaderComponent::check_Answer(const QString& answer, QString& rest) const
{
    rest = answer;
    if (answer.isEmpty())
        return false;
    const QString& d = fDelimiters.Send;
    try {
        if (fFiscalDevice->ErrorStyle() == errorCode) {
            const QString code = takeField(rest, d);
            if (!isDecimal(code)) {
                set_LastCode(rc::GeneralError);
                return false;
            }
            const TErrContainer& err = *fFiscalDevice->errContainer();
            if (err.LastErrorCode() != 0) {
                alert(QStringLiteral("Error message from the errors engine: ") + err.LastErrorMessage());
                alert(QStringLiteral("Error code from data: ") + code);
                return false;
            }
            return true;
        }
        if (answer.startsWith(QLatin1Char('P')))
            return true;
        takeField(rest, d);
        const QString value = takeField(rest, d);
        if (isDecimal(value))
            alert(QStringLiteral("Value from data: ") + value);
        else
            set_LastCode(rc::GeneralError);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLoaderComponent::checksum_Step(const QString& request, QString* checksum)
{
    if (!exchange(fUploadCommand, request)) {
        alert_LastMessage();
        return false;
    }
    QString rest;
    if (!check_Answer(oString, rest))
        return false;
    if (!checksum)
        return true;
    if (fFiscalDevice->ErrorStyle() == pfStyle)
        takeField(rest, fDelimiters.Send); // the leading "P"
    *checksum = takeField(rest, fDelimiters.Send);
    return true;
}

int TLoaderComponent::upload_WithChecksum()
{
    const TErrorStyle style = fFiscalDevice->ErrorStyle();
    if (style != errorCode && style != pfStyle) {
        alert(QStringLiteral("Unknown error style."));
        return rc::GeneralError;
    }
    StopThis = false;
    TChecksumUpload upload;
    upload.end = style == errorCode ? kTab : QString();
    upload.step = [this](const QString& request, QString* checksum) { return checksum_Step(request, checksum); };
    upload.wrongSum = [this](quint32 device, quint32 running) {
        alert(QString::asprintf("Incorrect check sum! Readed check sum: %d. Calc check sum: %d", qint32(device),
                                qint32(running)));
    };
    upload.blockDone = [this](qint64 bytes) { account_Progress(bytes); };
    upload.blocksEnded = [this] { flush_Progress(); };
    upload.stopBlocks = [this] { return StopThis; };
    upload.stopCommit = [this] { return StopThis; };
    return upload.run(fMemory) == TChecksumUpload::Result::committed ? loader::kOk : rc::GeneralError;
}

// ---- Read-back ---------------------------------------------------------------------

void TLoaderComponent::read_BackSize()
{
    const QString& r = fDelimiters.Recieve;
    const int command = fKind.fixedDownloadCommand ? 121 : fDownloadCommand;
    qint64 size = 100;
    if (!exchange(command, QStringLiteral("00000") + r + QStringLiteral("0") + r)) {
        alert_LastMessage();
    } else if (fFiscalDevice->ErrorStyle() == errorCode) {
        QString rest = oString;
        const QString code = takeField(rest, r);
        int value = 0;
        if (isDecimal(code, &value)) {
            if (value != 0) {
                alert(QStringLiteral("Error code from engine: ") + fFiscalDevice->errContainer()->LastErrorMessage());
                alert(QStringLiteral("Error code from data: ") + code);
            } else {
                size = numtext::toInt64(takeField(rest, r)).value_or(size);
            }
        }
    } else {
        QString rest = oString;
        takeField(rest, r);
        const QString field = takeField(rest, r);
        if (oString.startsWith(QLatin1Char('P'))) {
            size = numtext::toInt64(field).value_or(size);
        } else {
            isDecimal(field, &fLastReadCode);
        }
    }
    fire_Start(size);
}

bool TLoaderComponent::read_BackBlock(int address, int count)
{
    const QString& r = fDelimiters.Recieve;
    const int command = fKind.fixedDownloadCommand ? 121 : fDownloadCommand;
    const QString request = QStringLiteral("%1").arg(address, 5, 16, QLatin1Char('0')).toUpper() + r +
        QString::number(count) + fDelimiters.Send;
    if (!exchange(command, request)) {
        alert_LastMessage();
        return false;
    }
    if (oString.isEmpty())
        return false;
    QString rest = oString;
    QString codeField;
    bool skipField = false;
    if (fFiscalDevice->ErrorStyle() == errorCode) {
        codeField = takeField(rest, r);
    } else if (oString.startsWith(QLatin1Char('P'))) {
        codeField = QStringLiteral("0");
        skipField = true;
    } else {
        takeField(rest, r);
        codeField = takeField(rest, r);
    }
    if (!isDecimal(codeField, &fLastReadCode))
        return false;
    if (fLastReadCode == loader::kNoData)
        return false;
    if (fLastReadCode != 0 && fLastReadCode != loader::kEndOfData) {
        alert(QStringLiteral("Error code from engine: ") + fFiscalDevice->errContainer()->LastErrorMessage());
        alert(QStringLiteral("Error code from data: ") + codeField);
        return false;
    }
    return decode_HexToStream(skipField ? oString : rest, skipField);
}

// One byte per pair of hexadecimal digits of the data field; an odd last digit
// is ignored. A field that is not hexadecimal fails the block, so nothing false
// is ever saved.
bool TLoaderComponent::decode_HexToStream(QString fields, bool skipField)
{
    const QString& r = fDelimiters.Recieve;
    if (skipField)
        takeField(fields, r);
    QByteArray field = TFDMisc::convert_WideString_ToAnsiString(takeField(fields, r), 1251);
    if (field.size() < 2)
        return false;
    field.truncate(field.size() & ~1);
    const bool hex = std::all_of(field.begin(), field.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
    if (!hex)
        return false;
    const QByteArray bytes = QByteArray::fromHex(field);
    return MemStream->write(bytes) == bytes.size();
}

bool TLoaderComponent::save_Memory(const QString& fileName) const
{
    const QString path = fileIn(fFolders.SaveTo, fileName);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(fMemory);
    return file.commit();
}

int TLoaderComponent::read_Back(const QString& fileName)
{
    try {
        read_BackSize();
        int address = 0;
        while (read_BackBlock(address, kReadBlock)) {
            address += kReadBlock;
            account_Progress(kReadBlock);
            process_Messages();
            if (StopThis)
                break;
        }
        flush_Progress();
        const auto endedWell = [this] {
            return !StopThis && (fLastReadCode == loader::kEndOfData || fLastReadCode == loader::kNoData);
        };
        if (!endedWell())
            return rc::GeneralError;
        while (read_BackBlock(address, 1)) {
            ++address;
            ++fProgressTotal;
            process_Messages();
            fire_Progress();
            if (StopThis)
                break;
        }
        if (!endedWell())
            return rc::GeneralError;
        return save_Memory(fileName) ? loader::kOk : rc::GeneralError;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}
