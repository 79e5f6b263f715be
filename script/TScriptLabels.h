#pragma once
// The label store of a script: two rows per label or loop, its name and then
// <label>,<type>,<begin>,<from>,<to>. Names are compared without regard to case.
#include "script/ScriptTypes.h"

#include <QHash>
#include <QStringList>

class TScriptLabels {
public:
    static inline const QString gotoFlag = QStringLiteral("gotoFlag");
    static inline const QString whileFlag = QStringLiteral("whileFlag");

    void clear();
    const QStringList& rows() const { return myLabels; }

    bool find(const QString& name, TLabelSupportWhileCycle& entry) const;
    void add(const TLabelSupportWhileCycle& entry);
    // Writes the entry back under its name; false when it is not registered.
    bool rewrite(const TLabelSupportWhileCycle& entry);

private:
    qsizetype indexOf(const QString& name) const;
    static QString entryRow(const TLabelSupportWhileCycle& entry);
    static bool readRow(const QString& row, TLabelSupportWhileCycle& entry);

    QStringList myLabels;
    QHash<QString, qsizetype> fIndex; // lower-case name -> its name row
};
