#pragma once
// How the X-series tool talks to its device: raw commands through the data module's
// core, every field of a request followed by TAB, answers TAB-separated with the
// device's result code first (field 0) and the data from field 1 on; named device
// variables through command 255. One object per tool; the pages share it.
#include <QString>
#include <QStringList>
#include <cstdint>

class Tdm;
class TFiscalDevice;
class TToolMessages;

class TKB32Device {
public:
    // The device's "no such item" and "no such client" codes: the item and client scans
    // meet them at every free number, so they fail the check without a word.
    static constexpr int kNoItem = -111004;
    static constexpr int kNoClient = -106000;
    static constexpr int kNoIndex = -1; // a single variable: the index stays empty

    TKB32Device(Tdm& dm, TToolMessages& messages);

    Tdm& dm() const { return dm_; }
    TToolMessages& messages() const { return messages_; }

    // Errors as an alert (true) or in the status bar (false).
    bool ShowErr = false;

    // TAB and LF into the core's delimiter list, each once.
    static bool add_KB32_Delimiters(TFiscalDevice& core);
    bool add_KB32_Delimiters();

    // The result check after an exchange: true for the result code 0; the two scan
    // codes give false silently; any other code is reported (ShowErr) and gives false.
    bool StatusUpdate();
    // The last exchange's result code.
    int lastCode() const;

    // One raw exchange: sends the input with the command code; the answer is kept.
    // Returns the core's verdict; callers judge the result with StatusUpdate.
    bool send(uint16_t command, const QString& input);
    // False when the last exchange got no answer (the link is down or the device
    // silent): the scans end there instead of asking place after place in vain.
    bool answered() const { return answered_; }
    // The same for an input that holds a secret: the traffic shows it as '*'.
    bool sendSecret(uint16_t command, const QString& input, const QString& secret);
    const QString& answer() const { return answer_; }
    // Field n of the last answer (0 the result code), empty past its end.
    QString field(int n) const { return get_DelimitedField(QLatin1Char('\t'), n, answer_); }

    // The input of a raw command: each field followed by TAB.
    static QString fieldsText(const QStringList& fields);
    // The command-255 forms; index kNoIndex leaves the index empty.
    static QString readVariableText(const QString& name, int index);
    static QString writeVariableText(const QString& name, int index, const QString& value);

    // Reads a variable: true with field 1 of the answer in value when the check passes.
    bool readVariable(const QString& name, int index, QString& value);
    // Writes a variable; a value that would shift the request's fields is refused.
    bool writeVariable(const QString& name, int index, const QString& value);

    // A TAB, LF, CR or other control character inside a request field would move the
    // fields after it: the text refusing such a value, naming the field (empty when
    // the value is sound).
    static QString fieldProblem(const QString& fieldName, const QString& value);
    // Reports the problem of the first unsound value through the alerts; true when all are sound.
    bool checkFields(const QList<QPair<QString, QString>>& namedValues);

    // Field `index` (from 0) of `source` split at `separator`; empty past the last field.
    static QString get_DelimitedField(QChar separator, int index, const QString& source);

private:
    Tdm& dm_;
    TToolMessages& messages_;
    QString answer_;
    bool answered_ = true;
};
