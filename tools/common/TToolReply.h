#pragma once
// The outcome of one exchange with the device, as a value: whether the core got the
// exchange through, the result code and its message as they stood right after it, the
// answer text and its fields split at the separator the caller named.
#include <QString>
#include <QStringList>

struct [[nodiscard]] TToolReply {
    bool exchanged = false; // the core's verdict on the exchange
    int code = 0; // the error container's code right after the exchange (0: none)
    QString message; // its text
    QString answer; // the answer's data as text
    QStringList fields; // the answer split at the caller's separator (empty answer: none)

    // The exchange went through and the device reported no error.
    bool ok() const { return exchanged && code == 0; }
    // The exchange failed for the link (not open, lost, silent) rather than for
    // what the device answered: a multi-command operation ends there.
    bool linkFailed() const;
    // Field n (from 0), empty past the last one.
    QString field(int n) const { return fields.value(n); }
};
