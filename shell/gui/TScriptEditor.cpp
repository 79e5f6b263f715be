/*
 * Adds a row-number gutter and a right-edge line to a plain text editor and reshapes the selection
 * to suit the mode. The gutter is a child widget that keeps no text of its own: it passes its
 * paint events back to the editor, which reserves a viewport margin for it. The mode is applied
 * when a mouse button or key is released, after the base class has handled the event. In column
 * mode the cursor still holds an ordinary run of text, and the block is worked out from its two
 * ends, both for the highlighting and for the text handed out.
 */
#include "shell/gui/TScriptEditor.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>

class TScriptGutter : public QWidget {
public:
    explicit TScriptGutter(TScriptEditor* editor) : QWidget(editor), fEditor(editor) { }
    QSize sizeHint() const override { return {fEditor->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { fEditor->paintGutter(event); }

private:
    TScriptEditor* fEditor;
};

TScriptEditor::TScriptEditor(QWidget* parent) : QPlainTextEdit(parent), fGutter(new TScriptGutter(this))
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed-pitch family stands second, as the fallback where Courier New is not
    // installed.
    fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    // A new row count can need another digit, so the margin is set again; otherwise the text would
    // start under a wider gutter.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(gutterWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &TScriptEditor::updateGutter);
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

// Rows count from 0, so the widest number is the block count less one: 100 rows end at 99 and need
// two digits, 101 rows need three. The minimum of two digits keeps the width steady in short
// scripts.
int TScriptEditor::gutterWidth() const
{
    const int digits = QString::number(std::max(1, blockCount() - 1)).size();
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digits);
}

// On a vertical scroll the painted numbers are shifted by dy and just the uncovered strip is
// repainted. With dy at 0 the rows beside the changed rectangle are repainted instead.
void TScriptEditor::updateGutter(const QRect& rect, int dy)
{
    if (dy)
        fGutter->scroll(0, dy);
    else
        fGutter->update(0, rect.y(), fGutter->width(), rect.height());
}

void TScriptEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    fGutter->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void TScriptEditor::paintGutter(QPaintEvent* event)
{
    QPainter painter(fGutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; contentOffset() turns it into viewport
    // coordinates, by which the numbers line up with their rows. From here top is carried forward
    // by each block's height.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            painter.drawText(0, top, fGutter->width() - 4, height, Qt::AlignRight, gutterText(block.blockNumber()));
        top += height;
        block = block.next();
    }
}

void TScriptEditor::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    // The content offset carries the horizontal scroll, so the line moves with the text. With
    // digits 8 pixels wide it stands 1024 pixels right of where the text starts.
    const int x = qRound(contentOffset().x() + document()->documentMargin() +
                         fontMetrics().horizontalAdvance(QLatin1Char('9')) * rightEdge);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(x, 0, x, viewport()->height());
}

void TScriptEditor::set_SelectionMode(TSelectionMode mode)
{
    fSelectionMode = mode;
    // Removes the marks a column block may have left before the new mode is applied to the current
    // selection.
    setExtraSelections({});
    applySelectionMode();
}

void TScriptEditor::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    applySelectionMode();
}

void TScriptEditor::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    applySelectionMode();
}

void TScriptEditor::applySelectionMode()
{
    // This is a copy of the editor's cursor; changes to it show only after setTextCursor().
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    if (fSelectionMode == TSelectionMode::smLines) {
        // Both ends are read before the cursor moves, because setPosition() drops the selection.
        // The rebuilt selection runs forward even if it was made backwards.
        const int start = c.selectionStart();
        const int end = c.selectionEnd();
        c.setPosition(start);
        c.movePosition(QTextCursor::StartOfBlock);
        c.setPosition(end, QTextCursor::KeepAnchor);
        // An end that stands at the start of a row stays there, so that row is not pulled in: a
        // selection from the middle of row 2 to the start of row 5 becomes rows 2 to 4 with their
        // line breaks.
        if (!c.atBlockStart() || c.position() == start)
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        setTextCursor(c);
    } else if (fSelectionMode == TSelectionMode::smColumns) {
        showColumnBlock();
    }
}

namespace {

struct TColumnBlock {
    int firstRow, lastRow, firstColumn, lastColumn;
};

// Orders the two ends by row and by column separately, so any drag direction gives the same block:
// anchor at row 5 column 10 and cursor at row 2 column 4 give rows 2 to 5, columns 4 to 10. The
// last column is exclusive. Columns count characters, so a TAB is one.
TColumnBlock blockOf(const QTextCursor& c, const QTextDocument* doc)
{
    const QTextBlock a = doc->findBlock(c.anchor());
    const QTextBlock p = doc->findBlock(c.position());
    const int ca = c.anchor() - a.position();
    const int cp = c.position() - p.position();
    return {std::min(a.blockNumber(), p.blockNumber()), std::max(a.blockNumber(), p.blockNumber()), std::min(ca, cp),
            std::max(ca, cp)};
}

} // namespace

void TScriptEditor::showColumnBlock()
{
    const TColumnBlock b = blockOf(textCursor(), document());
    QList<QTextEdit::ExtraSelection> marks;
    for (int row = b.firstRow; row <= b.lastRow; ++row) {
        const QTextBlock block = document()->findBlockByNumber(row);
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        // A block's length includes its separator, so length less one is the end of the row's
        // text. Without this limit a short row's mark would run into the next row: with columns 4
        // to 10, a row of 3 characters gets an empty mark at 3.
        mark.cursor.setPosition(block.position() + std::min(b.firstColumn, block.length() - 1));
        mark.cursor.setPosition(block.position() + std::min(b.lastColumn, block.length() - 1), QTextCursor::KeepAnchor);
        mark.format.setBackground(palette().color(QPalette::Highlight));
        mark.format.setForeground(palette().color(QPalette::HighlightedText));
        marks << mark;
    }
    setExtraSelections(marks);
}

QString TScriptEditor::selectedScriptText() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return {};
    // toPlainText() separates rows with line feeds, whereas the cursor's selectedText() would use
    // U+2029.
    if (fSelectionMode != TSelectionMode::smColumns)
        return c.selection().toPlainText();
    const TColumnBlock b = blockOf(c, document());
    QStringList rows;
    // mid() past the end of a row gives an empty string, so short rows still yield a line and the
    // count matches the block.
    for (int row = b.firstRow; row <= b.lastRow; ++row)
        rows << document()->findBlockByNumber(row).text().mid(b.firstColumn, b.lastColumn - b.firstColumn);
    return rows.join(QLatin1Char('\n'));
}

// A row outside the document leaves the selection as it is. The selection ends before the row's
// line break, so an empty row only moves the cursor.
void TScriptEditor::selectRow(int row)
{
    const QTextBlock block = document()->findBlockByNumber(row);
    if (!block.isValid())
        return;
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
    viewport()->update();
}
