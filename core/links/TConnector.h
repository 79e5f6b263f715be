#pragma once
// The one interface through which the exchange talks to a link. The serial and the
// TCP/IP link implement it; so can a test link. Integer results are result codes.
// A link reaches its core only through TLinkHost.
#include "core/links/TLinkHost.h"
#include "core/links/TSniffer.h"

#include <QDeadlineTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

// Raised by a link operation that failed while the error container's RaiseMode is on.
class EConnectorError : public std::runtime_error {
public:
    explicit EConnectorError(const QString& message) : std::runtime_error(message.toStdString()) { }
};

class TConnector {
public:
    explicit TConnector(TLinkHost& host) : fHost(&host) { }
    virtual ~TConnector() = default;
    TConnector(const TConnector&) = delete;
    TConnector& operator=(const TConnector&) = delete;

    virtual int openConnection() = 0;
    virtual int closeConnection() = 0;
    virtual int clearIOBuffers() = 0;
    // One byte; bytesCount tells how many came (0 or 1).
    virtual bool readByte(uint8_t& b, uint32_t& bytesCount) = 0;
    virtual uint32_t readBuffer(uint8_t* buffer, uint32_t buffLength) = 0;
    virtual uint32_t writeBuffer(const uint8_t* buffer, uint32_t buffLength) = 0;
    virtual bool Active() const = 0;
    // A byte has arrived and is held: the next readByte takes it without waiting.
    virtual bool byteWaiting() const { return false; }

    bool exitByTime() const { return fExitByTimeIsOn; }
    void set_exitByTime(bool value) { fExitByTimeIsOn = value; }
    uint32_t exitByTimeValue() const { return fExitByTimeValue; }
    void set_exitByTimeValue(uint32_t value) { fExitByTimeValue = value; }

    TSniffer& Sniffer() { return fSniffer; }
    const TSniffer& Sniffer() const { return fSniffer; }
    void set_Sniffer(const TSniffer& value) { fSniffer = value; }

    bool writeByte(uint8_t byteValue) { return writeBuffer(&byteValue, 1) == 1; }

    // While one lives, the link's operations end by their result alone, RaiseMode or
    // not: the exchange reads the codes, and a silent line raises nothing byte by
    // byte. A public operation raises once, at its own end, outside such a scope.
    class TQuietCalls {
    public:
        explicit TQuietCalls(TConnector* link) : fLink(link)
        {
            if (fLink)
                ++fLink->fQuiet;
        }
        ~TQuietCalls()
        {
            if (fLink)
                --fLink->fQuiet;
        }
        TQuietCalls(const TQuietCalls&) = delete;
        TQuietCalls& operator=(const TQuietCalls&) = delete;

    private:
        TConnector* fLink;
    };

protected:
    // Services of the host's error container, shared by both links.
    bool ownerReady() const; // error container and utility component present
    void setCode(int code) const;
    // The code with the system's words: the message reads "code: systemText".
    void setCode(int code, const QString& systemText) const;
    int code() const;
    QString lastMessage() const;
    bool raiseMode() const;
    void raiseOnFailure() const; // throws when a code is set and RaiseMode is on, unless quiet
    void logError(const QString& message); // to the monitor's log, when saving is on
    void logFailure(const QString& message); // the same, or a warning when saving is off
    // The identification read after opening, when the description asks for it:
    // 0 when not asked or read, OpenError when it failed.
    int identify_AfterOpening(int delayMs);
    // How one slice of a wait for input ended.
    enum class TSliceWait : uint8_t { ready, sliceOver, failed };
    // The window's turn comes at most this often (TLinkHost::kTurnMs): a slice sleeps
    // until bytes arrive or the next turn may be due, and wakes no more often.
    static constexpr int kWaitSliceMs = TLinkHost::kTurnMs;
    // Waits until `deadline` for input in slices of at most kWaitSliceMs (`slice` waits
    // at most the milliseconds it is given and ends as soon as input is there), the host
    // told between two of them (TLinkHost::link_Waiting): a wait the host ends, or whose
    // link was closed meanwhile, ends at once. True when input came. The wait's length
    // is the deadline's.
    bool waitForInput(const QDeadlineTimer& deadline, const std::function<TSliceWait(int ms)>& slice);
    // The steps of an opening, quiet; one that throws (nothing of the link's own does)
    // leaves OpenError, logged. The opening raises once, after them.
    void openingSteps(const std::function<void()>& steps);

    // Owner check, pre-set code, body while the link is open. A closed link fails with
    // the pre-set code, logged and raised (RaiseMode) with closedText or the code's
    // message. A code the body leaves set raises while RaiseMode is on.
    // `fallback` answers a missing owner component, `closed` a closed link.
    template <class Result, class Body>
    Result guarded(int presetCode, Result fallback, Result closed, Body body, const char* closedText = nullptr)
    {
        if (!ownerReady())
            return fallback;
        setCode(presetCode);
        if (!Active()) {
            refuseClosed(closedText ? QString::fromLatin1(closedText) : lastMessage());
            return closed;
        }
        Result result = body();
        raiseOnFailure();
        return result;
    }

    // The one-byte read; readChar waits for and takes a byte in the link's own way.
    // Not guarded: this runs once per byte, and the failure code is set only when the
    // read fails (the outcome is the same).
    template <class ReadChar>
    bool readOneByte(int closedCode, uint8_t& b, uint32_t& bytesCount, ReadChar readChar)
    {
        bytesCount = 0;
        if (!ownerReady())
            return false;
        if (!Active()) {
            setCode(closedCode);
            refuseClosed(lastMessage());
            return false;
        }
        char c = 0;
        return readChar(c) ? takeByte(c, b, bytesCount) : failRead();
    }

    TSniffer fSniffer;
    uint32_t fExitByTimeValue = 1000;
    bool fExitByTimeIsOn = true;

private:
    void refuseClosed(const QString& message); // logged, raised while RaiseMode is on
    bool failRead();
    bool takeByte(char c, uint8_t& b, uint32_t& bytesCount);

    TLinkHost* fHost;
    int fQuiet = 0;
};
