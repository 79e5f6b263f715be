#pragma once
// The file dialogs of the X-series pages: a name a test put in `next` is taken (once)
// instead of asking.
#include <QFileDialog>
#include <QString>

#include <utility>

inline QString kb32FileToOpen(QWidget* parent, QString& next, const QString& dir, const QString& filter)
{
    if (!next.isEmpty())
        return std::exchange(next, QString());
    return QFileDialog::getOpenFileName(parent, QString(), dir, filter);
}

inline QString kb32FileToSave(QWidget* parent, QString& next, const QString& dir, const QString& filter)
{
    if (!next.isEmpty())
        return std::exchange(next, QString());
    return QFileDialog::getSaveFileName(parent, QString(), dir, filter);
}
