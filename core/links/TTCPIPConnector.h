#pragma once
// The TCP/IP link: a client connection to the device's address and port, used with
// blocking one-byte reads (1000 ms each) and whole-buffer writes on the calling thread.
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

    // Both apply at the next connect: changing them while connected does nothing.
    const QString& Address() const { return fAddress; }
    void set_Address(const QString& value);
    uint16_t port() const { return fPort; }
    void set_port(uint16_t value);

private:
    bool waitForByte(int timeoutMs);

    std::unique_ptr<QTcpSocket> fTCPIP_Client;
    QString fAddress = QStringLiteral("127.0.0.1");
    uint16_t fPort = 59000;
};
