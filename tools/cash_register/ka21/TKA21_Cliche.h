#pragma once
// The header, footer and clock page ("Дата и клише"): the ten header lines of table 6
// and the ten footer lines of table 7, their alignment, export and import, and the
// device clock.
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QDate>
#include <QStringList>
#include <QTime>

// What the page shows: the texts of the two grids in table order and the two pickers.
struct TKA21_ClicheValues {
    QStringList header = QStringList(10, QString());
    QStringList footer = QStringList(10, QString());
    // The grids' current rows: a read request carries the current row's text.
    int headerCurrent = 0;
    int footerCurrent = 0;
    QDate date;
    QTime time;
};

class TKA21_Cliche {
public:
    static constexpr int kLines = 10;
    static constexpr int kLineSize = 42; // the size of a header or footer line

    explicit TKA21_Cliche(TKA21Access& x) : x_(x) { }

    void readCliche(TKA21_ClicheValues& v);
    bool btnSetClicheClick(const TKA21_ClicheValues& v);
    // The device's clock into the values; false (and the failed exchange's message in
    // `failure`, when one failed) when it could not be read.
    bool read_DeviceDateTime(TKA21_ClicheValues& v, QString* failure = nullptr);
    void btnGetDateECRClick(TKA21_ClicheValues& v);
    bool btnSetDateECRClick(const TKA21_ClicheValues& v);

    // The accumulated-sums check before the header is written: true when it may be written.
    bool sumsAllowWrite();

    // Export and import of the twenty lines (code page 1251, CR LF).
    static bool exportLines(const QString& fileName, const TKA21_ClicheValues& v, QString& error);
    static bool importLines(const QString& fileName, TKA21_ClicheValues& v, QString& error);

    static QString memoTxt_Left(const QString& txtVal, int maxChars = 42);
    static QString memoTxt_Center(const QString& txtVal, int MaxChars = 42);
    static QString memoTxt_Right(const QString& txtVal, int maxChars = 42);

private:
    bool readLines(int tableNo, QStringList& lines, int& current);
    bool writeLines(int tableNo, const QStringList& lines, const QString& caption);
    // The lines as they go to the device: cut to the line's size, an empty one a blank.
    static QStringList linesToSend(const QStringList& lines);
    void showClockFailure(TKA21_ClicheValues& v);

    TKA21Access& x_;
};
