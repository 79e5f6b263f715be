#pragma once
// Exceptions that the utility routines let through to their callers, named
// after the failures they stand for.
#include <QString>
#include <stdexcept>
#include <string>

// A text that is not what a conversion expects ("No Hex-Number").
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromStdString(what()); }
};

// A file or folder that cannot be opened, read or written.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromStdString(what()); }
};
