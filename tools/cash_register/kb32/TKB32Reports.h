#pragma once
// The report pages of the X-series tool below their forms: X and Z reports with the
// sums by tax group, group and department turnover, operator and item reports, the
// fiscal-memory reports, the diagnostic print, the electronic journal (commands 124
// and 125, shown as it arrives, with progress and stop), fiscalisation, cash in and
// out and the emergency command.
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QDateTime>
#include <QStringList>
#include <array>

struct TKB32DayReportValues {
    QString lbZnumVal = QStringLiteral("0");
    std::array<QString, 8> lbVat, lbStornoVat; // groups А..З
    QString lbTotal = QStringLiteral("0.00"), lbStornoTotal = QStringLiteral("0.00");
    TKB32DayReportValues()
    {
        lbVat.fill(QStringLiteral("0.00"));
        lbStornoVat.fill(QStringLiteral("0.00"));
    }
};

struct TKB32TurnoverValues {
    QString lbGrpDeptSales, lbGrpDeptTurnover, lbGrpDeptName, lbDeptPrice, lbDeptVAT;
};

struct TKB32FiscalValues {
    QString ledSerial, ledFMnumber, ledEIK, ledEIKname;
};

struct TKB32CashValues {
    QString lbCashSum = QStringLiteral("......."), lbCashIn = QStringLiteral("......."),
            lbCashOut = QStringLiteral(".......");
};

// Where the journal's lines go as they arrive (the memo of the page).
struct TKB32JournalSink {
    std::function<void()> clear;
    std::function<void(const QString& line)> add;
};

class TKB32Reports : public TKB32Page {
public:
    static constexpr int kNoDocument = -105000;
    static constexpr int kNoMoreLines = -100003;

    TKB32Reports(TKB32Device& device, Controls controls, TLongWork& work)
        : TKB32Page(device, std::move(controls)), work_(work), maxDocumentLines_(kJournalDocumentLines)
    {
    }

    // X (true) or Z report.
    bool printDayReport(bool x, TKB32DayReportValues& v);
    // "По група" (byGroup) with command 87, "По департамент" with 88.
    bool btnGrpDeptReportClick(const QString& number, bool byGroup, TKB32TurnoverValues& v);
    bool btnPrintOperReportClick(const QString& from, const QString& to, bool clear);
    bool btnPLUreportClick(int kind, const QString& from, const QString& to);
    bool bbtnPrintDiag1Click();
    bool bbtnFMbyNumberClick(int kind, const QString& from, const QString& to);
    bool bbtnFMrepDateClick(int kind, const QDate& from, const QDate& to);
    static QString dateText(const QDate& date); // 05-03-24

    // The journal: by document numbers, or by the date range's documents.
    bool bbtnGetKLENClick(bool byNumber, const QString& from, const QString& to, const QDateTime& start,
                          const QDateTime& end, int docType, const TKB32JournalSink& sink);
    bool getKLENbyNum(const QString& from, const QString& to, int docType, const TKB32JournalSink& sink);
    bool getKLENbyDate(const QDateTime& start, const QDateTime& end, int docType, const TKB32JournalSink& sink);
    // A moment of the date request: 01-03-24 08:00:00, " DST" in summer time.
    static QString momentText(const QDateTime& moment);
    static const QStringList& docTypes();
    static bool saveJournal(const QString& fileName, const QStringList& lines, QString& error);
    // Another bound of one document's lines (kJournalDocumentLines unless told).
    void setMaxDocumentLines(int lines) { maxDocumentLines_ = lines; }

    bool readFiscTab(TKB32FiscalValues& v);
    // Asks first; No sends nothing.
    bool bbtnFiscalizeClick(const TKB32FiscalValues& v);
    static const QString& fiscalizeQuestion();
    bool cashInOut(bool out, const QString& amount, TKB32CashValues& v);
    bool btnPanicOpClick();

private:
    bool simple(const char* name, uint16_t code, const QStringList& fields);
    bool readDocument(qint64 n, int docType, const TKB32JournalSink& sink, bool& endReading, TLongWork::Run& run);
    // A failed reading says so, the lines read so far stay in the memo.
    static QString journalFailedText(const QString& reason);
    void journalFailed(const QString& where, const TToolReply& r);
    // A reading cut short by "Стоп" at that document says so: the lines read are not the whole journal.
    void journalStopped(qint64 document);

    TLongWork& work_;
    int maxDocumentLines_;
};
