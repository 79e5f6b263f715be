#include "core/links/TConnector.h"

#include "core/TFiscalDevice.h"
#include "support/ResultCodes.h"

bool TConnector::ownerReady() const
{
    return FOwner->check_Components() == 0;
}
void TConnector::setCode(int code) const
{
    FOwner->setCode(code);
}
int TConnector::code() const
{
    return FOwner->lastCode();
}
QString TConnector::lastMessage() const
{
    return FOwner->lastMessage();
}
bool TConnector::raiseMode() const
{
    return FOwner->raiseMode();
}

void TConnector::raise(const QString& message) const
{
    throw EConnectorError(message);
}

void TConnector::raiseOnFailure() const
{
    if (code() != 0 && raiseMode())
        raise(lastMessage());
}

void TConnector::logError(const QString& message)
{
    if (fSniffer.saveToFile_isOn())
        fSniffer.logThis(message, true);
}

int TConnector::identify_AfterOpening(int delayMs)
{
    return FOwner->identify_AfterOpening(delayMs);
}

void TConnector::openingStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
        setCode(rc::OpenError);
        logError(lastMessage());
    }
}

void TConnector::refuseClosed(const QString& message)
{
    logError(message);
    if (raiseMode())
        raise(message);
}

bool TConnector::failRead()
{
    setCode(rc::IOError);
    logError(lastMessage());
    raiseOnFailure();
    return false;
}

bool TConnector::takeByte(char c, uint8_t& b, uint32_t& bytesCount)
{
    b = uint8_t(c);
    bytesCount = 1;
    if (fSniffer.Active())
        fSniffer.addWholePacketByte(fromDevice, b);
    setCode(0);
    return true;
}
