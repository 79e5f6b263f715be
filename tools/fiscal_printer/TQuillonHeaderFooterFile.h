#pragma once
// The fiscal-printer tool's header-and-footer text file: eight lines, the header's
// six device lines and the footer's two, written in Windows-1251 each followed by
// CR LF (format characters the code page cannot hold dropped first); read as
// toolFileText reads a file (a byte-order mark, else valid UTF-8, else Windows-1251).
// The texts are the memos' (lines joined by LF).
#include <QByteArray>
#include <QString>
#include <QStringList>

class TQuillonHeaderFooterFile {
public:
    static constexpr int kHeaderLines = 6;
    static constexpr int kFooterLines = 2;

    // The lines of a memo's text; none for an empty text.
    static QStringList memoLines(const QString& text);
    // The eight lines of the file for the memos' texts (blank lines as a single blank).
    static QStringList fileLines(const QString& header, const QString& footer);
    static QByteArray fileBytes(const QString& header, const QString& footer);
    // The memos' texts of a file's bytes (CR LF, LF or CR end a line; missing lines
    // are single blanks), both empty for an empty file; false for bytes that hold a
    // NUL, which would end its line there on the way to the device.
    static bool memoTexts(const QByteArray& bytes, QString& header, QString& footer);
};
