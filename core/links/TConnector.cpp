/*
 * Shared groundwork of the links: result codes go to the host's error container, messages to the
 * sniffer's log, and failures become EConnectorError only when RaiseMode is on and no quiet scope
 * is open. Derived links supply the actual transfer and call these helpers around it. The
 * container is fetched from the host on each call, so none is remembered here.
 */
#include "core/links/TConnector.h"

#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QDebug>

#include <algorithm>

bool TConnector::ownerReady() const
{
    return fHost->check_LinkServices() == 0;
}

void TConnector::setCode(int code) const
{
    if (TErrContainer* errors = fHost->linkErrors())
        errors->set_LastErrorCode(code);
}

void TConnector::setCode(int code, const QString& systemText) const
{
    if (TErrContainer* errors = fHost->linkErrors())
        errors->set_LastErrorCode(code, systemText);
}

int TConnector::code() const
{
    const TErrContainer* errors = fHost->linkErrors();
    return errors ? errors->LastErrorCode() : rc::ErrContainerNotAssigned;
}

QString TConnector::lastMessage() const
{
    const TErrContainer* errors = fHost->linkErrors();
    return errors ? errors->LastErrorMessage() : QString();
}

bool TConnector::raiseMode() const
{
    const TErrContainer* errors = fHost->linkErrors();
    return errors && errors->RaiseMode();
}

// Without a container raiseMode is false, so nothing is thrown then. fQuiet is a count, not a
// flag: with two nested quiet scopes, raising resumes only after both have ended.
void TConnector::raiseOnFailure() const
{
    if (fQuiet == 0 && code() != 0 && raiseMode())
        throw EConnectorError(lastMessage());
}

void TConnector::logError(const QString& message)
{
    if (fSniffer.saveToFile_isOn())
        fSniffer.logThis(message, true);
}

void TConnector::logFailure(const QString& message)
{
    if (fSniffer.saveToFile_isOn())
        logError(message);
    else
        qWarning().noquote() << message;
}

int TConnector::identify_AfterOpening(int delayMs)
{
    return fHost->identify_AfterOpening(delayMs);
}

// The quiet scope ends on return, so the caller can raise once afterwards from the code left here.
void TConnector::openingSteps(const std::function<void()>& steps)
{
    TQuietCalls quiet(this);
    try {
        steps();
    } catch (const std::exception&) {
        setCode(rc::OpenError);
        logError(lastMessage());
    }
}

// A 60 ms wait runs as slices of about 25, 25 and 10 ms. The first slice runs even when the
// deadline has passed, with 0 ms, so input already there is still found.
bool TConnector::waitForInput(const QDeadlineTimer& deadline, const std::function<TSliceWait(int ms)>& slice)
{
    for (;;) {
        const qint64 left = std::max<qint64>(deadline.remainingTime(), 0);
        switch (slice(int(std::min<qint64>(left, kWaitSliceMs)))) {
        case TSliceWait::ready:
            return true;
        case TSliceWait::failed:
            return false;
        case TSliceWait::sliceOver:
            break;
        }
        // The order matters: the host gets no turn once time is up, and Active is asked after that
        // turn because the link may have been closed during it.
        if (deadline.hasExpired() || !fHost->link_Waiting() || !Active())
            return false;
    }
}

// Throws the given text, which may differ from the container's message for the code.
void TConnector::refuseClosed(const QString& message)
{
    logError(message);
    if (fQuiet == 0 && raiseMode())
        throw EConnectorError(message);
}

bool TConnector::failRead()
{
    // Set first, since both the logged message and the raise below depend on the current code.
    setCode(rc::IOError);
    logError(lastMessage());
    raiseOnFailure();
    return false;
}

bool TConnector::takeByte(char c, uint8_t& b, uint32_t& bytesCount)
{
    // The cast keeps the byte's value where char is signed: -1 becomes 255.
    b = uint8_t(c);
    bytesCount = 1;
    if (fSniffer.Active())
        fSniffer.addWholePacketByte(fromDevice, b);
    setCode(0);
    return true;
}
