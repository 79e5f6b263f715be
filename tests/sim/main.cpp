// tilset-sim: a fiscal device on TCP or a pseudo-terminal, for trying the program
// without hardware. It prints every request it reads and what it sent back.
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tests/sim/SimRegisterDataSide.h"
#include "tests/sim/SimVariablesSide.h"
#include "tests/sim/SimXSettingsSide.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// What the command line asks for. After parse() has accepted it, host has a value exactly when pty
// is false, and main() relies on that.
struct Options {
    std::optional<QString> host;
    std::uint16_t port = 0;
    bool pty = false;
    sim::PacketFormat format = sim::PacketFormat::Type1;
    QString name;
    QString device; // empty: identification and "P" answers only
    int baud = 0; // 0: answers at once
};

void usage()
{
    std::fprintf(stderr,
                 "usage: tilset-sim --tcp [HOST:PORT] [--format 1|2] [--name \"DEVICE NAME\"] [--device KIND] [--baud N]\n"
                 "       tilset-sim --pty [--format 1|2] [--name \"DEVICE NAME\"] [--device KIND] [--baud N]\n"
                 "HOST:PORT defaults to 127.0.0.1:4999; --pty prints the slave path to open.\n"
                 "--baud N answers at the pace of a line of N baud: after each answer the next\n"
                 "request waits the line time of the exchange's bytes (10 bits a byte).\n"
                 "KIND gives a device that keeps what the configuration tools write:\n"
                 "  printer   a comma-framed fiscal printer (KC-49)\n"
                 "  register  a comma-framed cash register (KA-21)\n"
                 "  xseries   a TAB-framed X-series cash register (KB-32X)\n");
}

// Splits at the last colon and needs a non-empty host before it, so ":4999" and a text without a
// colon both fail. Options are written only on success. Port 0 passes.
bool parseTcp(const QString& text, Options& o)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
    // Without a colon ok is still false, so this one test covers a missing, unreadable and too
    // large port.
    if (!ok || port > 65535)
        return false;
    o.host = text.left(colon);
    o.port = std::uint16_t(port);
    return true;
}

std::optional<Options> parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // final else, as an unknown option does.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--pty")) {
            o.pty = true;
        } else if (a == QLatin1String("--tcp")) {
            // The program's default TCP/IP address when none is given.
            const bool given = hasValue && !args[i + 1].startsWith(QLatin1String("--"));
            // The index moves on only when a value was given, so in "--tcp --format 2" the default
            // address is used and --format is still read as an option.
            if (!parseTcp(given ? args[++i] : QStringLiteral("127.0.0.1:4999"), o))
                return std::nullopt;
        } else if (a == QLatin1String("--format") && hasValue) {
            const QString f = args[++i];
            if (f != QLatin1String("1") && f != QLatin1String("2"))
                return std::nullopt;
            o.format = f == QLatin1String("1") ? sim::PacketFormat::Type1 : sim::PacketFormat::Type2;
        } else if (a == QLatin1String("--baud") && hasValue) {
            bool ok = false;
            o.baud = args[++i].toInt(&ok);
            // 0 is refused although it is the default: answering at once is asked for by leaving
            // --baud out.
            if (!ok || o.baud <= 0)
                return std::nullopt;
        } else if (a == QLatin1String("--name") && hasValue) {
            o.name = args[++i];
        } else if (a == QLatin1String("--device") && hasValue) {
            o.device = args[++i];
            if (o.device != QLatin1String("printer") && o.device != QLatin1String("register") &&
                o.device != QLatin1String("xseries"))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (o.pty == o.host.has_value())
        return std::nullopt; // exactly one of --tcp and --pty
    return o;
}

QByteArray hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

// Control bytes shown as escapes, so a TAB-separated answer stays on one line.
QByteArray printable(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes) {
        // Compared as unsigned: where char is signed, Cyrillic bytes of code page 1251 are
        // negative and would pass for control bytes below 0x20. They go out unchanged, while 0x05
        // becomes \x05.
        const auto b = static_cast<unsigned char>(c);
        if (c == '\t')
            out += "\\t";
        else if (b < 0x20 || b == 0x7F)
            out += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

void printTraffic(const sim::SimRequest& r, const QByteArray& reply)
{
    // Shared by all calls, so the lines of one exchange stay together even if two threads report
    // at once.
    static std::mutex out;
    std::lock_guard lock(out);
    if (r.accepted)
        std::printf("<- cmd %u seq 0x%02X data \"%s\"\n", r.cmd, r.seq, printable(r.data).constData());
    else
        std::printf("<- rejected (%s)\n", r.problem.toLocal8Bit().constData());
    std::printf("   %s\n-> %s\n", hex(r.raw).constData(), reply.isEmpty() ? "(nothing)" : hex(reply).constData());
    // Output to a pipe or file is fully buffered; the flush makes each exchange show up as it
    // happens.
    std::fflush(stdout);
}

// Blocks until one of the three signals arrives. They must already be blocked in the process, as
// main() does first; otherwise the default action could end it before the simulator is stopped.
int waitForSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    int sig = 0;
    sigwait(&set, &sig);
    return sig;
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before the simulator's thread starts, so only sigwait sees them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    // Threads started later inherit this mask. The set must match the one in waitForSignal(): a
    // signal blocked here but not awaited there would stay pending and never end the program.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);

    // Its event loop is never run: it serves here for the argument list, and the main thread waits
    // in waitForSignal().
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(app.arguments());
    if (!options) {
        usage();
        return 2;
    }

    // Declared before the sides, which are built on it, so it is destroyed after them. The same
    // order holds within each pair below: xSettings goes before xSeries, which its destructor
    // still calls.
    sim::FiscalSimulator simulator;
    simulator.setFormat(options->format);
    // The device sides of the configuration tools, each with a little data to read.
    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
    std::unique_ptr<sim::SimFiscalPrinterReports> printerReports;
    std::unique_ptr<sim::SimCashRegisterSide> cashRegister;
    std::unique_ptr<sim::SimRegisterDataSide> registerData;
    std::unique_ptr<sim::SimVariablesSide> xSeries;
    std::unique_ptr<sim::SimXSettingsSide> xSettings;
    if (options->device == QLatin1String("printer")) {
        // The kind decides the packet format and so overrides a --format set just above.
        simulator.setFormat(sim::PacketFormat::Type1);
        simulator.setDeviceName("KC-49");
        printer = std::make_unique<sim::SimFiscalPrinterSide>(simulator);
        printerReports = std::make_unique<sim::SimFiscalPrinterReports>(simulator, printer.get());
        printerReports->install();
    } else if (options->device == QLatin1String("register")) {
        simulator.setFormat(sim::PacketFormat::Type1);
        simulator.setDeviceName("KA-21");
        cashRegister = std::make_unique<sim::SimCashRegisterSide>(simulator);
        registerData = std::make_unique<sim::SimRegisterDataSide>(simulator, *cashRegister);
        registerData->seed();
        registerData->setJournal(200, 10);
        QStringEncoder cp("windows-1251");
        cashRegister->setItem(1, cp(QStringLiteral("Хляб")), 2, 1, "1.20", "3800000000017");
        cashRegister->setItem(2, cp(QStringLiteral("Мляко")), 2, 1, "2.35");
        cashRegister->setItem(3, cp(QStringLiteral("Вестник")), 1, 2, "3.00");
    } else if (options->device == QLatin1String("xseries")) {
        xSeries = std::make_unique<sim::SimVariablesSide>(simulator, "KB-32X");
        // Must follow xSeries, as its constructor fills that object's variables and hooks into it.
        xSettings = std::make_unique<sim::SimXSettingsSide>(*xSeries);
        xSettings->makeJournal(30, 20);
        QStringEncoder cp("windows-1251");
        const struct { int plu; const char* name; const char* price; } items[] = {
            {1, "Хляб", "1.20"}, {2, "Мляко", "2.35"}, {3, "Вестник", "3.00"}};
        for (const auto& i : items) {
            sim::SimItem item;
            // The table is UTF-8 source text, while the item keeps its name in the device's code
            // page.
            item.name = cp(QString::fromUtf8(i.name));
            item.price = i.price;
            xSeries->setItem(i.plu, item);
        }
    }
    // Comes after the kinds so that --name wins over the name a kind has set. If Qt has no
    // windows-1251 encoder the name goes out as UTF-8.
    if (!options->name.isEmpty()) {
        QStringEncoder toDevice("windows-1251");
        simulator.setDeviceName(toDevice.isValid() ? QByteArray(toDevice(options->name)) : options->name.toUtf8());
    }
    // Set before the start, so the very first request is printed too.
    simulator.setObserver(printTraffic);
    simulator.setLinePace(options->baud);

    // host is dereferenced only without --pty, where parse() has made sure it is set.
    const bool started = options->pty ? simulator.startPty() : simulator.startTcp(*options->host, options->port);
    if (!started) {
        std::fprintf(stderr, "tilset-sim: %s\n", simulator.errorString().toLocal8Bit().constData());
        return 1;
    }
    // The TCP line prints the port the simulator reports and not the requested one, since
    // parseTcp() also lets 0 through.
    if (options->pty)
        std::printf("%s\n", simulator.ptyPath().toLocal8Bit().constData());
    else
        std::printf("listening on %s:%u\n", options->host->toLocal8Bit().constData(), simulator.port());
    std::printf("packet format %d; stop with Ctrl+C\n", int(simulator.format()));
    // Flushed before the wait below, or a reader on a pipe would not see the path or port while
    // the program runs.
    std::fflush(stdout);

    waitForSignal();
    // Reached only after a signal, so a normal stop exits with 0; a failed start gives 1 and bad
    // arguments 2.
    simulator.stop();
    return 0;
}
