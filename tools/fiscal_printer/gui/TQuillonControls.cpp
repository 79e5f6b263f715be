#include "tools/fiscal_printer/gui/TQuillonControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

void TQuillonControls::attach(QWidget* page)
{
    QStringList& names = byPage_[page];
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        controls_.insert(name, w);
        names << name;
    }
}

TControlValue TQuillonControls::read(QWidget* w)
{
    TControlValue v;
    v.enabled = !w->testAttribute(Qt::WA_Disabled); // its own state, whatever its parents'
    v.visible = !w->isHidden();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        v.text = e->text();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        v.text = m->toPlainText();
    } else if (auto* b = qobject_cast<QComboBox*>(w)) {
        v.index = b->currentIndex();
        v.text = b->currentText();
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        v.dateTime = d->dateTime();
    } else if (auto* a = qobject_cast<QAbstractButton*>(w)) {
        v.text = a->text();
        v.checked = a->isChecked();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        v.text = l->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        v.text = g->title();
    } else if (auto* p = qobject_cast<QProgressBar*>(w)) {
        v.index = p->value();
    }
    return v;
}

void TQuillonControls::write(QWidget* w, const TControlValue& v, const TControlValue& before)
{
    if (v.enabled != before.enabled)
        w->setEnabled(v.enabled);
    if (v.visible != before.visible)
        w->setVisible(v.visible);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (v.text != before.text)
            e->setText(v.text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        if (v.text != before.text)
            m->setPlainText(v.text); // the caret goes to the start
    } else if (auto* b = qobject_cast<QComboBox*>(w)) {
        if (v.index != before.index)
            b->setCurrentIndex(v.index);
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        if (v.dateTime != before.dateTime)
            d->setDateTime(v.dateTime);
    } else if (auto* a = qobject_cast<QAbstractButton*>(w)) {
        if (v.checked != before.checked)
            a->setChecked(v.checked);
        if (v.text != before.text)
            a->setText(v.text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (v.text != before.text)
            l->setText(v.text);
    } else if (auto* p = qobject_cast<QProgressBar*>(w)) {
        if (v.index != before.index)
            p->setValue(v.index);
    }
}

void TQuillonControls::collectOne(TQuillonValues& values, const QString& name, QWidget* w)
{
    if (!w)
        return;
    const TControlValue v = read(w);
    values.taken(name, v);
    shown_[name] = v;
}

void TQuillonControls::collect(TQuillonValues& values)
{
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it)
        collectOne(values, it.key(), it.value());
}

void TQuillonControls::collect(TQuillonValues& values, QWidget* page)
{
    for (const QString& name : byPage_.value(page))
        collectOne(values, name, controls_.value(name));
}

void TQuillonControls::publish(TQuillonValues& values)
{
    // Only what the logic wrote to can differ from what the controls show.
    for (const QString& name : values.takeTouched()) {
        QWidget* w = controls_.value(name);
        if (!w) {
            if (!unknown_.contains(name))
                unknown_ << name;
            continue;
        }
        const TControlValue& value = values.get(name);
        TControlValue& before = shown_[name];
        if (before == value)
            continue;
        write(w, value, before);
        before = value;
    }
    const QString focus = values.takeFocus();
    if (QWidget* w = controls_.value(focus); w && w->isEnabled() && w->isVisibleTo(w->window()))
        w->setFocus();
}
