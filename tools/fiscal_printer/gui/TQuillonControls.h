#pragma once
// Copies the named controls of a widget tree into the tool's values and shows the
// values that changed back in the controls.
#include "tools/fiscal_printer/TQuillonValues.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TQuillonControls {
public:
    // The named controls of one page (found once; the pages do not change).
    void attach(QWidget* page);
    // Every control's value into `values`; remembers them to see later changes.
    void collect(TQuillonValues& values);
    // The same for the controls of one page.
    void collect(TQuillonValues& values, QWidget* page);
    // The values that changed since the last collect or publish into their controls,
    // then the focus the logic asked for.
    void publish(TQuillonValues& values);
    // Names the logic used that no control carries (a test checks it stays empty).
    const QStringList& unknownNames() const { return unknown_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }

private:
    static TControlValue read(QWidget* w);
    static void write(QWidget* w, const TControlValue& value, const TControlValue& before);

    void collectOne(TQuillonValues& values, const QString& name, QWidget* w);

    QHash<QString, QPointer<QWidget>> controls_;
    QHash<const QWidget*, QStringList> byPage_;
    QHash<QString, TControlValue> shown_;
    QStringList unknown_;
};
