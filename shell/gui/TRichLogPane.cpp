#include "shell/gui/TRichLogPane.h"

#include "shell/gui/TColorValue.h"
#include "shell/gui/TRtfReader.h"
#include "shell/gui/TRtfWriter.h"

#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>

namespace {

QTextCharFormat formatOf(const TRtfRun& run)
{
    QTextCharFormat f;
    f.setForeground(toQColor(run.color));
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontPointSize(run.pointSize);
    return f;
}

TRtfRun runOf(const QTextFragment& fragment)
{
    const QTextCharFormat f = fragment.charFormat();
    TRtfRun run;
    run.text = fragment.text();
    run.color = f.hasProperty(QTextFormat::ForegroundBrush) ? toTColor(f.foreground().color()) : 0;
    run.bold = f.fontWeight() >= QFont::Bold;
    run.pointSize = f.fontPointSize() > 0 ? qRound(f.fontPointSize()) : 9;
    return run;
}

} // namespace

TRichLogPane::TRichLogPane(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
    fixed.setPointSize(9);
    setFont(fixed);
    fInsertFormat.setFontPointSize(9);
}

void TRichLogPane::add_Text(const QString& text, TColor color)
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f = fInsertFormat;
    f.setForeground(toQColor(color));
    c.insertText(text, f);
}

void TRichLogPane::initForSniff()
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    if (!c.block().text().isEmpty())
        c.insertBlock();
    setTextCursor(c);
    fInsertFormat = QTextCharFormat();
    fInsertFormat.setFontPointSize(9);
    fInsertFormat.setFontWeight(QFont::Bold);
}

void TRichLogPane::scrollToEnd()
{
    QTextCursor c(document()->lastBlock());
    setTextCursor(c);
    ensureCursorVisible();
}

void TRichLogPane::focus_End()
{
    moveCursor(QTextCursor::End);
    if (isVisible())
        setFocus();
}

int TRichLogPane::lineCount() const
{
    // An empty pane has no lines; otherwise every block is one line.
    return document()->isEmpty() ? 0 : document()->blockCount();
}

TRtfRows TRichLogPane::rows() const
{
    TRtfRows rows;
    if (document()->isEmpty())
        return rows;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        TRtfRow row;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                row.runs.push_back(runOf(it.fragment()));
        rows.push_back(std::move(row));
    }
    return rows;
}

void TRichLogPane::set_Rows(const TRtfRows& rows)
{
    clear();
    QTextCursor c(document());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            c.insertBlock();
        for (const TRtfRun& run : rows[i].runs)
            c.insertText(run.text, formatOf(run));
    }
}

bool TRichLogPane::saveToFile(const QString& fileName, QString* error) const
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(TRtfWriter::write(rows())) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool TRichLogPane::loadFromFile(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    set_Rows(TRtfReader::read(file.readAll()).rows);
    return true;
}
