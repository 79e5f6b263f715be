#pragma once
// What a tool's operation raises when a value cannot go to the device: the user's
// text, shown by the operation runner as the handler's exception.
#include <QString>

#include <stdexcept>

class TToolError : public std::runtime_error {
public:
    explicit TToolError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};
