#pragma once
// The tool's exception texts: a routine that raises wraps the error in its own name,
// a handler reports it in the platform's plain box, both as
// "Exception in method "<name>":<message>" (TToolMessages::exceptionText).
#include "tools/common/TToolMessages.h"

#include <QString>

#include <exception>
#include <stdexcept>

[[noreturn]] inline void raiseIn(const char* name, const std::exception& e)
{
    throw std::runtime_error(
        TToolMessages::exceptionText(QLatin1String(name), QString::fromUtf8(e.what())).toUtf8().toStdString());
}

inline void reportIn(TToolMessages& messages, const char* name, const std::exception& e)
{
    messages.exceptionIn(QLatin1String(name), QString::fromUtf8(e.what()));
}
