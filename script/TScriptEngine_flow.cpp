// Conditionals, conditional questions, labels, loops and jumps: they do their
// work while the row is parsed, since they decide which statement text runs.
#include "script/ScriptText.h"
#include "script/TScriptEngine.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

using script::trimBoth;
using script::trimLeft;
using script::TRowTokens;

namespace {

template <typename T>
bool compareOrdered(TIdentType kind, const T& a, const T& b)
{
    switch (kind) {
    case it_Var_LessThan:
        return a < b;
    case it_Var_LessThanOrEqualTo:
        return a <= b;
    case it_Var_EqualTo:
        return a == b;
    case it_Var_GreaterThanOrEqualTo:
        return a >= b;
    case it_Var_GreaterThan:
        return a > b;
    case it_Var_DifferentThan:
        return a != b;
    default:
        return false;
    }
}

bool compareBooleans(TIdentType kind, bool a, bool b)
{
    switch (kind) {
    case it_Var_LessThanOrEqualTo:
    case it_Var_EqualTo:
    case it_Var_GreaterThanOrEqualTo:
        return a == b; // the ordering tests of booleans test equality
    case it_Var_DifferentThan:
        return a != b;
    default:
        return false;
    }
}

QString tabsShown(const QString& s)
{
    return QString(s).replace(u'\t', QStringLiteral("[\\t]"));
}

bool compareStrings(TIdentType kind, const QString& a, const QString& b)
{
    if (kind == it_Var_EqualTo)
        return tabsShown(a) == tabsShown(b);
    if (kind == it_Var_DifferentThan)
        return tabsShown(a) != tabsShown(b);
    return compareOrdered(kind, a.size(), b.size());
}

bool toBoolean(const TScriptFormats& formats, const QString& text, bool& value)
{
    const QString t = trimBoth(text);
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"false", Qt::CaseInsensitive) == 0) {
        value = t.compare(u"true", Qt::CaseInsensitive) == 0;
        return true;
    }
    double number = 0;
    if (!formats.toReal(t, number))
        return false;
    value = number != 0;
    return true;
}

bool compareValues(TIdentType kind, const TScriptFormats& f, TValueTypes type, const QString& a, const QString& b)
{
    switch (type) {
    case vt_Byte:
    case vt_Word:
    case vt_Int: {
        int x = 0, y = 0;
        return TScriptFormats::toInt(a, x) && TScriptFormats::toInt(b, y) && compareOrdered(kind, x, y);
    }
    case vt_Real: {
        double x = 0, y = 0;
        return f.toReal(a, x) && f.toReal(b, y) && compareOrdered(kind, x, y);
    }
    case vt_DateTime: {
        QDateTime x, y;
        return f.toDateTime(a, x) && f.toDateTime(b, y) && compareOrdered(kind, x, y);
    }
    case vt_Boolean: {
        bool x = false, y = false;
        return toBoolean(f, a, x) && toBoolean(f, b, y) && compareBooleans(kind, x, y);
    }
    case vt_String:
        return compareStrings(kind, a, b);
    }
    return false;
}

} // namespace

// ---- Conditionals ----------------------------------------------------------------

bool TScriptEngine::evaluate_Condition(TIdentType kind, const QString& row, QString& restOfRow) const
{
    TRowTokens t(row);
    QString first, op, second;
    restOfRow.clear();
    if (!t.skip(1) || !t.next(first) || !t.next(op))
        return false;
    if (t.next(second)) {
        restOfRow = t.rest();
    } else {
        second = t.rest();
        if (trimBoth(second).isEmpty())
            return false;
    }
    TMyVar a, b;
    if (!fMyVars.lookup(first, a) || !fMyVars.lookup(second, b) || a.value.ValueType != b.value.ValueType)
        return false;
    return compareValues(kind, fFormats, a.value.ValueType, a.value.CurrentValue, b.value.CurrentValue);
}

// The rows after a conditional decide its form. A conditional on the last row
// has no "then:" or "else:" row and so is of the first form.
TIfCases TScriptEngine::conditional_Form() const
{
    const int next = fCurrentIndex + 1;
    if (next >= fMyScrypt.size())
        return ite_IfOnly;
    const QString nextRow = trimLeft(fMyScrypt[next]);
    if (nextRow.contains(QLatin1String("then:"))) {
        const bool elseFollows =
            next + 1 < fMyScrypt.size() && trimLeft(fMyScrypt[next + 1]).startsWith(QLatin1String("else:"));
        return elseFollows ? ite_IfThenElse : ite_IfThen;
    }
    return nextRow.contains(QLatin1String("else:")) ? ite_Else : ite_IfOnly;
}

QString TScriptEngine::branch_Statement(int rowIndex) const
{
    return trimLeft(fMyScrypt[rowIndex]).mid(5);
}

// Parses the statement the form and the outcome choose in place of the row;
// a chosen "then:" or "else:" row becomes the current row.
int TScriptEngine::run_Branch(TIfCases form, bool taken, const QString& restOfRow)
{
    int branchRow = -1;
    switch (form) {
    case ite_IfOnly:
        return taken ? parse_Text(restOfRow) : rc::Ok;
    case ite_IfThen:
        if (!taken)
            return rc::Ok;
        branchRow = fCurrentIndex + 1;
        break;
    case ite_Else:
        if (taken)
            return parse_Text(restOfRow);
        branchRow = fCurrentIndex + 1;
        break;
    case ite_IfThenElse:
        branchRow = fCurrentIndex + (taken ? 1 : 2);
        break;
    }
    fCurrentIndex = branchRow;
    return parse_Text(branch_Statement(branchRow));
}

int TScriptEngine::parse_Condition(TIdentType kind, const QString& row)
{
    QString restOfRow;
    const bool taken = evaluate_Condition(kind, row, restOfRow);
    ifFlag = conditional_Form();
    return run_Branch(ifFlag, taken, restOfRow);
}

int TScriptEngine::parse_Question(TIdentType kind, const QString& lowerRow)
{
    ifFlag = conditional_Form();
    if (ifFlag == ite_IfOnly)
        return rc::ScriptParseError;
    const QLatin1String marker(kind == it_IfQuestion_Yes ? "if_question:yes:" : "if_question:no:");
    const QString question = expand_SpecialSymbols(lowerRow.mid(lowerRow.indexOf(marker) + marker.size()));
    const bool yes =
        kind == it_IfQuestion_Yes ? fMisc->show_MyQuestion_Def_Yes(question) : fMisc->show_MyQuestion_Def_No(question);
    askResult = yes ? ar_Yes : ar_No;
    // a Yes in the else-only form runs nothing: there is no statement on the row itself
    return run_Branch(ifFlag, yes, QString());
}

// ---- Labels, loops, jumps -----------------------------------------------------------

int TScriptEngine::parse_Label(const QString& lowerRow)
{
    TIdentType& kind = fMyCommand.engine_Command.identificatior;
    const QString label = lowerRow.mid(1);
    if (trimBoth(label).isEmpty()) {
        kind = it_Nothing;
        return rc::Ok;
    }
    TLabelSupportWhileCycle entry;
    if (!fMyLabels.find(label, entry)) {
        fMyLabels.add({label, TScriptLabels::gotoFlag, fCurrentIndex, 0, 0});
        kind = it_Label_ForGotoJump;
        return rc::Ok;
    }
    if (entry.labelType != TScriptLabels::whileFlag) {
        kind = it_Label_ForGotoJump;
        return rc::Ok;
    }
    if (fChecking) { // a check passes every row once
        kind = it_Label_ForEndOfCycle;
        return rc::Ok;
    }
    ++entry.var_ValueFrom;
    if (entry.var_ValueFrom < entry.var_ValueTo) {
        kind = it_WhileCycleStart;
        fCurrentIndex = entry.begin_LineIndex;
    } else {
        entry.var_ValueFrom = 0;
        kind = it_Label_ForEndOfCycle;
    }
    fMyLabels.rewrite(entry);
    return rc::Ok;
}

int TScriptEngine::parse_LoopStart(const QString& lowerRow)
{
    const QString text = lowerRow.mid(1);
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return rc::ScriptParseError;
    int count = 0;
    if (!TScriptFormats::toInt(text.left(comma), count))
        return rc::ScriptInvalidParamValue;
    const QString label = text.mid(comma + 1);
    TLabelSupportWhileCycle entry;
    if (!fMyLabels.find(label, entry))
        fMyLabels.add({label, TScriptLabels::whileFlag, fCurrentIndex, 0, count});
    return rc::Ok;
}

int TScriptEngine::parse_Goto(const QString& row)
{
    TLabelSupportWhileCycle entry;
    if (!fMyLabels.find(row.mid(5), entry) || entry.labelType != TScriptLabels::gotoFlag) {
        fMyCommand.engine_Command.identificatior = it_Nothing;
        return rc::Ok;
    }
    if (!fChecking) // a check never jumps back, so it always reaches the end
        fCurrentIndex = entry.begin_LineIndex;
    return rc::Ok;
}

int TScriptEngine::parse_Break(const QString& lowerRow)
{
    const QString label = lowerRow.mid(6);
    const QString jump = QStringLiteral("goto:") + label;
    const QString mark = QStringLiteral(":") + label;
    for (int i = fCurrentIndex + 1; i < fMyScrypt.size(); ++i) {
        const QString candidate = trimBoth(fMyScrypt[i]).toLower();
        if (candidate == jump || candidate == mark) {
            fJumpIndex = i;
            return rc::Ok;
        }
    }
    return rc::ScriptParseError;
}
