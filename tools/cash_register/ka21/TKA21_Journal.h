#pragma once
// "Прочитане на КЛЕН": the electronic journal read line by line into the page's memo,
// by date and time on the older models (command 119), by document number, date range
// or daily-report range on the newer ones (commands 124 and 125), and saved as a text
// file in code page 1251.
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TLineBatcher.h"
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <optional>

class TLongWork;

// Where the lines go as they arrive: the memo of the tab.
struct TKA21_JournalSink {
    std::function<void()> clear;
    std::function<void(const QString& line)> add;
};

using TKA21_LineBatcher = TLineBatcher;

struct TKA21_JournalRequest {
    QDateTime start, end; // the pickers of the tab, date with time
    int cbxKLdocType = 0; // newer tab: the document type, sent as its position
    bool chbxKLrangeBynum = false;
    QString edKLfromNo, edKLtoNo;
};

class TKA21_Journal {
public:
    static constexpr int kZReports = 2; // "Дневни Z отчети"
    // The most lines one document of the journal (or the older reading of a period) may
    // have: a device that never ends one would else be read for ever.
    static constexpr int kMaxDocumentLines = kJournalDocumentLines;

    // `work` gives progress and the stop button (Stop_read_klen); a second reading is refused while one runs.
    TKA21_Journal(TKA21Access& x, TLongWork& work) : x_(x), work_(work) { }

    // The older reading (ts_KLEN_OLD); false when nothing was read.
    bool btnGetKLENClick(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink);
    // The newer reading (ts_KLEN_NEW).
    bool btnGetKLENnewClick(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink);
    bool getKLENbyNum(const QString& from, const QString& to, int docType, const TKA21_JournalSink& sink);
    bool getKLENbyDate(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink);
    bool getKLENbyZrep(const QString& from, const QString& to, int docType, const TKA21_JournalSink& sink);
    // The range check: the end must be later than the start; false with the message.
    bool check_KLENDateRange(const QDateTime& start, const QDateTime& end);

    // Writes the lines, each followed by CR LF, in code page 1251 without a byte-order mark.
    static bool saveLines(const QString& fileName, const QStringList& lines, QString& error);
    static QStringList docTypes();
    // Another bound of one document's lines (kMaxDocumentLines unless told).
    void setMaxDocumentLines(int lines) { maxDocumentLines_ = lines; }

private:
    bool readOlder(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink);
    // The lines after the first, one request each by `step` (false: nothing to ask; a
    // line left empty: the device has no more), until the user stops, the link fails or
    // the bound of lines is reached.
    bool readFollowing(const TKA21_JournalSink& sink, const std::function<bool(TToolReply&, std::optional<QString>&)>& step);
    bool readDocument(qint64 n, int docType, const TKA21_JournalSink& sink, bool& failed);
    void documentFailed(qint64 n, const TToolReply& reply);
    // A line the link could not bring ends the reading with an alert: true then.
    bool failedAt(const TToolReply& reply, int linesRead);
    // A reading cut short by "Стоп" says so and where, the lines read kept; one the
    // technician's disconnect cut short says nothing.
    void stoppedAfterLine(int linesRead);
    void stoppedAtDocument(qint64 n);

    TKA21Access& x_;
    TLongWork& work_;
    int maxDocumentLines_ = kMaxDocumentLines;
};
