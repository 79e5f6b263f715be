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

void TScriptVars::clear()
{
    myVars.clear();
    fIndex.clear();
}

bool TScriptVars::find_Var(const QString& name, TVar_Identification& ident) const
{
    const int i = fIndex.value(name.toLower(), -1);
    if (i < 0 || i + 1 >= myVars.size())
        return false;
    ident.Name = name;
    ident.IndexForName = i;
    ident.IndexForValue = i + 1;
    return true;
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
    if (!fIndex.contains(name.toLower())) // the first of a name is the one found
        fIndex.insert(name.toLower(), static_cast<int>(myVars.size()));
    myVars.append(name);
    myVars.append(typeWord(valueType) + u':' + value);
}

bool TScriptVars::lookup(const QString& name, TMyVar& var) const
{
    return find_Var(name, var.ident) &&
        get_VarValue(var.ident.IndexForValue, var.value.CurrentValue, var.value.ValueType);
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
