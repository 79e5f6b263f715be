#pragma once
// What the tool's controls hold, by control name: the plain data the page logic
// reads and writes. The form copies its controls into it before an operation and
// shows what changed afterwards, so the logic runs and is tested without a window.
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

struct TControlValue {
    QString text; // edit, memo, label or caption text; a list's current item text
    int index = -1; // a list's selected item (-1: none)
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QDateTime dateTime; // date and time pickers
    bool operator==(const TControlValue&) const = default;
};

class TQuillonValues {
public:
    // The control's value; a name not seen before starts with the defaults.
    TControlValue& operator[](const QString& name)
    {
        touched_.insert(name);
        return items_[name];
    }
    const TControlValue& get(const QString& name) const;
    bool has(const QString& name) const { return items_.contains(name); }

    QString text(const QString& name) const { return get(name).text; }
    int index(const QString& name) const { return get(name).index; }
    bool checked(const QString& name) const { return get(name).checked; }
    void setText(const QString& name, const QString& text) { (*this)[name].text = text; }
    void setIndex(const QString& name, int index) { (*this)[name].index = index; }
    void setEnabled(const QString& name, bool enabled) { (*this)[name].enabled = enabled; }
    void setVisible(const QString& name, bool visible) { (*this)[name].visible = visible; }
    void setChecked(const QString& name, bool checked) { (*this)[name].checked = checked; }
    // A control's value as the control shows it (not a change to show).
    void taken(const QString& name, const TControlValue& value) { items_[name] = value; }
    // The names written to since the last call: the only ones that may need showing.
    QSet<QString> takeTouched() { return std::exchange(touched_, {}); }

    // The control that should get the focus when the operation ends (a validation).
    void setFocus(const QString& name) { focus_ = name; }
    QString takeFocus() { return std::exchange(focus_, QString()); }

    const QHash<QString, TControlValue>& items() const { return items_; }

private:
    QHash<QString, TControlValue> items_;
    QSet<QString> touched_;
    QString focus_;
};
