#include "shell/gui/RtfRows.h"

#include <QRegularExpression>

QString TRtfRow::text() const
{
    QString all;
    for (const TRtfRun& run : runs)
        all += run.text;
    return all;
}

QString plainText_OfRows(const TRtfRows& rows)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const TRtfRow& row : rows)
        lines << row.text();
    return lines.join(QLatin1Char('\n'));
}

TRtfRows rows_OfPlainText(const QString& text, const TRtfRun& format)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    TRtfRows rows;
    for (const QString& line : text.split(lineEnd)) {
        TRtfRun run = format;
        run.text = line;
        rows.push_back(TRtfRow{{run}});
    }
    return rows;
}
