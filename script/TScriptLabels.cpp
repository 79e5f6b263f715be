#include "script/TScriptLabels.h"

#include "script/TScriptFormats.h"

void TScriptLabels::clear()
{
    myLabels.clear();
    fIndex.clear();
}

qsizetype TScriptLabels::indexOf(const QString& name) const
{
    return fIndex.value(name.toLower(), -1);
}

bool TScriptLabels::find(const QString& name, TLabelSupportWhileCycle& entry) const
{
    const qsizetype i = indexOf(name);
    return i >= 0 && readRow(myLabels[i + 1], entry);
}

void TScriptLabels::add(const TLabelSupportWhileCycle& entry)
{
    fIndex.insert(entry.labelName.toLower(), myLabels.size());
    myLabels.append(entry.labelName);
    myLabels.append(entryRow(entry));
}

bool TScriptLabels::rewrite(const TLabelSupportWhileCycle& entry)
{
    const qsizetype i = indexOf(entry.labelName);
    if (i < 0)
        return false;
    myLabels[i + 1] = entryRow(entry);
    return true;
}

QString TScriptLabels::entryRow(const TLabelSupportWhileCycle& entry)
{
    return QStringList{entry.labelName, entry.labelType, QString::number(entry.begin_LineIndex),
                       QString::number(entry.var_ValueFrom), QString::number(entry.var_ValueTo)}
        .join(u',');
}

// The fields are read from the right, since a label may hold commas itself.
bool TScriptLabels::readRow(const QString& row, TLabelSupportWhileCycle& entry)
{
    QStringList parts = row.split(u',');
    if (parts.size() < 5)
        return false;
    const bool ok = TScriptFormats::toInt(parts.takeLast(), entry.var_ValueTo) &&
        TScriptFormats::toInt(parts.takeLast(), entry.var_ValueFrom) &&
        TScriptFormats::toInt(parts.takeLast(), entry.begin_LineIndex);
    entry.labelType = parts.takeLast();
    entry.labelName = parts.join(u',');
    return ok;
}
