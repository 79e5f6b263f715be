#pragma once
// The tool's exception texts: a routine that raises wraps the error in its own name,
// a handler reports it in the platform's plain box, both as
// "Exception in method "<name>":<message>" (TToolMessages::exceptionText). A lost link
// passes through unwrapped and ends as one alert naming where the work stopped.
#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"

#include <QString>

#include <exception>
#include <stdexcept>

// The link went down or the device stays silent: a multi-command operation ends here.
class TKB32LinkLost : public TToolError {
public:
    using TToolError::TToolError;
};

[[noreturn]] inline void raiseIn(const char* name, const std::exception& e)
{
    if (const auto* lost = dynamic_cast<const TKB32LinkLost*>(&e))
        throw *lost;
    throw std::runtime_error(
        TToolMessages::exceptionText(QLatin1String(name), QString::fromUtf8(e.what())).toUtf8().toStdString());
}

inline void reportIn(TToolMessages& messages, const char* name, const std::exception& e)
{
    if (const auto* lost = dynamic_cast<const TKB32LinkLost*>(&e))
        messages.alert(lost->text());
    else
        messages.exceptionIn(QLatin1String(name), QString::fromUtf8(e.what()));
}
