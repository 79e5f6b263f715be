#include "script/TScriptVars.h"

#include <iterator>

namespace {

struct TypeWordRow {
    const char* word;
    TValueTypes type;
    bool declares; // a declaration may use the word
};

// clang-format off
constexpr TypeWordRow typeWordRows[] = {
    {"byte",       vt_Byte,     true},
    {"word",       vt_Word,     true},
    {"integer",    vt_Int,      true},
    {"int64",      vt_Int,      false},
    {"cardinal",   vt_Int,      false},
    {"real",       vt_Real,     true},
    {"ansistring", vt_String,   false},
    {"string",     vt_String,   true},
    {"widestring", vt_String,   false},
    {"datetime",   vt_DateTime, true},
    {"date",       vt_DateTime, false},
    {"time",       vt_DateTime, false},
    {"boolean",    vt_Boolean,  true},
};
// clang-format on

bool matchWord(const QString& word, bool declarationsOnly, TValueTypes& valueType)
{
    for (const TypeWordRow& row : typeWordRows) {
        if ((row.declares || !declarationsOnly) && word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0) {
            valueType = row.type;
            return true;
        }
    }
    return false;
}

} // namespace

bool TScriptVars::find_Var(const QString& name, TVar_Identification& ident) const
{
    for (qsizetype i = 0; i + 1 < myVars.size(); i += 2) {
        if (myVars[i].compare(name, Qt::CaseInsensitive) == 0) {
            ident.Name = name;
            ident.IndexForName = static_cast<int>(i);
            ident.IndexForValue = static_cast<int>(i + 1);
            return true;
        }
    }
    return false;
}

bool TScriptVars::get_VarType(int indexForValue, TValueTypes& valueType) const
{
    QString value;
    return get_VarValue(indexForValue, value, valueType);
}

bool TScriptVars::get_VarValue(int indexForValue, QString& currentValue, TValueTypes& valueType) const
{
    if (indexForValue < 0 || indexForValue >= myVars.size())
        return false;
    const QString& row = myVars[indexForValue];
    const qsizetype colon = row.indexOf(u':');
    if (colon < 0 || !typeOfWord(row.left(colon), valueType))
        return false;
    currentValue = row.mid(colon + 1);
    return true;
}

bool TScriptVars::store_VarValue(int indexForValue, const QString& value, TValueTypes valueType)
{
    if (indexForValue < 0 || indexForValue >= myVars.size())
        return false;
    myVars[indexForValue] = typeWord(valueType) + u':' + value;
    return true;
}

void TScriptVars::append(const QString& name, TValueTypes valueType, const QString& value)
{
    myVars.append(name);
    myVars.append(typeWord(valueType) + u':' + value);
}

bool TScriptVars::lookup(const QString& name, TMyVar& var) const
{
    return find_Var(name, var.ident) && get_VarValue(var.ident.IndexForValue, var.value.CurrentValue, var.value.ValueType);
}

QString TScriptVars::typeWord(TValueTypes valueType)
{
    for (const TypeWordRow& row : typeWordRows) {
        if (row.declares && row.type == valueType)
            return QLatin1String(row.word);
    }
    return QStringLiteral("string");
}

bool TScriptVars::typeOfWord(const QString& word, TValueTypes& valueType)
{
    return matchWord(word, false, valueType);
}

bool TScriptVars::declarationType(const QString& word, TValueTypes& valueType)
{
    return matchWord(word, true, valueType);
}
