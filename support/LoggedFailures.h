#pragma once
// Failures a routine survives and carries on after (a caught exception, a save or
// a purge that did not work) are written down with the place they happened,
// instead of vanishing.
#include <QString>

class TErrContainer;

// The message of the exception being handled: what() of a std::exception, else
// "unknown exception"; empty outside a catch block.
QString currentExceptionText();

// "where: what" goes into the error log of `errors` when there is one and it logs
// errors; otherwise, or when that log cannot be written, it is a warning (qWarning).
void log_Failure(const QString& where, const QString& what, TErrContainer* errors = nullptr);

// log_Failure with the exception being handled; call it inside a catch block.
void log_CaughtException(const QString& where, TErrContainer* errors = nullptr);
