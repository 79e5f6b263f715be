#pragma once
// The settings, report, journal and logo pages' side of the tool's device-data access
// (TKA21Access, on the tool's context): the same checks and forms, with the answer
// left to the page where the page looks at it itself, fields refused by name before
// anything is sent, and the pages' number conversions.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21Codec.h"
#include "tools/common/TToolSession.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <span>
#include <utility>
#include <vector>

class Tdm;
class TFiscalDevice;
class TCommandsItem;
class TToolMessages;
struct TKA21Context;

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

class TKA21_Exchange {
public:
    explicit TKA21_Exchange(TKA21Context& context);

    TKA21Context& context() const { return context_; }
    Tdm& dm() const;
    TFiscalDevice& core() const;
    TToolMessages& messages() const;

    // The tool's switches: errors in a box (ShowErr) or on the status bar; the newer models' variants.
    bool& ShowErr;
    bool& NewDevice;
    // The settings record's model, and the model of the supported-device row of its global index.
    int model() const;
    int rowModel() const;

    // The general result check of an exchange's reply; the message to a box or the status bar.
    bool StatusUpdate(const TToolReply& reply);
    // The table answer check: empty or "E<digit>" fails, with its message.
    bool StatusUpdate_255(const QString& outParam);
    // Both checks of a table exchange (read or write: an empty answer confirms nothing).
    bool tableAccepted(const TToolReply& reply);
    // The information box of the tool ("Tallion").
    void showInfo(const QString& text);

    // A raw command, its answer split at the separator; nothing judged.
    TToolReply custom(std::uint16_t command, const QString& input, QChar separator = ka21codec::kCommaSeparator,
                      const TToolSecrets& secrets = {});
    // Command 255 with the text as it stands, the answer split at ";".
    TToolReply table(const QString& request, const TToolSecrets& secrets = {});
    // The read form, both checks; the answer's fields at ";" (field 2 is the first data field).
    bool readRow(int tableNo, int row, QStringList& fields, const QString& extra = QString());
    // The read form; the reply only (the caller checks it).
    TToolReply readRowRaw(int tableNo, int row, const TToolSecrets& secrets = {});
    // The write form of these fields, each followed by ";", every field checked first
    // (separators, control characters, code page 1251): a refusal is shown as an alert,
    // nothing is sent and the reply is not exchanged.
    TToolReply writeRow(int tableNo, int row, const std::vector<TKA21_Field>& fields);
    // True (and an alert naming the field) when a field may not be sent.
    bool refused(const std::vector<TKA21_Field>& fields);
    // writeRow followed by both checks.
    bool writeRowChecked(int tableNo, int row, const std::vector<TKA21_Field>& fields);

    // A command of the bound description by its third human name; nullptr when missing.
    TCommandsItem* named(const QString& humanName3);
    // A command by code, variant and version.
    TCommandsItem* byCode(int code, std::uint16_t variant, std::uint16_t version);
    // Execute, then StatusUpdate of its reply. Every input is checked before anything
    // is sent (TKA21Access::inputsRefusal), named by its caption where one is given.
    bool run(TCommandsItem& command, std::span<const TKA21Input> captions = {});
    // Execute; the reply, nothing judged (the inputs checked as for run).
    TToolReply execute(TCommandsItem& command, std::span<const TKA21Input> captions = {});
    // Input or output by position or by name; throws TKA21_Error when missing.
    static void setInput(TCommandsItem& command, int position, const QString& value);
    static bool setInput(TCommandsItem& command, const QString& name, const QString& value);
    static QString output(const TCommandsItem& command, int position);
    static QString output(const TCommandsItem& command, const QString& name, bool* found = nullptr);

    // Field n (from 0) of a text split at one separator; empty beyond the last field.
    static QString field(const QString& source, int index, QChar separator = QLatin1Char(';'));
    // The write form's text: "†" table ";" row ";" and each field followed by ";".
    static QString writeForm(int tableNo, int row, const std::vector<TKA21_Field>& fields);
    static QString readForm(int tableNo, int row);
    // Refuses a text meant for a field list that holds a separator, a control character
    // or a character code page 1251 cannot carry: the message names the field; empty
    // when the text may be sent.
    static QString refusalFor(const QString& caption, const QString& value, const QString& separators);

    // A text file of these lines, each ended by CR LF, in code page 1251 without a byte-order mark.
    static bool writeLines1251(const QString& fileName, const QStringList& lines, QString& error);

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
    TKA21Context& context_;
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
