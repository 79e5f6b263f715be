#pragma once
// The TCP/IP link: a client connection to the device's address and port, used with
// blocking one-byte reads (1000 ms each) and whole-buffer writes on the calling thread.
// The socket is unbuffered: a write goes out in one call, and one wait and one read
// take in all of an answer that has arrived, which the byte reads then take from the
// link's own input buffer.
#include "core/links/TConnector.h"

#include <QString>
#include <cstdint>
#include <memory>

class QTcpSocket;

class TTCPIPConnector : public TConnector {
public:
    static constexpr int readTimeoutMs = 1000;
    static constexpr int connectTimeoutMs = 5000;
    static constexpr int identifyDelayMs = 1800;

    explicit TTCPIPConnector(TLinkHost& host);
    ~TTCPIPConnector() override;

    // Address and port (through their writers), exitByTime, exitByTimeValue.
    void Assign(const TTCPIPConnector& source);

    int openConnection() override;
    int closeConnection() override;
    int clearIOBuffers() override;
    bool check_Readable();
    bool readByte(uint8_t& b, uint32_t& bytesCount) override;
    uint8_t readByte();
    uint32_t readBuffer(uint8_t* buffer, uint32_t buffLength) override;
    uint32_t writeBuffer(const uint8_t* buffer, uint32_t buffLength) override;
    bool Active() const override;
    bool byteWaiting() const override { return !inputEmpty(); }

    // Both apply at the next connect: changing them while connected does nothing.
    const QString& Address() const { return fAddress; }
    void set_Address(const QString& value);
    uint16_t port() const { return fPort; }
    void set_port(uint16_t value);

private:
    // Waits up to timeoutMs for bytes and takes in all that have arrived.
    bool takeIn(int timeoutMs);
    // Drops what has arrived at the socket, without waiting: one look at the socket
    // when it holds nothing.
    void discardArrived();
    bool inputEmpty() const { return fInputBegin == fInputEnd; }
    void clearInput() { fInputBegin = fInputEnd = 0; }

    static constexpr uint32_t inputCapacity = 65536;

    std::unique_ptr<QTcpSocket> fTCPIP_Client;
    std::unique_ptr<uint8_t[]> fInput = std::make_unique_for_overwrite<uint8_t[]>(inputCapacity);
    uint32_t fInputBegin = 0;
    uint32_t fInputEnd = 0;
    // Since the last purge: an answer was taken in, a wait or a read failed. A purge
    // right after an answer read to its end costs no system call; any other purge
    // (before each request) drops what has arrived at the socket with one look.
    bool fTookInSincePurge = false;
    bool fWaitFailedSincePurge = false;
    QString fAddress = QStringLiteral("127.0.0.1");
    uint16_t fPort = 59000;
};
