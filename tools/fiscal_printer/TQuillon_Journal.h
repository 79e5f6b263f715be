#pragma once
// The electronic journal (КЛЕН) through command 119: general information, the
// differences to the fiscal memory, the check of one Z report, printing and
// reading of documents by date-times or numbers, and saving what was read.
// Pages jvpg_09_KLEN_01 .. 03.
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TQuillon_Journal {
public:
    struct DocumentType {
        const char* text;
        const char* code;
    };
    static const std::array<DocumentType, 12> kDocumentTypes;

    explicit TQuillon_Journal(TQuillon_Exchange& io) : io_(io) {}

    // ---- Controls --------------------------------------------------------------
    std::array<QString, 6> lb_119I; // TOT, USED, C1, C2, D1, D2
    QString ed_119CRZ = QStringLiteral("1");
    std::array<QString, 5> lb_119CRZ; // FDOCS, DT, DOCSNUM, BUFSIZE, SK
    QString lb_119CRZ_SZ;
    bool lb_119CRZ_SZ_visible = false;
    bool chbx_119FONT = false;
    int cbx_119PTYPE = 0, cbx_119R_TYPE = 0;
    QDateTime printStart, printEnd; // the date of D11/D21 with the time of D12/D22
    bool chbx_119P_ZNUM = false;
    QString ed_119P_ZNUM = QStringLiteral("1"), ed_119P_D1, ed_119P_D2;
    int pc_GET_KLEN = 0; // 0: by date-times, 1: by numbers
    QDateTime readStart, readEnd;
    bool chbx_119RZNUM = false;
    QString ed_119R_ZNUM = QStringLiteral("1"), ed_119R_D1, ed_119R_D2;
    QString focus;

    // The reading view (mem_KLEN): every line read, and the form's view told of each.
    QStringList mem_KLEN;
    std::function<void(const QString& line)> onLine;
    std::function<void()> onClear;
    // The stop flag of the reading (fSTOP_THIS), set by the stop button.
    bool fSTOP_THIS = false;
    bool reading() const { return reading_; }
    // The controls of the reading group are disabled while it runs.
    std::function<void(bool enable)> enable_JournalReadControls;

    // ---- Operations ------------------------------------------------------------
    bool run_119I();
    bool parse_JournalInfo();
    bool run_119CP();
    bool check_ZReportNumber();
    bool run_119CRZ();
    bool run_119PDATES();
    bool check_PrintByNumbersInput();
    bool run_119PNUMS();
    bool read_Journal();
    bool check_ReadByNumbersInput();
    void clear_Journal();
    // Writes the lines of the view to the file, one text line each (UTF-8).
    bool save_Journal(const QString& fileName, QString& error) const;

    QString build_PrintByDatesInput() const;
    QString build_PrintByNumbersInput() const;
    QString build_ReadByDatesInput() const;
    QString build_ReadByNumbersInput() const;
    static QString format_JournalDateTime(const QDateTime& value);
    // The page change: the start is today at the time one hour ago, the end now.
    void set_DefaultDates(const QDateTime& now);

    // One portion of a reading: false when its marker is "F".
    bool parse_JournalRows();
    QString marker() const { return marker_; }

private:
    bool refuse(const QString& text, const char* control);
    bool read_Loop(const QString& input);
    void add_Line(const QString& line);
    QString typeCode(int item) const;
    QString fontSign() const;

    TQuillon_Exchange& io_;
    QString marker_;
    bool reading_ = false;
};
