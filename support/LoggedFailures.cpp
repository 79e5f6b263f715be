/*
 * Turns a survived failure into one line of text and hands it to the error log, with the warning
 * output as the fallback.
 */
#include "support/LoggedFailures.h"

#include "support/TErrContainer.h"

#include <QDebug>
#include <exception>

QString currentExceptionText()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return QString();
    // An exception_ptr does not show its type, so the exception is thrown again here for the
    // handlers to sort it.
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

void log_Failure(const QString& where, const QString& what, TErrContainer* errors)
{
    const QString line = where + QStringLiteral(": ") + what;
    if (errors && errors->LogFile().LogErrors()) {
        try {
            // A false answer falls through to the warning just as a std::exception does; only a
            // written line ends the routine here.
            if (errors->log_Message(line))
                return;
        } catch (const std::exception&) {
            // the log itself failed: the warning below still says what happened
        }
    }
    qWarning().noquote() << line;
}

void log_CaughtException(const QString& where, TErrContainer* errors)
{
    log_Failure(where, currentExceptionText(), errors);
}
