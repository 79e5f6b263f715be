#pragma once
// A text file as a list of lines in a single-byte code page, read and written
// whole, the way the logs keep their rows.
#include <QString>
#include <QStringList>

class TCodePageLines {
public:
    // The lines of the file (CR LF, LF or CR end a line; a final line end
    // adds no empty line). Throws EInOutError when the file cannot be read or
    // the code page is unknown.
    static QStringList load(const QString& path, quint32 codePage);
    // Writes every line followed by CR LF, replacing the file only once the
    // new content is complete, so a failed write leaves the old file intact.
    // Throws EInOutError on failure.
    static void save(const QString& path, const QStringList& lines, quint32 codePage);

    static QStringList splitLines(const QString& text);
};
