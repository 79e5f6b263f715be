#pragma once
// How every page of the comma-framed cash-register tool talks to the device, all
// through the main data module's core: raw commands with a text input, the table
// command 255 in its read, find-next and write forms, and commands of the bound
// description found by name. The result checks report through the tool's message
// sink (a box with ShowErr, else the status bar).
#include <QString>
#include <QStringList>

#include <cstdint>

class Tdm;
class TCommandsItem;
class TToolMessages;

class TKA21Access {
public:
    static constexpr uint16_t kTableCommand = 255;
    // The marks of the three table forms; Windows-1251 makes them 0x84, 0x89, 0x86.
    static constexpr char16_t kReadMark = u'\u201E'; // „
    static constexpr char16_t kFindNextMark = u'\u2030'; // ‰
    static constexpr char16_t kWriteMark = u'\u2020'; // †

    TKA21Access(Tdm& dm, TToolMessages& messages);

    Tdm& dm() { return dm_; }
    TToolMessages& messages() { return messages_; }
    // True: errors in an information box; false: on the status bar.
    bool ShowErr = false;

    // The general result check after an exchange: the error container's last code.
    bool StatusUpdate();
    // The check of a table answer: false for an empty answer or "E" and a digit.
    bool StatusUpdate_255(const QString& outParam);
    // The text StatusUpdate_255 gives an "E" answer's digit.
    static QString tableErrorText(int code);
    // "Tallion" information box.
    void showInfo(const QString& msg);

    // One raw exchange; the answer data in `answer`; then the status check.
    bool command(uint16_t code, const QString& input, QString& answer);

    static QString readForm(int table, qint64 row, const QStringList& extra = {});
    static QString findNextForm(int table, qint64 row);
    // Throws TRecordError naming the field when a value holds ";" or a control
    // character: such a value would shift every later field of the row.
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
    bool execute(TCommandsItem& command, const QStringList& inputs = {});

    // "1;" or "0;" appended to a row text.
    static void addBoolToStr(QString& s, bool value);

private:
    Tdm& dm_;
    TToolMessages& messages_;
};
