#pragma once
// The checksum upload: START, the data in blocks of 54 bytes as Base64 (72 characters),
// each answered with the device's running sum of the bytes so far, STOPP answered with
// the sum of the whole, then UPDATE, which makes the device take what it received.
// The loaders and the X-series tool's logo upload run the same steps; each says how it
// exchanges and checks one step, what it shows on a wrong sum and when it stops.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

struct TChecksumUpload {
    static constexpr int kBlock = 54;

    // Appended to every request (TAB for the devices that answer with a result code).
    QString end;
    // One exchange and its check; false ends the upload. For a block and STOPP the
    // answer's checksum field goes into `checksum` (it is null for START and UPDATE).
    std::function<bool(const QString& request, QString* checksum)> step;
    // The device's sum differs from the running sum (both as the device's 32 bits).
    std::function<void(quint32 device, quint32 running)> wrongSum;
    // After each accepted block, with its size.
    std::function<void(qint64 bytes)> blockDone;
    // After the last block, before STOPP.
    std::function<void()> blocksEnded;
    // Asked after every full block that is not the data's last: true ends the blocks.
    std::function<bool()> stopBlocks;
    // Asked after STOPP: true leaves UPDATE unsent.
    std::function<bool()> stopCommit;

    enum class Result { committed, failed, stopped };
    // `data` is sent from its start. `stopped`: the blocks or the commit were stopped;
    // STOPP went (and was checked) when the blocks stopped, UPDATE did not.
    Result run(const QByteArray& data) const;

    // The sum a device reports: hexadecimal, anything else counts as 0.
    static quint32 deviceChecksum(QString field);
};
