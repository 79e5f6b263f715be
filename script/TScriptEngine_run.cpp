// Running a parsed statement. A statement that succeeds moves currentIndex to
// the next row (jumps say where else); one that fails stays on its row.
#include "script/ScriptText.h"
#include "script/TScriptEngine.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <QThread>
#include <limits>

using script::trimBoth;

namespace {

constexpr int sleepStepMs = 100;

bool inRange(TValueTypes type, qint64 value)
{
    switch (type) {
    case vt_Byte:
        return value >= 0 && value <= 255;
    case vt_Word:
        return value >= 0 && value <= 65535;
    default:
        return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
    }
}

bool isComparison(TIdentType kind)
{
    return kind >= it_Var_LessThan && kind <= it_Var_DifferentThan;
}

} // namespace

bool TScriptEngine::moveOn(bool result)
{
    if (result)
        ++fCurrentIndex;
    return result;
}

bool TScriptEngine::store_Current(const QString& value)
{
    const TMyVar& var = fMyCommand.var_Container;
    return moveOn(fMyVars.store_VarValue(var.ident.IndexForValue, value, var.value.ValueType));
}

bool TScriptEngine::execute_Statement()
{
    const TIdentType kind = fMyCommand.engine_Command.identificatior;
    TMyVar& var = fMyCommand.var_Container;
    if (kind >= it_Set_DateSeparator && kind <= it_Set_LongDateFormat)
        return run_FormatStatement(kind);
    if (isComparison(kind))
        return moveOn(true); // the condition chose no statement
    switch (kind) {
    case it_FPCommand:
        return execute_DeviceCommandRow();
    case it_FPCommandWitVar:
    case it_FPCommandWitVar2:
        return run_CommandWithVar();
    case it_Set_DateTime_FromVar:
        return run_DateTimeFromVar();
    case it_Get_DateTime_ToVar:
        return run_DateTimeToVar();
    case it_Get_OutputToVar:
        return store_Current(fLastOutput);
    case it_Get_FieldByNumToVar:
        return run_FieldToVar();
    case it_Var_Create: {
        TVar_Identification existing;
        if (!fMyVars.find_Var(var.ident.Name, existing)) // the first declaration wins
            fMyVars.append(var.ident.Name, var.value.ValueType, var.value.Value_1);
        return moveOn(true);
    }
    case it_Var_Modification:
        return run_Modification();
    case it_Var_ShowValue:
        fMisc->show_MyInfo(QStringLiteral("The value of the variable \"%1\" is: \r\n\"%2\"")
                               .arg(var.ident.Name, var.value.CurrentValue));
        return moveOn(true);
    case it_Var_Print:
        if (OnPrintValue)
            OnPrintValue(this, fCurrentIndex, var.ident.Name + QStringLiteral(" := ") + var.value.CurrentValue);
        return moveOn(true);
    case it_Var_IncValue:
    case it_Var_DecValue:
        return run_Step(kind == it_Var_IncValue);
    case it_Var_IncDate:
    case it_Var_DecDate:
        return run_DateStep(kind == it_Var_IncDate);
    case it_Var_ConcatVars:
        return run_ConcatVars();
    case it_Var_ConcatVarAndValue:
        return store_Current(var.value.CurrentValue + var.value.Value_1);
    case it_Var_Padding:
    case it_Var_PaddingWith:
        return store_Current(var.value.Value_1);
    case it_Var_FromVar:
        return store_Current(tmpVAR_1.value.CurrentValue);
    case it_Sleep:
        return run_Sleep();
    case it_Message:
        fMisc->show_MyInfo(expand_SpecialSymbols(var.value.Value_1));
        return moveOn(true);
    case it_ExitQYes:
    case it_ExitQNo:
        return run_ExitQuestion(kind == it_ExitQYes);
    case it_BreakCycle:
        fCurrentIndex = fJumpIndex + 1;
        return true;
    case it_StopAfterError:
        fStopOnError = trimBoth(var.value.Value_1).compare(u"true", Qt::CaseInsensitive) == 0;
        return moveOn(true);
    default:
        // empty rows, comments, labels, loop starts, jumps and unanswered questions
        return moveOn(true);
    }
}

bool TScriptEngine::run_Modification()
{
    TMyVar& var = fMyCommand.var_Container;
    if (!fMyVars.get_VarType(var.ident.IndexForValue, var.value.ValueType) ||
        !check_ValueForType(var.value.Value_1, var.value.ValueType))
        return false;
    return store_Current(var.value.Value_1);
}

bool TScriptEngine::run_Step(bool increment)
{
    TMyVar& var = fMyCommand.var_Container;
    QString current;
    if (!fMyVars.get_VarValue(var.ident.IndexForValue, current, var.value.ValueType))
        return false;
    const int sign = increment ? 1 : -1;
    switch (var.value.ValueType) {
    case vt_Byte:
    case vt_Word:
    case vt_Int: {
        int value = 0, amount = 0;
        if (!TScriptFormats::toInt(current, value) || !TScriptFormats::toInt(var.value.Value_1, amount))
            return false;
        const qint64 result = qint64(value) + sign * qint64(amount);
        if (!inRange(var.value.ValueType, result)) {
            setCode(rc::ScriptInvalidParamValue);
            return false;
        }
        return store_Current(QString::number(result));
    }
    case vt_Real: {
        double value = 0, amount = 0;
        if (!fFormats.toReal(current, value) || !fFormats.toReal(var.value.Value_1, amount))
            return false;
        return store_Current(fFormats.fromReal(value + sign * amount));
    }
    default:
        return moveOn(true); // text, date-time and boolean values do not count
    }
}

bool TScriptEngine::run_DateStep(bool increment)
{
    TMyVar& var = fMyCommand.var_Container;
    QDateTime value;
    int count = 0;
    if (!fFormats.toDateTime(var.value.CurrentValue, value) || !TScriptFormats::toInt(var.value.Value_2, count) ||
        count == 0)
        return false;
    const qint64 n = increment ? std::abs(qint64(count)) : -std::abs(qint64(count));
    const QString unit = var.value.Value_1.toLower();
    if (unit == u"year")
        value = value.addMonths(static_cast<int>(n * 12));
    else if (unit == u"month")
        value = value.addMonths(static_cast<int>(n));
    else if (unit == u"day")
        value = value.addSecs(n * 24 * 3600);
    else if (unit == u"hour")
        value = value.addSecs(n * 3600);
    else if (unit == u"min")
        value = value.addSecs(n * 60);
    else if (unit == u"sec")
        value = value.addMSecs(n * 1000);
    else
        return moveOn(true); // another unit leaves the value as it is
    if (!value.isValid())
        return false;
    return store_Current(fFormats.fromDateTime(value));
}

bool TScriptEngine::run_ConcatVars()
{
    TMyVar& var = fMyCommand.var_Container;
    QString result;
    if (!fMyVars.get_VarValue(var.ident.IndexForValue, result, var.value.ValueType))
        return false;
    for (const QString& name : std::as_const(tempList)) {
        TMyVar listed;
        if (!fMyVars.lookup(name, listed))
            return false;
        result += listed.value.CurrentValue;
    }
    return store_Current(result);
}

bool TScriptEngine::run_Sleep()
{
    const qint64 ms = fMyCommand.var_Container.value.Value_1.toLongLong();
    if (ms > 0 && ms <= sleepStepMs) {
        fSleepStep ? fSleepStep(static_cast<int>(ms)) : QThread::msleep(static_cast<unsigned long>(ms));
        return moveOn(true);
    }
    // longer pauses in steps of 100 ms that keep the window alive and can be stopped
    for (qint64 waited = 0; waited < ms && !fInterruptExecution; waited += sleepStepMs) {
        fSleepStep ? fSleepStep(sleepStepMs) : QThread::msleep(sleepStepMs);
        pump();
    }
    return moveOn(true);
}

bool TScriptEngine::run_ExitQuestion(bool defaultYes)
{
    const QString question = expand_SpecialSymbols(fMyCommand.var_Container.value.Value_1);
    const bool yes = defaultYes ? fMisc->show_MyQuestion_Def_Yes(question) : fMisc->show_MyQuestion_Def_No(question);
    if (!yes)
        return moveOn(true);
    fCurrentIndex = static_cast<int>(fMyScrypt.size()) - 1;
    fInterruptExecution = true;
    return true;
}

bool TScriptEngine::run_FormatStatement(TIdentType kind)
{
    const QString& value = fMyCommand.var_Container.value.Value_1;
    TFormatSettings& f = fFormats.settings;
    switch (kind) {
    case it_Set_DateSeparator:
    case it_Set_TimeSeparator:
    case it_Set_DecimalSeparator: {
        if (value.isEmpty())
            return false;
        QChar& separator = kind == it_Set_DateSeparator ? f.DateSeparator
            : kind == it_Set_TimeSeparator              ? f.TimeSeparator
                                                        : f.DecimalSeparator;
        separator = value[0];
        break;
    }
    case it_Set_ShortDateFormat:
        f.ShortDateFormat = value;
        break;
    case it_Set_ShortTimeFormat:
        f.ShortTimeFormat = value;
        break;
    case it_Set_LongTimeFormat:
        f.LongTimeFormat = value;
        break;
    default:
        f.LongDateFormat = value;
        break;
    }
    return moveOn(true);
}

bool TScriptEngine::check_ValueForType(const QString& text, TValueTypes valueType) const
{
    int n = 0;
    double r = 0;
    QDateTime dt;
    switch (valueType) {
    case vt_Byte:
    case vt_Word:
    case vt_Int:
        return TScriptFormats::toInt(text, n);
    case vt_Real:
        return fFormats.toReal(text, r);
    case vt_DateTime:
        return fFormats.toDateTime(text, dt);
    case vt_Boolean:
        return text == u"true" || text == u"false";
    case vt_String:
        return true;
    }
    return false;
}
