#pragma once
// How every page of the comma-framed cash-register tool talks to the device, all
// through one device session: raw commands with a text input, the table command 255
// in its read, find-next and write forms (TKA21Codec), and commands of the bound
// description found by name. Each exchange is judged by its own reply; the result
// checks report through the tool's message sink (a box with ShowErr, else the
// status bar).
#include "tools/cash_register/ka21/TKA21Codec.h"
#include "tools/common/TToolSession.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <utility>

class Tdm;
class TCommandsItem;
class TToolMessages;

// How the user knows an input of a description command: the caption of the field it was
// typed in (and its row, for a list) and the most the field holds (0: any length).
struct TKA21Input {
    TKA21Input(int position, QString caption, int maxLength = 0, int row = 0)
        : position(position), caption(std::move(caption)), maxLength(maxLength), row(row)
    {
    }
    // The input found by its name in the description.
    TKA21Input(QString name, QString caption) : caption(std::move(caption)), name(std::move(name)) {}

    int position = -1; // the input's position in the command, from 0
    QString caption;
    int maxLength = 0;
    int row = 0;
    QString name;
};

class TKA21Access {
public:
    static constexpr uint16_t kTableCommand = ka21codec::kTableCommand;

    TKA21Access(Tdm& dm, TToolMessages& messages);

    Tdm& dm() { return dm_; }
    TToolMessages& messages() { return messages_; }
    const TToolSession& session() const { return session_; }
    // True: errors in an information box; false: on the status bar.
    bool ShowErr = false;

    // The general result check of an exchange's reply: true when it went through and
    // the device reported no error; else its message to a box or the status bar.
    bool StatusUpdate(const TToolReply& reply);
    // The check of a table answer: false for an empty answer or "E" and a digit.
    bool StatusUpdate_255(const QString& outParam);
    // The text StatusUpdate_255 gives an "E" answer's digit.
    static QString tableErrorText(int code);
    // "Tallion" information box.
    void showInfo(const QString& msg);

    // One raw exchange, its answer split at `separator`, nothing judged.
    TToolReply exchange(uint16_t code, const QString& input, QChar separator = ka21codec::kCommaSeparator,
                        const TToolSecrets& secrets = {});
    // One raw exchange followed by the status check of its reply.
    TToolReply checked(uint16_t code, const QString& input, QChar separator = ka21codec::kCommaSeparator);
    // checked; the answer data in `answer`; true when the check passed.
    bool command(uint16_t code, const QString& input, QString& answer);
    // The reply of the last exchange this access made (a failed run asks whether the link went).
    const TToolReply& last() const { return last_; }
    // One operation of the form: after its first exchange that the link could not carry
    // (a time-out, a lost or closed link) nothing more is sent, and when it ends one
    // alert names the link's error and where it stopped, unless the operation told
    // the user itself (tellLinkLost).
    void beginOperation();
    void endOperation();
    bool linkLost() const { return watch_.lost; }
    // The operation's own alert about the lost link (the only one of the operation).
    void tellLinkLost(const QString& text);

    // Why the last exchange failed, for the user: the link's or device's error, the
    // table error of an "E" answer, or an answer that confirmed nothing.
    QString lastFailure() const;

    // Throws TRecordError naming the field when a value holds ";", a control character
    // or a character code page 1251 cannot carry: nothing of the row is sent then.
    static QString writeForm(int table, qint64 row, const QStringList& fields, const QStringList& titles = {});

    // Reads a row: both checks must pass; `fields` gets the answer split at ";"
    // (the data from field 2 on).
    bool readRow(int table, qint64 row, QStringList& fields, const QStringList& extra = {});
    enum class Next { Found, End, Failed };
    // The first programmed row at or after `row`; Found with `found` and the answer.
    Next findNext(int table, qint64 row, qint64& found, QString& answer);
    // Writes a row; the status check and the table answer check must pass.
    bool writeRow(int table, qint64 row, const QStringList& fields, const QStringList& titles = {});

    // A command of the bound description by its third human name; nullptr (and the
    // core's -10526) when there is none.
    TCommandsItem* named(const QString& humanName3);
    // Fills the inputs by position, executes, checks the status.
    bool execute(TCommandsItem& command, const QStringList& inputs = {}, std::span<const TKA21Input> captions = {});
    // Executes and gives the reply, nothing judged. Every input is checked first
    // (inputsRefusal): a refusal is shown as an alert and nothing is sent (the reply
    // is not exchanged and carries no message).
    TToolReply executeReply(TCommandsItem& command, std::span<const TKA21Input> captions = {});
    // The refusal of the first input of the command that may not be sent, empty when
    // all may: each value as the request will carry it (a decimal comma of a real
    // made a point, bracketed symbols expanded) may hold no separator of the command's
    // form, no control character, nothing code page 1251 cannot carry, and no more
    // than its field holds, nor change by its bracketed symbols. An input without a caption
    // is named as the description names it.
    static QString inputsRefusal(const TCommandsItem& command, std::span<const TKA21Input> captions = {});

    // "1;" or "0;" appended to a row text.
    static void addBoolToStr(QString& s, bool value);

private:
    Tdm& dm_;
    TToolMessages& messages_;
    struct LinkWatch {
        bool active = false; // an operation of the form is running
        bool lost = false;
        bool told = false;
        QString where;
        TToolReply reply; // the exchange that found the link lost
    };
    static QString placeOf(uint16_t code, const QString& input);

    TToolSession session_;
    TToolReply last_;
    LinkWatch watch_;
};
