#pragma once
// Lines added at the end of a memo while a long reading runs, repainting only what they
// change: the part of the memo from the first new line down (a plain-text memo
// otherwise repaints all it shows on every append). Lines added below what the memo
// shows change nothing but its scroll bar.
#include <QPlainTextEdit>
#include <QStringList>

void appendMemoLines(QPlainTextEdit* memo, const QStringList& lines);
