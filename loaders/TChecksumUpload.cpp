#include "loaders/TChecksumUpload.h"

#include "support/MiscExceptions.h"
#include "support/TFDMisc.h"

quint32 TChecksumUpload::deviceChecksum(QString field)
{
    try {
        return TFDMisc::HexToLongWord(field);
    } catch (const EConvertError&) {
        return 0;
    }
}

TChecksumUpload::Result TChecksumUpload::run(const QByteArray& data) const
{
    if (!step(QStringLiteral("START") + end, nullptr))
        return Result::failed;
    quint32 sum = 0;
    bool stopped = false;
    qsizetype at = 0;
    const auto sumAgrees = [&](const QString& field) {
        const quint32 device = deviceChecksum(field);
        if (device == sum)
            return true;
        if (wrongSum)
            wrongSum(device, sum);
        return false;
    };
    for (;;) {
        const QByteArray block = data.mid(at, kBlock);
        at += block.size();
        if (!block.isEmpty()) {
            for (const char b : block)
                sum += quint8(b);
            QString field;
            if (!step(QString::fromLatin1(block.toBase64()) + end, &field) || !sumAgrees(field))
                return Result::failed;
            if (blockDone)
                blockDone(block.size());
        }
        if (block.size() < kBlock)
            break;
        if (at < data.size() && stopBlocks && stopBlocks()) {
            stopped = true;
            break;
        }
    }
    if (blocksEnded)
        blocksEnded();
    QString field;
    if (!step(QStringLiteral("STOPP") + end, &field) || !sumAgrees(field))
        return Result::failed;
    if (stopped || (stopCommit && stopCommit()))
        return Result::stopped;
    return step(QStringLiteral("UPDATE") + end, nullptr) ? Result::committed : Result::failed;
}
