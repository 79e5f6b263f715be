#include "tools/cash_register/kb32/TKB32Logo.h"

#include "loaders/TChecksumUpload.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolMessages.h"

#include <QElapsedTimer>
#include <QFile>

const QString& TKB32Logo::timeLimitText()
{
    static const QString text = QStringLiteral(
        "Времето за зареждане на логото (15 минути) изтече преди края на файла.\r\nЛогото не е записано.");
    return text;
}

bool TKB32Logo::bbtnLogoClick(const QString& fileName)
{
    controls(false);
    bool result = false;
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw TKB32Error(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
        const QByteArray data = file.readAll();
        if (const QString refusal = logoFileRefusal(data); !refusal.isEmpty())
            device_.messages().alert(refusal);
        else
            result = uploadData(data);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "bbtnLogoClick", e);
    }
    if (progressEnd)
        progressEnd();
    controls(true);
    return result;
}

QString TKB32Logo::logoFileRefusal(const QByteArray& data)
{
    // The file header (14 bytes) and the size fields of the picture header after it.
    constexpr int kHeaders = 26;
    const auto number = [&data](int at, int bytes) {
        qint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value * 256 + quint8(data.at(at + i));
        return value;
    };
    if (data.size() < kHeaders || !data.startsWith("BM") || number(2, 4) != data.size())
        return QStringLiteral("Файлът не е изображение BMP: логото не е изпратено.");
    const qint64 width = number(18, 4);
    qint64 height = number(22, 4);
    if (height >= 0x80000000LL)
        height = 0x100000000LL - height; // a picture stored top row first
    if (width < 1 || width > kLogoWidth || height < 1 || height > kLogoHeight)
        return QStringLiteral("Изображението е %1 x %2 точки, а устройството приема лого до %3 x %4 точки: "
                              "логото не е изпратено.")
            .arg(width)
            .arg(height)
            .arg(kLogoWidth)
            .arg(kLogoHeight);
    return {};
}

bool TKB32Logo::uploadData(const QByteArray& data)
{
    if (progressStart)
        progressStart(data.size());
    QElapsedTimer steady;
    steady.start();
    const auto now = [&] { return tickCount ? tickCount() : quint64(steady.elapsed()); };
    quint64 limit = 0;
    bool closing = false;

    TChecksumUpload upload;
    upload.end = QStringLiteral("\t");
    upload.step = [&](const QString& request, QString* checksum) {
        if (closing)
            return false; // neither the next block nor STOPP and UPDATE: the old logo stays
        const TToolReply r = device_.exchange(kCommand, request);
        if (!device_.check(r, QStringLiteral("команда %1").arg(kCommand)))
            return false;
        if (request.startsWith(QLatin1String("START")))
            limit = now() + kTimeLimitMs;
        if (checksum)
            *checksum = r.field(1);
        return true;
    };
    upload.wrongSum = [this](quint32 device, quint32 running) {
        showInfo(QString::asprintf("Невалидна чексума! Read check sum: %d. Calc check sum: %d",
                                                         qint32(device), qint32(running)));
    };
    upload.blockDone = [this, &closing](qint64 bytes) {
        if (progressStep)
            progressStep(bytes);
        if (pump && pump())
            closing = true;
    };
    // Past the limit the blocks end; the device is then not told to take the part it has.
    upload.stopBlocks = [&] { return now() > limit; };
    switch (upload.run(data)) {
    case TChecksumUpload::Result::committed:
        saved();
        return true;
    case TChecksumUpload::Result::stopped:
        device_.messages().alert(timeLimitText());
        return false;
    case TChecksumUpload::Result::failed:
        return false;
    }
    return false;
}

bool TKB32Logo::btn_CenterLogoClick()
{
    try {
        return write(QStringLiteral("HeaderMinLines"), QStringLiteral("0")) &&
            write(QStringLiteral("FooterEmptyLines"), QStringLiteral("8"));
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "btn_CenterLogoClick", e);
        return false;
    }
}
