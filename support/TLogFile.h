#pragma once
// Settings of the error log: file name, format, row limit, code page.
#include <QString>

enum class TLogFileFormats { txt, csv };

class TLogFile {
public:
    TLogFile();

    const QString& FileName() const { return fFileName; }
    void set_FileName(const QString& value) { fFileName = value; }
    bool LogErrors() const { return fLogErrors; }
    void set_LogErrors(bool value) { fLogErrors = value; }
    TLogFileFormats FileFormat() const { return fFileFormat; }
    // Also turns ".csv" into ".txt" in FileName (or back) to match the format.
    void SetFileFormat(TLogFileFormats value);
    int RowsCountLimitation() const { return fRowsCountLimitation; }
    // Negative values are stored as 0, which means no limit.
    void set_RowsCountLimitation(int value) { fRowsCountLimitation = value < 0 ? 0 : value; }
    int CodePage() const { return fCodePage; }
    void set_CodePage(int value) { fCodePage = value; }
    bool AppendFile() const { return fAppendFile; }
    void set_AppendFile(bool value) { fAppendFile = value; }

    // Copies the fields themselves; no writer runs.
    void Assign(const TLogFile& source);

    // The log file of a program: its name with the extension replaced by
    // "_log.txt" (appended when it has none), blanks as "_".
    static QString logFileNameFor(const QString& programFileName);

private:
    QString fFileName;
    bool fLogErrors = false;
    TLogFileFormats fFileFormat = TLogFileFormats::txt;
    int fRowsCountLimitation = 2048;
    int fCodePage = 1251;
    bool fAppendFile = true;
};
