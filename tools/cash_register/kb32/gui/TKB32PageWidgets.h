#pragma once
// The controls of the X-series pages the frame itself switches, reached through each
// page's typed form: the action controls a running operation turns off, the read
// buttons the settings hide or show, the date pickers held to the device's years.
#include <QList>
#include <QString>

class QDateTimeEdit;
class QWidget;

// `page` is the page widget of that name (makeKB32Page); pages without such controls give none.
QList<QWidget*> kb32PageControls(const QString& pageName, QWidget* page);
// The page's "Прочети" button, or nullptr.
QWidget* kb32ReadButton(const QString& pageName, QWidget* page);
QList<QDateTimeEdit*> kb32DateEdits(const QString& pageName, QWidget* page);
