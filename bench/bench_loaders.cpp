// 1 MiB through the checksum upload over a pty against the simulator. Besides the
// time, the counters compare the bytes on the wire (request and answer frames,
// Base64 and answers included) with the raw bytes' line time at 115200 baud, and
// give the benchmark thread's own CPU time (the simulator runs on another thread)
// as a share of that line time.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/model/TDeviceDependent.h"
#include "loaders/TLoaderFirmware.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimLoaderSide.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr qint64 kImageSize = 1 << 20;
constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double kBaud = 115200.0;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Rig {
    QTemporaryDir root;
    std::unique_ptr<TErrContainer> err;
    TFDMisc misc;
    TFiscalDevice core;
    sim::FiscalSimulator device;
    std::unique_ptr<sim::SimLoaderSide> side;
    TLoaderFirmware loader;
    QString image;

    explicit Rig(bool sniffer)
    {
        KnownFolders::setRoot(root.path());
        err = std::make_unique<TErrContainer>();
        core.set_errContainer(err.get());
        core.set_Misc(&misc);
        core.dd().set_CodePage(1251);
        core.dd().LowLevel().set_ProtocolType(protocol_Type2);
        core.delimitersList = QStringList{QStringLiteral("\t")};
        device.setFormat(sim::PacketFormat::Type2);
        side = std::make_unique<sim::SimLoaderSide>(device);
        device.startPty();
        core.set_CommunicationType(ct_RS232);
        core.RS232().set_devicePath(device.ptyPath());
        core.RS232().set_setDTRToFalseInOpenComPort(false);
        core.RS232().set_setRTSToFalseInOpenComPort(false);
        core.activeLink()->openConnection();
        loader.set_FiscalDevice(&core);
        loader.set_FirmwareManufacturer(fdfm_Pelkar);
        loader.Events().ActiveSniffer = sniffer;
        loader.Events().ActivePorgress = true;
        loader.OnProgress = [](QObject*, qint64) {};
        image = root.filePath(QStringLiteral("firmware.bin"));
        QByteArray bytes(kImageSize, Qt::Uninitialized);
        QRandomGenerator gen(19);
        for (char& b : bytes)
            b = char(gen.bounded(256));
        QFile f(image);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    ~Rig() { KnownFolders::setRoot(QString()); }
};

// Arg: the traffic recorder's state during the transfer (0 off, 1 on).
void BM_ChecksumUpload1MiB_Pty(benchmark::State& state)
{
    Rig rig(state.range(0) != 0);
    int failures = 0;
    double cpu = 0;
    double wire = 0;
    for (auto _ : state) {
        rig.side->clear();
        const double cpu0 = threadCpuSeconds();
        if (rig.loader.load_FromFile(rig.image) != 0)
            ++failures;
        cpu += threadCpuSeconds() - cpu0;
        wire += double(rig.side->wireBytes());
    }
    const double n = double(state.iterations());
    const double rawLine = kImageSize * kBitsPerByte / kBaud;
    const double wireLine = wire / n * kBitsPerByte / kBaud;
    state.counters["failures"] = failures;
    state.counters["wire_bytes"] = wire / n;
    state.counters["raw_line_s"] = rawLine;
    state.counters["wire_line_s"] = wireLine;
    state.counters["wire_to_raw_ratio"] = wireLine / rawLine;
    state.counters["cpu_s"] = cpu / n;
    state.counters["cpu_percent_of_line_time"] = cpu / n / wireLine * 100.0;
    state.SetBytesProcessed(state.iterations() * kImageSize);
}

} // namespace

BENCHMARK(BM_ChecksumUpload1MiB_Pty)->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);
