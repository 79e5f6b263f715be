#pragma once
// One traffic or exceptions pane: a rich-text view that takes coloured pieces of
// text at its end, starts a bold size-9 line for the next row, counts its lines
// and saves and loads itself as RTF.
#include "shell/TLogPane.h"
#include "shell/gui/RtfRows.h"

#include <QTextEdit>

class TRichLogPane : public QTextEdit, public TLogPane {
    Q_OBJECT
public:
    explicit TRichLogPane(QWidget* parent = nullptr);

    // Appends `text` at the end in the current insertion weight and size.
    void add_Text(const QString& text, TColor color) override;
    // Caret to the end; a new line when the last one is not empty; the next text bold, size 9.
    void initForSniff() override;
    // Caret to the start of the last line, shown.
    void scrollToEnd() override;
    // Caret to the end; the focus too when the pane is the one shown.
    void focus_End() override;
    int lineCount() const;

    TRtfRows rows() const;
    void set_Rows(const TRtfRows& rows);

    // RTF: the rows with their colours. False when the file cannot be written or read.
    bool saveToFile(const QString& fileName, QString* error = nullptr) const;
    bool loadFromFile(const QString& fileName, QString* error = nullptr);

private:
    QTextCharFormat fInsertFormat;
};
