#pragma once
// The script editor: fixed-pitch text with a gutter that numbers the rows from 0
// (the row numbers the script engine reports), TAB typing a TAB, a right edge at
// column 128, and three selection modes.
#include <QPlainTextEdit>

enum class TSelectionMode { smNormal, smLines, smColumns };

class TScriptEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TScriptEditor(QWidget* parent = nullptr);

    static constexpr int rightEdge = 128;

    TSelectionMode selectionMode() const { return fSelectionMode; }
    void set_SelectionMode(TSelectionMode mode);

    // The selected text as the mode gives it (columns: the block, one row per line).
    QString selectedScriptText() const;
    // Selects the whole zero-based row and shows it.
    void selectRow(int row);

    int gutterWidth() const;
    // The gutter's number of a zero-based row.
    static QString gutterText(int row) { return QString::number(row); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class TScriptGutter;
    void paintGutter(QPaintEvent* event);
    void updateGutter(const QRect& rect, int dy);
    void applySelectionMode();
    void showColumnBlock();

    QWidget* fGutter;
    TSelectionMode fSelectionMode = TSelectionMode::smNormal;
};
