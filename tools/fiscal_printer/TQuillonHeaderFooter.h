#pragma once
// The receipt header (device lines 0 to 5) and footer (lines 6 and 7) of the header
// page's data (its memos mem_Header_BUL and mem_Foother_BUL): read and written with
// command 43, saved to and loaded from an eight-line text file.
#include "tools/common/TToolFields.h"
#include "tools/fiscal_printer/TQuillonHeaderFooterFile.h"
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <vector>

class TQuillonHeaderFooter : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    static constexpr int kHeaderLines = TQuillonHeaderFooterFile::kHeaderLines;
    static constexpr int kFooterLines = TQuillonHeaderFooterFile::kFooterLines;
    static constexpr int kFooterWidth = 48;

    // False when a line could not be read; that line stays in its place, empty.
    bool read_Header();
    bool read_Footer();
    void btn_GetClisheClick();
    // After the confirmation (default Yes): the footer, then the header.
    bool write_HeaderFooter();

    // The lines a write sends, as fields (caption and line number) to check first.
    std::vector<TToolField> fieldsToWrite() const;
    // The refusal of the first line whose reading failed and that is still empty; empty
    // when there is none.
    QString unreadLine() const;

    // The eight lines of the header-and-footer file for the memos' texts.
    static QStringList fileLines(const QString& header, const QString& footer)
    {
        return TQuillonHeaderFooterFile::fileLines(header, footer);
    }
    // Saves the memos into the file (Windows-1251, CR LF); false with an alert on failure.
    bool save_ToFile(const QString& path);
    // Loads the file into the memos (a byte-order mark is honoured, else Windows-1251);
    // a file that cannot be read or holds a NUL is refused with an alert, the memos kept.
    bool load_FromFile(const QString& path);
    void clear_Memos();

private:
    // `unread` gets the memo's lines (from 0) whose reading failed.
    bool read_Lines(QString& memo, QList<int>& unread, int first, int count);
    bool write_Lines(QString& memo, int first, int count, int width, bool alertEach);
};
