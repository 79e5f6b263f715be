#pragma once
// The electronic journal (КЛЕН) through command 119: general information, the
// differences to the fiscal memory, the check of one Z report, printing and
// reading of documents by date-times or numbers, and saving what was read.
// Pages jvpg_09_KLEN_01 .. 03.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QDateTime>
#include <QMetaObject>
#include <array>
#include <functional>

class TQuillonJournal : public TQuillonLogic {
public:
    explicit TQuillonJournal(TQuillonContext& context);
    ~TQuillonJournal() override;

    struct DocumentType {
        const char* text;
        const char* code;
    };
    static const std::array<DocumentType, 12> kDocumentTypes;

    // The reading view mem_KLEN: the lines read (the page's data does not carry them, so a
    // long reading appends in constant time). The form is given the new lines as they
    // come, gathered until the long work next shows what it has, so that the view is
    // not laid out for each line.
    QStringList lines;
    std::function<void(const QStringList& newLines)> onLines;
    std::function<void()> onClear;
    // The save dialog SD_ of the page (a test may answer in its place); empty: cancelled.
    std::function<QString()> chooseSaveFile;

    void btn_119IClick();
    bool parse_JournalInfo();
    void btn_119_CPClick();
    void btn_119_CRZClick();
    bool check_ZReportNumber();
    void btn_119PDATESClick();
    void btn_119PNUMSClick();
    bool check_PrintByNumbersInput();
    // btn_119R_DATES: the reading by the tab of pc_GET_KLEN.
    bool read_Journal();
    bool check_ReadByNumbersInput();
    void enable_JournalReadControls(bool enable);
    void btn_DeleteKLENClick();
    // btn_SAVE_KLEN: the save dialog, then the lines of the view into the file.
    void btn_SAVE_KLENClick();
    // The lines of the view into the file, one text line each (UTF-8).
    bool save_Journal(const QString& fileName);

    QString build_PrintByDatesInput();
    QString build_PrintByNumbersInput();
    QString build_ReadByDatesInput();
    QString build_ReadByNumbersInput();
    static QString format_JournalDateTime(const QDateTime& value);
    // One portion: its rows into the view; the marker is "F" at the end.
    bool parse_JournalRows();
    const QString& marker() const { return marker_; }

private:
    static QString typeCode(int item);
    // A range whose start is after its end is refused; one the printer keeps is confirmed.
    bool rangeConfirmed(const TQuillonJournalRange& range, TQuillonJournalField& refused);
    bool numbersAccepted(const TQuillonJournalNumbers& numbers, bool reading, TQuillonJournalField& refused);
    QString fontSign() const;
    bool read_Loop(const QString& input);
    // A reading cut short by "Прекратяване на операцията" says after which line: the lines
    // read are not the whole journal.
    void stopped();
    void add_Line(const QString& line);
    void show_NewLines();
    void enable(bool& idle, bool on);
    void enable_Information(bool on);

    QString marker_;
    QStringList pending_; // read, not yet given to the form
    QMetaObject::Connection showing_;
};
