#pragma once
// The X-series tool's wire forms, built in one place: every field of a request followed
// by TAB; answers TAB-separated with the device's result code first (field 0) and the
// data from field 1 on; named device variables through command 255. Each exchange
// returns its reply value; the core's shared lists are never touched.
//
// An empty answer is a failed exchange: the core gives it the code -10524 (no fields),
// so `check` refuses it like any other error code and no page reads data from it.
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolSession.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class Tdm;
class TToolMessages;

// The X-series command codes the tool sends (the raw-command index of the tool).
namespace kb32cmd {
inline constexpr std::uint16_t panic = 60, setClock = 61, getClock = 62, invoiceRange = 66, dayReport = 69,
                               cashInOut = 70, diagnostic = 71, fiscalise = 72, taxRates = 83, groupReport = 87, deptReport = 88,
                               fmReportByDate = 94, fmReportByNumber = 95, eik = 98, operatorPassword = 101, operatorReport = 105,
                               item = 107, accumulatedSums = 110, itemReport = 111, operatorStatistics = 112,
                               journalByDate = 124, journalDocument = 125, client = 140, logo = 202,
                               servicePassword = 253, variable = 255;
}

class TKB32Device {
public:
    // The device's "no such item" and "no such client" codes: the item and client scans
    // meet them at every free number, so they fail the check without a word.
    static constexpr int kNoItem = -111004;
    static constexpr int kNoClient = -106000;
    static constexpr int kNoIndex = -1; // a single variable: the index stays empty
    static constexpr QChar kSeparator = QLatin1Char('\t');

    // `runner`: the tool's, which the exchanges give the window its turns through; once the
    // tool closes with the program nothing more is sent (TToolSession).
    TKB32Device(Tdm& dm, TToolMessages& messages, TToolRunner* runner = nullptr);

    Tdm& dm() const { return dm_; }
    TToolMessages& messages() const { return messages_; }
    // The way every exchange goes (a unit of several writes is held by it).
    const TToolSession& session() const { return session_; }

    // Errors as an alert (true) or in the status bar (false).
    bool ShowErr = false;

    // One raw exchange of the input with the command code, its answer split at TAB. Once
    // the tool closes with the program nothing is sent: the exchange fails as after a lost
    // link, so whatever runs unwinds.
    TToolReply exchange(std::uint16_t command, const QString& input, const TToolSecrets& secrets = {}) const;
    // A raw command with each field followed by TAB.
    TToolReply command(std::uint16_t code, const QStringList& fields, const TToolSecrets& secrets = {}) const
    {
        return exchange(code, fieldsText(fields), secrets);
    }
    // The command-255 exchanges; a secret's value shows as '*' in the traffic.
    TToolReply variable(const QString& name, int index, bool secret = false) const;
    TToolReply setVariable(const QString& name, int index, const QString& value, bool secret = false) const;

    // The result check of a reply: true for the result code 0; the two scan codes give
    // false silently; any other code is reported (ShowErr) and gives false. A lost link
    // raises TKB32LinkLost naming `where` (the command, variable or row).
    bool check(const TToolReply& reply, const QString& where = {}) const;
    // The technician closed the connection (the window's disconnect) while the tool works.
    bool disconnected() const;
    // The link's failure: no exchange took place or the core names the link.
    static bool linkLost(const TToolReply& reply) { return !reply.exchanged || reply.linkFailed(); }
    // The alert of a lost link: the link named, the core's reason and where the work stopped.
    static QString linkLostText(const TToolReply& reply, const QString& where);

    // The input of a raw command: each field followed by TAB.
    static QString fieldsText(const QStringList& fields);
    // The command-255 forms; index kNoIndex leaves the index empty.
    static QString readVariableText(const QString& name, int index);
    static QString writeVariableText(const QString& name, int index, const QString& value);

    // Reads a variable: true with field 1 of the answer in value when the check passes
    // and the answer has the form of a value (see answerProblem), or the empty value for
    // the result code alone ("0\t"); a secret's value shows as '*' in the traffic.
    bool readVariable(const QString& name, int index, QString& value, bool secret = false) const;
    // The fields the answer has, the result code among them: each field is followed by
    // TAB, so a TAB that closes the last field starts no new one ("0\t1.00\t" has two).
    static int fieldCount(const TToolReply& reply);
    // What is wrong with the data fields first..last of an answer (empty when nothing):
    // a field missing, fields beyond the last, a control character inside one.
    // showText false (a secret's answer): the alert does not repeat the answer.
    static QString answerProblem(const TToolReply& reply, int last, int first = 1, bool showText = true);
    // The same for the data fields 1..last of an answer whose further fields are not looked at.
    static QString leadingFieldsProblem(const TToolReply& reply, int last);
    // Only whether the answer has the data fields 1..last (empty when it does).
    static QString missingFieldsProblem(const TToolReply& reply, int last);
    // Alerts that the device's answer for `where` cannot be taken, and why; the user is
    // told always, a garbled answer is no refusal the status bar may hold.
    void refuseAnswer(const QString& where, const QString& reason) const;
    // An empty answer, or one whose result code is no number.
    static bool garbled(const TToolReply& reply);
    // Whether an answer was refused for its form since the last readVariable began
    // (not for the device's result code).
    bool answerRefused() const { return answerRefused_; }
    // The name of a variable, with its index, as the alerts give it.
    static QString variableWhere(const QString& name, int index);
    // A device text as an alert shows it: control characters as \xNN, long texts cut.
    static QString shown(const QString& text);
    // Writes a variable; a value that may not go out is refused unsent.
    bool writeVariable(const QString& name, int index, const QString& value) const;

    // A value that would move the request's fields (TAB, LF, CR, other control
    // characters), that code page 1251 cannot carry, or longer than maxLength (0: any):
    // the text refusing it, naming the field and row (empty when the value is sound).
    static QString fieldProblem(const QString& fieldName, const QString& value, int maxLength = 0, int row = 0);
    // Reports the problem of the first unsound value through the alerts; true when all are sound.
    bool checkFields(const QList<QPair<QString, QString>>& namedValues) const;
    // The same for fields with their lengths and rows.
    bool checkFields(std::span<const TToolField> fields) const;
    // The rows of a grid's write: the first non-empty refusal `refusalOf` gives is alerted
    // (false); true when every row may go.
    bool rowsSound(const std::vector<int>& rows, const std::function<QString(int row)>& refusalOf) const;

    // Field `index` (from 0) of `source` split at `separator`; empty past the last field.
    static QString get_DelimitedField(QChar separator, int index, const QString& source);

private:
    static QString fieldsProblem(const TToolReply& reply, int last, int first, bool showText, bool beyondChecked);

    Tdm& dm_;
    TToolMessages& messages_;
    TToolSession session_;
    mutable bool answerRefused_ = false;
};
