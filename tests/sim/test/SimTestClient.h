#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

// A deliberately small device client for the simulator's tests: its own frame
// reading, independent of the simulator's codec, over a TCP socket or a pty.
class SimTestClient {
public:
    struct Answer {
        QByteArray before; // bytes before SOH (SYN, stray bytes)
        QByteArray raw; // SOH .. ETX
        std::uint8_t seq = 0;
        std::uint16_t cmd = 0;
        QByteArray data;
        QByteArray status;
        bool checksumOk = false;
    };

    SimTestClient() = default;
    ~SimTestClient();
    SimTestClient(const SimTestClient&) = delete;
    SimTestClient& operator=(const SimTestClient&) = delete;

    bool connectTcp(std::uint16_t port);
    bool openPty(const QString& path);
    void close();

    bool send(const QByteArray& bytes);
    // One byte within the time; nullopt on time-out or end of stream.
    std::optional<std::uint8_t> readByte(int timeoutMs);
    // Everything that arrives until the line stays quiet for quietMs.
    QByteArray readAll(int quietMs);
    // True when the peer closed (or hung up) within the time.
    bool waitForClose(int timeoutMs);
    // One answer frame of the format (1 or 2); nullopt when it does not arrive whole.
    // A NAK before SOH ends the read: the NAK is the last byte of `before`.
    std::optional<Answer> readAnswer(int format, int timeoutMs = 2000);
    // Puts bytes back to be read again before anything from the link.
    void unread(const QByteArray& bytes) { pending_ = bytes + pending_; }
    // Sends a request and reads its answer.
    std::optional<Answer> exchange(int format, const QByteArray& request, int timeoutMs = 2000);

private:
    bool readExact(int count, QByteArray& into, int timeoutMs);
    int fd_ = -1;
    bool eof_ = false;
    QByteArray pending_;
};

// A request frame, built the long way for the tests.
QByteArray testRequest(int format, std::uint16_t cmd, std::uint8_t seq, const QByteArray& data);

// Bytes written out one by one, as the frames are laid out in the tests.
QByteArray testBytes(std::initializer_list<int> bytes);
