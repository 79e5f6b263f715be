#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimEngine.h"

namespace sim {

FiscalSimulator::FiscalSimulator() : engine_(std::make_unique<SimEngine>())
{
}

FiscalSimulator::~FiscalSimulator() = default;

bool FiscalSimulator::startTcp(const QString& host, std::uint16_t port)
{
    return engine_->startTcp(host, port);
}
bool FiscalSimulator::startPty()
{
    return engine_->startPty();
}
void FiscalSimulator::stop()
{
    engine_->stop();
}
bool FiscalSimulator::isRunning() const
{
    return engine_->isRunning();
}
QString FiscalSimulator::errorString() const
{
    return engine_->errorString();
}
std::uint16_t FiscalSimulator::port() const
{
    return engine_->port();
}
QString FiscalSimulator::ptyPath() const
{
    return engine_->ptyPath();
}

void FiscalSimulator::setFormat(PacketFormat format)
{
    engine_->device().setFormat(format);
}
PacketFormat FiscalSimulator::format() const
{
    return engine_->device().format();
}
void FiscalSimulator::setStatusBytes(const QByteArray& bytes, StatusBit7 bit7)
{
    engine_->device().setStatusBytes(bytes, bit7);
}
void FiscalSimulator::setAnswer(std::uint16_t cmd, const QByteArray& data)
{
    engine_->device().setAnswer(cmd, data);
}
void FiscalSimulator::clearAnswer(std::uint16_t cmd)
{
    engine_->device().clearAnswer(cmd);
}
void FiscalSimulator::clearAnswers()
{
    engine_->device().clearAnswers();
}
void FiscalSimulator::setHandler(Handler handler)
{
    engine_->device().setHandler(std::move(handler));
}
void FiscalSimulator::setDeviceName(const QByteArray& name)
{
    engine_->device().setDeviceName(name);
}
void FiscalSimulator::setIdentification(const SimIdentification& id)
{
    engine_->device().setIdentification(id);
}
SimIdentification FiscalSimulator::identification() const
{
    return engine_->device().identification();
}
void FiscalSimulator::setFrameTimeout(std::chrono::milliseconds timeout)
{
    engine_->device().setFrameTimeout(timeout);
}
void FiscalSimulator::setLinePace(int baud)
{
    engine_->setLinePace(baud);
}

void FiscalSimulator::setAnswerDelay(std::chrono::milliseconds delay)
{
    engine_->setAnswerDelay(delay);
}

void FiscalSimulator::setFaults(const SimFaults& faults, int answers)
{
    engine_->device().setFaults(faults, answers);
}
void FiscalSimulator::clearFaults()
{
    engine_->device().clearFaults();
}

std::vector<SimRequest> FiscalSimulator::requests() const
{
    return engine_->requests();
}
std::size_t FiscalSimulator::requestCount() const
{
    return engine_->requestCount();
}
void FiscalSimulator::clearRequests()
{
    engine_->clearRequests();
}
bool FiscalSimulator::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    return engine_->waitForRequests(count, timeout);
}
int FiscalSimulator::connectionsAccepted() const
{
    return engine_->connectionsAccepted();
}
bool FiscalSimulator::waitForNoClient(std::chrono::milliseconds timeout) const
{
    return engine_->waitForNoClient(timeout);
}
void FiscalSimulator::setObserver(Observer observer)
{
    engine_->setObserver(std::move(observer));
}

} // namespace sim
