#pragma once
// One tool's way to its device: raw exchanges through the bound core, each returning a
// reply value with the answer split at the caller's separator, so no tool steers or
// reads the core's shared delimiter and answer lists. Secrets the request or the answer
// holds are shown as '*' in the traffic, the device still gets the real bytes.
#include "tools/common/TToolReply.h"
#include "tools/common/TToolRunner.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class Tdm;
class TFiscalDevice;
class TCommandsItem;

// A part of an answer that is a secret: field (at the reply's separator), from, count.
struct TToolAnswerSecret {
    int field = -1;
    int from = 0;
    int count = -1;
};

struct TToolSecrets {
    QStringList request; // texts of the request shown as '*'
    std::vector<TToolAnswerSecret> answer; // parts of the answer shown as '*'
};

class TToolSession {
public:
    // With the tool's runner, every exchange is first told to it (TToolRunner::beforeExchange),
    // the window has the runner's turns while the exchange waits for its answer
    // (TToolRunner::waitTurn), and once the tool closes with the program (the main window
    // has gone) nothing is sent outside a unit (TToolRunner::TUnit): the exchange fails as
    // after a lost link (linkFailed), so whatever runs unwinds.
    explicit TToolSession(Tdm& dm, TToolRunner* runner = nullptr) : dm_(dm), runner_(runner) {}

    // A unit started on the device (TToolRunner::TUnit) of this session's runner, for as
    // long as it lives; nothing without a runner.
    class TUnit {
    public:
        explicit TUnit(const TToolSession& session, bool openOnDevice = false)
        {
            if (session.runner_)
                unit_.emplace(*session.runner_, openOnDevice);
        }

    private:
        std::optional<TToolRunner::TUnit> unit_;
    };

    Tdm& dm() const { return dm_; }
    TFiscalDevice& core() const;

    // One framed exchange of the command with this input; the answer split at `separator`.
    TToolReply exchange(std::uint16_t command, const QString& input, QChar separator,
                        const TToolSecrets& secrets = {}) const;
    // A command of the bound description run through its typed road; the reply carries
    // the result, no answer fields (the command's outputs hold them).
    TToolReply execute(TCommandsItem& command) const;
    // The reply of the error container as it stands (after work the core did itself).
    TToolReply current(bool exchanged) const;

    // Text split at one separator as the replies split it: an empty text has no fields.
    static QStringList split(const QString& text, QChar separator);

private:
    bool maySend() const;
    TToolReply notSent() const; // the reply of an exchange not sent: the link's failure

    Tdm& dm_;
    TToolRunner* runner_;
};
