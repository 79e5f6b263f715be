/*
 * Moves a whole file between code page bytes and a list of lines. Both directions look up the code
 * page first, so an unknown one throws before the file is touched. load() decodes everything and
 * then splits it, while save() encodes everything in memory and then writes once. Mixed line ends
 * that load() accepts therefore come back from save() as CR LF.
 */
#include "support/TCodePageLines.h"

#include "support/MiscExceptions.h"
#include "support/TSingleByteCodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const TSingleByteCodePage& codePageOf(quint32 codePage)
{
    const TSingleByteCodePage* table = TSingleByteCodePage::find(codePage);
    if (!table)
        throw EInOutError(QStringLiteral("Code page %1 is not supported").arg(codePage));
    return *table;
}

} // namespace

QStringList TCodePageLines::load(const QString& path, quint32 codePage)
{
    const TSingleByteCodePage& table = codePageOf(codePage);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error; without this check a partly read file
    // would pass for a complete one.
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    return splitLines(table.decode(bytes));
}

void TCodePageLines::save(const QString& path, const QStringList& lines, quint32 codePage)
{
    const TSingleByteCodePage& table = codePageOf(codePage);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += table.encode(line);
        bytes += "\r\n";
    }
    // The file's own protection holds, though replacing it would not need it.
    if (QFile::exists(path) && !QFileInfo(path).isWritable())
        throw EInOutError(QStringLiteral("Cannot write \"%1\": access denied").arg(path));
    // The bytes go to a temporary file that commit() puts in place of the old one. The order of
    // the conditions matters: a short write skips commit(), and the temporary file is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EInOutError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
}

// An empty line between two line ends is kept: "a\r\n\nb" gives "a", "" and "b".
QStringList TCodePageLines::splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end is a line too; empty text gives an empty list.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}
