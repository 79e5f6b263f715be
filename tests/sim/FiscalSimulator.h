#pragma once
#include "tests/sim/SimTypes.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sim {

class SimEngine;

// A fiscal device on the far side of a real link, for tests and for trying the
// program by hand. It runs its own blocking loop on a background std::thread and
// needs no Qt event loop, so a test can talk to it with blocking client calls on
// the main thread.
//
// Serving:
//   startTcp("127.0.0.1", 0)  listens on an IPv4 address; port 0 picks a free
//                             port, port() tells which one.
//   startPty()                opens a pseudo-terminal pair in raw mode; ptyPath()
//                             is the slave to open as a serial port (QSerialPort
//                             opens it like any other). The simulator holds the
//                             slave open too, so a client may close and reopen it.
//   One client at a time: while one is connected the next waits in the listen
//   backlog and is accepted after the first disconnects. stop() (and the
//   destructor) ends the thread and closes everything; start again afterwards
//   is allowed.
//
// Behaviour (every setter is thread-safe and takes effect from the next request):
//   - request frames are read in the format set by setFormat (default 1); LEN,
//     ENQ, checksum and ETX are checked. A frame that fails them, or whose LEN is
//     not a nibble word (format 2) or is below the frame's own bytes, gets one
//     NAK; bytes before SOH are skipped; a frame that stops half-way is dropped
//     after the inter-byte time (setFrameTimeout, default 500 ms) without answer.
//     All of these are logged with accepted = false and a problem text.
//   - the answer is SOH LEN SEQ CMD DATA EOT STATUS ENQ BCC ETX with the
//     request's SEQ and CMD and the status bytes of setStatusBytes (default all 0x80:
//     bit 7 of every status byte is always 1, as on a device).
//     DATA longer than LEN can express (212 bytes in format 1, 65484 in format 2)
//     is cut to that length.
//   - DATA comes from, in this order: the handler (when it returns a value; a
//     handler that throws counts as returning none), the answer set for that
//     command, the defaults: command 74 -> nothing (format 1) or "0" TAB
//     (format 2); command 90 -> the identification, plain or, when the request
//     data starts with "#", extended (format 1: fields joined by ","; format 2:
//     result code "0" first and TAB after every field); command 62 in format 2
//     -> "0" TAB the computer's local time as DD-MM-YY hh:mm:ss TAB (the clock);
//     any other -> nothing (format 1) or "0" TAB (format 2).
//   - setFaults(f, n) applies the faults to the next n answers (n < 0: until
//     clearFaults); set from a handler, they apply from the answer it is making. Faulted requests are logged like any other. closeAfter drops
//     a TCP client; on a pty it hangs up the pair and opens a new one, so
//     ptyPath() changes (and connectionsAccepted() grows) before the old slave
//     reports the hang-up.
//
// Observing: requests() is the log of every frame read, accepted and rejected
// (the newest 10000 are kept); requestCount() counts them since the last
// clearRequests(); waitForRequests(n, timeout) blocks until that count reaches n;
// waitForNoClient(timeout) until the client has closed the connection.
class FiscalSimulator {
public:
    // Called on the simulator's thread; return std::nullopt to fall back to the
    // configured or default answer.
    using Handler = std::function<std::optional<QByteArray>(std::uint16_t cmd, const QByteArray& data)>;
    // Called on the simulator's thread after each request with the bytes sent
    // back (empty for silence); used by the command-line program to print traffic.
    using Observer = std::function<void(const SimRequest& request, const QByteArray& reply)>;

    FiscalSimulator();
    ~FiscalSimulator();
    FiscalSimulator(const FiscalSimulator&) = delete;
    FiscalSimulator& operator=(const FiscalSimulator&) = delete;

    // Start serving; false with errorString() when the address, port or pty
    // cannot be had, or when already running.
    bool startTcp(const QString& host = QStringLiteral("127.0.0.1"), std::uint16_t port = 0);
    bool startPty();
    void stop();
    bool isRunning() const;
    QString errorString() const;

    std::uint16_t port() const; // the TCP port actually bound; 0 when not serving TCP
    QString ptyPath() const; // the slave path; it changes when closeAfter drops a pty client

    // Device behaviour.
    void setFormat(PacketFormat format);
    PacketFormat format() const;
    // Padded with 0 or cut to 6 / 8 when sent; bit 7 of each byte set unless StatusBit7::AsGiven.
    void setStatusBytes(const QByteArray& bytes, StatusBit7 bit7 = StatusBit7::Set);
    void setAnswer(std::uint16_t cmd, const QByteArray& data);
    void clearAnswer(std::uint16_t cmd);
    void clearAnswers();
    void setHandler(Handler handler); // empty function removes it
    void setDeviceName(const QByteArray& name); // the name command 90 reports
    void setIdentification(const SimIdentification& id);
    SimIdentification identification() const;
    void setFrameTimeout(std::chrono::milliseconds timeout);
    // The line's pace: after each answer the next request waits the time the request's
    // and the answer's bytes take on a line of `baud` (10 bits a byte); 0 (the default)
    // answers at once.
    void setLinePace(int baud);
    // Each answer leaves this long after its request came (a slow device); 0 (the
    // default): at once.
    void setAnswerDelay(std::chrono::milliseconds delay);

    // Fault injection.
    void setFaults(const SimFaults& faults, int answers = -1);
    void clearFaults();

    // Request log.
    std::vector<SimRequest> requests() const;
    std::size_t requestCount() const;
    void clearRequests();
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    int connectionsAccepted() const; // clients accepted since start (pty: openings of the pair)
    // Blocks until no TCP client is connected (the client has closed its end, or none
    // came): false when one still is after `timeout`.
    bool waitForNoClient(std::chrono::milliseconds timeout) const;

    void setObserver(Observer observer);

private:
    std::unique_ptr<SimEngine> engine_;
};

} // namespace sim
