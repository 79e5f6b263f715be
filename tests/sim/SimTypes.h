#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// Plain data shared by the simulator's pieces and by the tests that drive it.
namespace sim {

// The two packet formats a device speaks: 1 = one-byte LEN and CMD, six status
// bytes, "," between fields; 2 = nibble-word LEN and CMD, eight status bytes, TAB.
enum class PacketFormat : int { Type1 = 1, Type2 = 2 };

constexpr std::uint8_t SOH = 0x01;
constexpr std::uint8_t ETX = 0x03;
constexpr std::uint8_t EOT = 0x04;
constexpr std::uint8_t ENQ = 0x05;
constexpr std::uint8_t NAK = 0x15;
constexpr std::uint8_t SYN = 0x16;

// Bit 7 of every status byte is "always 1" on a device: the simulator sets it in
// the bytes a test gives, unless the test asks for them as given.
enum class StatusBit7 { Set, AsGiven };

// One request frame as the simulator received it.
struct SimRequest {
    QByteArray raw; // SOH .. ETX as read from the wire (or the bytes of a rejected frame)
    std::uint16_t cmd = 0; // CMD field (Type1: 0..255, Type2: the nibble word)
    std::uint8_t seq = 0; // SEQ field
    QByteArray data; // DATA bytes, unchanged
    bool accepted = false; // LEN, ENQ, checksum and ETX were all right
    QString problem; // why a frame was rejected; empty when accepted
};

// Faults injected into the answers. Several may be combined; they apply in this
// order: silence, stray bytes, SYN bytes, NAK (ends the answer), then the frame
// with its field faults, cut or closed after a number of bytes.
struct SimFaults {
    int synCount = 0; // SYN (0x16) bytes sent before the answer
    int synIntervalMs = 0; // pause before each SYN byte
    bool nak = false; // send one NAK (0x15) instead of the answer
    int strayCount = 0; // bytes sent before SOH (bounded to 100000)
    std::uint8_t strayByte = 0x55; // the stray byte value
    bool wrongChecksum = false; // BCC one higher than the true sum
    bool wrongSeq = false; // SEQ one higher than the request's (0x20 after the top)
    bool wrongCmd = false; // CMD one higher than the request's
    int cutAfter = -1; // >= 0: send only this many bytes of the answer frame, keep the link
    bool silence = false; // read the request, answer nothing
    int closeAfter = -1; // >= 0: send this many bytes of the answer frame, then drop the client
    std::optional<QByteArray> rawAnswer; // sent as it stands in place of the built frame
    // >= 0: this pause after the answer, then one frame more: a copy of the answer, or
    // with lateData an answer carrying the next request's SEQ, the same CMD and that DATA
    int lateAfterMs = -1;
    std::optional<QByteArray> lateData = std::nullopt;

    bool any() const;
};

// The values command 90 reports. Empty deviceName means the format's default
// ("KC-49" for format 1, "KB-32X" for format 2).
struct SimIdentification {
    // plain answer
    QByteArray deviceName;
    QByteArray firmwareRevision = "1.00";
    QByteArray firmwareDate = "01Jan24";
    QByteArray firmwareTime = "1200";
    QByteArray checkSum = "ABCD";
    QByteArray softwareSwitches = "00000000";
    QByteArray serialNumber = "KL000001";
    QByteArray fiscalMemoryNumber = "50000001";
    // extended ("#") answer; NNNNNN is the device name above
    QByteArray DTP = "1";
    QByteArray CCC = "26";
    QByteArray DD = "01";
    QByteArray OMV = "263401";
    QByteArray OBV = "0100";
    QByteArray IBV = "0101";
    QByteArray SN = "KL000001";
    QByteArray HV = "01";
    QByteArray BLV = "0100";
};

} // namespace sim
