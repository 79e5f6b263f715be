// tilset-sim: a fiscal device on TCP or a pseudo-terminal, for trying the program
// without hardware. It prints every request it reads and what it sent back.
#include "tests/sim/FiscalSimulator.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>

namespace {

struct Options {
    std::optional<QString> host;
    std::uint16_t port = 0;
    bool pty = false;
    sim::PacketFormat format = sim::PacketFormat::Type1;
    QString name;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: tilset-sim --tcp [HOST:PORT] [--format 1|2] [--name \"DEVICE NAME\"]\n"
                 "       tilset-sim --pty [--format 1|2] [--name \"DEVICE NAME\"]\n"
                 "HOST:PORT defaults to 127.0.0.1:4999; --pty prints the slave path to open.\n");
}

bool parseTcp(const QString& text, Options& o)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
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
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--pty")) {
            o.pty = true;
        } else if (a == QLatin1String("--tcp")) {
            // The program's default TCP/IP address when none is given.
            const bool given = hasValue && !args[i + 1].startsWith(QLatin1String("--"));
            if (!parseTcp(given ? args[++i] : QStringLiteral("127.0.0.1:4999"), o))
                return std::nullopt;
        } else if (a == QLatin1String("--format") && hasValue) {
            const QString f = args[++i];
            if (f != QLatin1String("1") && f != QLatin1String("2"))
                return std::nullopt;
            o.format = f == QLatin1String("1") ? sim::PacketFormat::Type1 : sim::PacketFormat::Type2;
        } else if (a == QLatin1String("--name") && hasValue) {
            o.name = args[++i];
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
    static std::mutex out;
    std::lock_guard lock(out);
    if (r.accepted)
        std::printf("<- cmd %u seq 0x%02X data \"%s\"\n", r.cmd, r.seq, printable(r.data).constData());
    else
        std::printf("<- rejected (%s)\n", r.problem.toLocal8Bit().constData());
    std::printf("   %s\n-> %s\n", hex(r.raw).constData(), reply.isEmpty() ? "(nothing)" : hex(reply).constData());
    std::fflush(stdout);
}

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
    pthread_sigmask(SIG_BLOCK, &set, nullptr);

    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(app.arguments());
    if (!options) {
        usage();
        return 2;
    }

    sim::FiscalSimulator simulator;
    simulator.setFormat(options->format);
    if (!options->name.isEmpty()) {
        QStringEncoder toDevice("windows-1251");
        simulator.setDeviceName(toDevice.isValid() ? QByteArray(toDevice(options->name)) : options->name.toUtf8());
    }
    simulator.setObserver(printTraffic);

    const bool started = options->pty ? simulator.startPty() : simulator.startTcp(*options->host, options->port);
    if (!started) {
        std::fprintf(stderr, "tilset-sim: %s\n", simulator.errorString().toLocal8Bit().constData());
        return 1;
    }
    if (options->pty)
        std::printf("%s\n", simulator.ptyPath().toLocal8Bit().constData());
    else
        std::printf("listening on %s:%u\n", options->host->toLocal8Bit().constData(), simulator.port());
    std::printf("packet format %d; stop with Ctrl+C\n", int(options->format));
    std::fflush(stdout);

    waitForSignal();
    simulator.stop();
    return 0;
}
