#pragma once
// The outcome of one exchange with the device, as a value: whether the core got the
// exchange through, the result code and its message as they stood right after it, the
// answer text and its fields split at the separator the caller named.
#include <QChar>
#include <QString>
#include <QStringList>

struct [[nodiscard]] TToolReply {
    bool exchanged = false; // the core's verdict on the exchange
    int code = 0; // the error container's code right after the exchange (0: none)
    QString message; // its text
    QString answer; // the answer's data as text; set with setAnswer

    // The exchange went through and the device reported no error.
    bool ok() const { return exchanged && code == 0; }
    // The exchange failed for the link (not open, lost, silent) rather than for
    // what the device answered: a multi-command operation ends there.
    bool linkFailed() const;
    // The answer split at the caller's separator (an empty answer: none). Split when
    // first asked for, so a caller that takes the answer whole pays for no fields.
    const QStringList& fields() const;
    // Field n (from 0), empty past the last one.
    QString field(int n) const { return fields().value(n); }
    // The answer, and the separator its fields are split at.
    void setAnswer(const QString& text, QChar separator);
    // Fields the caller split otherwise (at several separators), taken as they are.
    void setFields(QStringList fields);

private:
    QChar separator_;
    mutable bool split_ = true; // fields_ holds the answer's fields
    mutable QStringList fields_;
};
