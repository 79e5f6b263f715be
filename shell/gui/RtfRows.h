#pragma once
// Rich text as the log panes and script files hold it: rows (paragraphs) of runs,
// each run one colour, weight and size. Colours are the settings' TColor values
// (blue-green-red byte order).
#include "shell/TTilset_GlobalSettings.h"

#include <QString>
#include <vector>

struct TRtfRun {
    QString text;
    TColor color = 0;
    bool bold = false;
    int pointSize = 9;

    bool sameFormat(const TRtfRun& other) const
    {
        return color == other.color && bold == other.bold && pointSize == other.pointSize;
    }
    bool operator==(const TRtfRun&) const = default;
};

struct TRtfRow {
    std::vector<TRtfRun> runs;

    QString text() const;
    bool operator==(const TRtfRow&) const = default;
};

using TRtfRows = std::vector<TRtfRow>;

// The rows' texts joined by "\n".
QString plainText_OfRows(const TRtfRows& rows);
// One single-run row per line of the text ("\r\n", "\n" and "\r" end a line).
TRtfRows rows_OfPlainText(const QString& text, const TRtfRun& format = {});
