#pragma once
// The variable store of a script: two rows per variable, its name (lower case)
// and then <type word>:<value>. Names are compared without regard to case.
#include "script/ScriptTypes.h"

#include <QHash>
#include <QStringList>

class TScriptVars {
public:
    void clear();
    const QStringList& rows() const { return myVars; }

    // Fails when the name is absent or has no value row after it.
    bool find_Var(const QString& name, TVar_Identification& ident) const;
    bool get_VarType(int indexForValue, TValueTypes& valueType) const;
    bool get_VarValue(int indexForValue, QString& currentValue, TValueTypes& valueType) const;
    bool store_VarValue(int indexForValue, const QString& value, TValueTypes valueType);
    void append(const QString& name, TValueTypes valueType, const QString& value);

    // Finds the variable and reads its type and value into `var`.
    bool lookup(const QString& name, TMyVar& var) const;

    static QString typeWord(TValueTypes valueType);
    // The type words of the store, with their older spellings.
    static bool typeOfWord(const QString& word, TValueTypes& valueType);
    // The seven words a declaration may use.
    static bool declarationType(const QString& word, TValueTypes& valueType);

private:
    QStringList myVars;
    QHash<QString, int> fIndex; // lower-case name -> its name row
};
