#pragma once
// How every page of the comma-framed cash-register tool talks to the device, all
// through one device session: raw commands with a text input, the table command 255
// in its read, find-next and write forms (TKA21Codec), and commands of the bound
// description found by name. Each exchange is judged by its own reply; the result
// checks report through the tool's message sink (a box with ShowErr, else the
// status bar). Fields are refused by name before anything is sent; the pages' number
// conversions of device texts live here too.
#include "tools/cash_register/ka21/TKA21Codec.h"
#include "tools/common/TToolSession.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

class Tdm;
class TCommandsItem;
class TFiscalDevice;
class TToolMessages;

// A conversion of a page failed; the operation reports it as its exception.
class TKA21_Error : public std::runtime_error {
public:
    explicit TKA21_Error(const QString& text) : std::runtime_error(text.toStdString()) { }
    QString text() const { return QString::fromStdString(what()); }
};

// One field of a table row to write: the caption the user knows it by and its text.
struct TKA21_Field {
    QString caption;
    QString value;
    int maxLength = 0; // the most the field holds; 0: any length
};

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

    // `newDevice`: the tool's switch for the newer models' variants (TKA21State).
    // `runner`: the tool's, which the exchanges give the window its turns through.
    TKA21Access(Tdm& dm, TToolMessages& messages, bool& newDevice, TToolRunner* runner = nullptr);

    Tdm& dm() { return dm_; }
    TFiscalDevice& core();
    TToolMessages& messages() { return messages_; }
    const TToolSession& session() const { return session_; }
    // True: errors in an information box; false: on the status bar.
    bool ShowErr = false;
    bool& NewDevice;
    // The settings record's model, and the model of the supported-device row of its global index.
    int model() const;
    int rowModel() const;

    // The general result check of an exchange's reply: true when it went through and
    // the device reported no error; else its message to a box or the status bar.
    bool StatusUpdate(const TToolReply& reply);
    // The check of a table answer: false for an empty answer or "E" and a digit.
    bool StatusUpdate_255(const QString& outParam);
    // The text StatusUpdate_255 gives an "E" answer's digit.
    static QString tableErrorText(int code);
    // Both checks of a table exchange (read or write: an empty answer confirms nothing).
    bool tableAccepted(const TToolReply& reply);
    // "Tallion" information box.
    void showInfo(const QString& msg);

    // One raw exchange, its answer split at `separator`, nothing judged.
    TToolReply exchange(uint16_t code, const QString& input, QChar separator = ka21codec::kCommaSeparator,
                        const TToolSecrets& secrets = {});
    // One raw exchange followed by the status check of its reply.
    TToolReply checked(uint16_t code, const QString& input, QChar separator = ka21codec::kCommaSeparator);
    // checked; the answer data in `answer`; true when the check passed.
    bool command(uint16_t code, const QString& input, QString& answer);
    // Command 255 with the text as it stands, the answer split at ";".
    TToolReply table(const QString& request, const TToolSecrets& secrets = {});
    // The reply of the last exchange this access made (a failed run asks whether the link went).
    const TToolReply& last() const { return last_; }
    // One operation of the form: after its first exchange that the link could not carry
    // (a time-out, a lost or closed link) nothing more is sent, and when it ends one
    // alert names the link's error and where it stopped, unless the operation told
    // the user itself (tellLinkLost).
    void beginOperation();
    void endOperation();
    bool linkLost() const { return watch_.lost; }
    // The technician closed the connection (the window's disconnect) while the tool works.
    bool disconnected() const;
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
    // The read form; the reply only (the caller checks it).
    TToolReply readRowRaw(int table, int row, const TToolSecrets& secrets = {});
    enum class Next { Found, End, Failed };
    // The first programmed row at or after `row`; Found with `found` and the answer's fields.
    Next findNext(int table, qint64 row, qint64& found, QStringList& fields);
    // Writes a row; the status check and the table answer check must pass.
    bool writeRow(int table, qint64 row, const QStringList& fields, const QStringList& titles = {});
    // The write form of these fields, each followed by ";", every field checked first
    // (separators, control characters, code page 1251, length): a refusal is shown as
    // an alert, nothing is sent and the reply is not exchanged.
    TToolReply writeRowReply(int table, int row, const std::vector<TKA21_Field>& fields);
    // True (and an alert naming the field) when a field may not be sent.
    bool refused(const std::vector<TKA21_Field>& fields);
    // writeRowReply followed by both checks.
    bool writeRowChecked(int table, int row, const std::vector<TKA21_Field>& fields);

    // A command of the bound description by its third human name; nullptr (and the
    // core's -10526) when there is none.
    TCommandsItem* named(const QString& humanName3);
    // A command by code, variant and version.
    TCommandsItem* byCode(int code, std::uint16_t variant, std::uint16_t version);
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

    // Input or output by position or by name; throws TKA21_Error when missing.
    static void setInput(TCommandsItem& command, int position, const QString& value);
    static bool setInput(TCommandsItem& command, const QString& name, const QString& value);
    static QString output(const TCommandsItem& command, int position);
    static QString output(const TCommandsItem& command, const QString& name, bool* found = nullptr);
    // Field n (from 0) of a text split at one separator; empty beyond the last field.
    static QString field(const QString& source, int index, QChar separator = QLatin1Char(';'));

    // "1;" or "0;" appended to a row text.
    static void addBoolToStr(QString& s, bool value);

    // The dates the device writes with a two-digit year: 2000 to 2099.
    static QDate firstTwoDigitYearDate() { return QDate(2000, 1, 1); }
    static QDate lastTwoDigitYearDate() { return QDate(2099, 12, 31); }
    // True (and an alert naming the range) when a date cannot go with a two-digit year.
    bool dateRefused(const QDate& date);

    // A text as a number for a page ("%.2f" and the like); throws TKA21_Error when it is none.
    static double toNumber(const QString& text);
    static long long toInteger(const QString& text);
    // A row read from table `table` must hold at least `count` fields; else a
    // TKA21_Error naming the table and row.
    static void needFields(const QStringList& fields, int table, int row, int count);
    // Field k of that row as a whole number of int's range; else a TKA21_Error naming
    // table, row and field.
    static int integerField(const QStringList& fields, int table, int row, int k);
    // Hundredths of the currency unit as the shortest decimal text ("1234.5", "0").
    static QString hundredthsShort(const QString& text);
    // Hundredths with exactly two decimals ("12.50").
    static QString hundredthsFixed(const QString& text);

    // Runs an operation; an exception is shown as "Exception in method "<name>":<text>"
    // and gives false.
    template <class F>
    bool guarded(const QString& name, F&& body)
    {
        try {
            return body();
        } catch (const std::exception& e) {
            reportException(name, QString::fromUtf8(e.what()));
            return false;
        }
    }
    void reportException(const QString& name, const QString& text);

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
    // True, with the reply that found the link lost as the last one, when the running
    // operation lost its link: nothing more is sent.
    bool heldByLostLink();
    // The last exchange of a running operation found the link lost at `where()`.
    template <class Where>
    void watchLink(Where where)
    {
        if (!watch_.active || !last_.linkFailed())
            return;
        watch_.lost = true;
        watch_.where = where();
        watch_.reply = last_;
    }

    TToolSession session_;
    TToolReply last_;
    LinkWatch watch_;
};

// Restores a Boolean (ShowErr during a journal reading) when it goes.
class TKA21_FlagGuard {
public:
    TKA21_FlagGuard(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~TKA21_FlagGuard() { flag_ = saved_; }
    TKA21_FlagGuard(const TKA21_FlagGuard&) = delete;
    TKA21_FlagGuard& operator=(const TKA21_FlagGuard&) = delete;

private:
    bool& flag_;
    bool saved_;
};
