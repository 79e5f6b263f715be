#include "tools/common/gui/TMemoLines.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

void appendMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QTextDocument* document = memo->document();
    const int firstNew = document->isEmpty() ? 0 : document->blockCount();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    {
        const QSignalBlocker quiet(layout); // its repaint of everything shown
        memo->appendPlainText(lines.join(QLatin1Char('\n')));
    }
    Q_EMIT layout->documentSizeChanged(layout->documentSize()); // the scroll bar's range
    // What changed on show: the new lines, from where the first of them stands down. A
    // memo that follows its end has scrolled by them meanwhile, moving what it showed.
    QWidget* view = memo->viewport();
    const int top = std::max(0, memo->cursorRect(QTextCursor(document->findBlockByNumber(firstNew))).top());
    if (top < view->height())
        view->update(0, top, view->width(), view->height() - top);
}
