#include "tools/common/TToolSession.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/Tdm.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolRunner.h"

#include <QScopeGuard>

bool TToolReply::linkFailed() const
{
    switch (code) {
    case rc::OpenError:
    case rc::CloseError:
    case rc::Timeout:
    case rc::IOError:
    case rc::ClientCannotConnect:
    case rc::ClientCannotDisconnect:
    case rc::ConnectorNotAssigned:
    case rc::DeviceNotConnected:
    case rc::ConnectionNotActive:
        return true;
    default:
        return false;
    }
}

const QStringList& TToolReply::fields() const
{
    if (!split_) {
        fields_ = TToolSession::split(answer, separator_);
        split_ = true;
    }
    return fields_;
}

void TToolReply::setAnswer(const QString& text, QChar separator)
{
    answer = text;
    separator_ = separator;
    fields_.clear();
    split_ = answer.isEmpty();
}

void TToolReply::setFields(QStringList fields)
{
    fields_ = std::move(fields);
    split_ = true;
}

TFiscalDevice& TToolSession::core() const
{
    return dm_.fCore();
}

QStringList TToolSession::split(const QString& text, QChar separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

TToolReply TToolSession::current(bool exchanged) const
{
    TToolReply reply;
    reply.exchanged = exchanged;
    reply.code = dm_.err_().LastErrorCode();
    if (reply.code != 0)
        reply.message = dm_.err_().LastErrorMessage();
    return reply;
}

namespace {

// One exchange with the runner's turns while it waits for its answer; the operation ends
// after it when the runner ended that wait.
template <class Exchange>
bool withWaitTurns(Tdm& dm, TToolRunner* runner, Exchange exchange)
{
    if (!runner)
        return exchange();
    const Tdm::TWaitTurn before = dm.set_WaitTurn([runner] { return runner->waitTurn(); });
    const auto restore = qScopeGuard([&dm, &before] { dm.set_WaitTurn(before); });
    const bool exchanged = exchange();
    runner->afterExchange();
    return exchanged;
}

} // namespace

bool TToolSession::maySend() const
{
    if (!runner_)
        return true;
    runner_->beforeExchange();
    return runner_->sends();
}

TToolReply TToolSession::notSent() const
{
    TToolReply reply;
    reply.code = rc::ConnectionNotActive;
    reply.message = dm_.err_().get_ErrorMessageByCode(reply.code);
    return reply;
}

TToolReply TToolSession::exchange(std::uint16_t command, const QString& input, QChar separator,
                                  const TToolSecrets& secrets) const
{
    if (!maySend())
        return notSent();
    TFiscalDevice& c = core();
    if (!secrets.request.isEmpty())
        c.mask_InTraffic(secrets.request);
    if (!secrets.answer.empty()) {
        std::vector<TAnswerSecret> parts;
        for (const TToolAnswerSecret& s : secrets.answer)
            parts.push_back(TAnswerSecret{s.field, s.from, s.count});
        c.mask_AnswerInTraffic(std::move(parts), {QString(separator)});
    }
    QString answer;
    const bool exchanged = withWaitTurns(dm_, runner_, [&] { return c.customCommand(command, input, answer); });
    TToolReply reply = current(exchanged);
    reply.setAnswer(answer, separator);
    return reply;
}

TToolReply TToolSession::execute(TCommandsItem& command) const
{
    if (!maySend())
        return notSent();
    const bool exchanged = withWaitTurns(dm_, runner_, [&] { return command.Execute(); });
    return current(exchanged);
}
