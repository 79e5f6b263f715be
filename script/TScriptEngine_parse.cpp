// Recognising a row and parsing its statement.
#include "script/ScriptText.h"
#include "script/TScriptEngine.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <span>

using script::trimBoth;
using script::TRowTokens;

namespace {

template <typename T>
struct MarkerRow {
    const char* marker;
    T value;
};

// The first marker of the list, in list order, found anywhere in the row.
template <typename T>
const MarkerRow<T>* firstMarker(const QString& lowerRow, std::span<const MarkerRow<T>> rows)
{
    for (const MarkerRow<T>& row : rows) {
        if (lowerRow.contains(QLatin1String(row.marker)))
            return &row;
    }
    return nullptr;
}

template <typename T>
T markerValue(const QString& lowerRow, std::span<const MarkerRow<T>> rows, T none)
{
    const MarkerRow<T>* row = firstMarker(lowerRow, rows);
    return row ? row->value : none;
}

// Where the text after the first marker found begins; -1 when none is found.
template <typename T>
qsizetype afterMarker(const QString& lowerRow, std::span<const MarkerRow<T>> rows)
{
    const MarkerRow<T>* row = firstMarker(lowerRow, rows);
    if (!row)
        return -1;
    const QLatin1String marker(row->marker);
    return lowerRow.indexOf(marker) + marker.size();
}

using KindRow = MarkerRow<TGeneralRowTypes>;
using IdentRow = MarkerRow<TIdentType>;

// clang-format off
constexpr KindRow kindRows_s[] = {
    {"set:datetime:",          grt_PredefinedCommand},
    {"set:var:",               grt_OperationWithVar},
    {"show:var:",              grt_OperationWithVar},
    {"set:date_separator:",    grt_EngineCommand},
    {"set:time_separator:",    grt_EngineCommand},
    {"set:decimal_separator:", grt_EngineCommand},
    {"set:short_date_format:", grt_EngineCommand},
    {"set:short_time_format:", grt_EngineCommand},
    {"set:long_time_format:",  grt_EngineCommand},
    {"set:long_date_format:",  grt_EngineCommand},
    {"set:date_time:",         grt_PredefinedCommand},
    {"stop_after_error:",      grt_EngineCommand},
};
constexpr KindRow kindRows_g[] = {
    {"get:date_time:to:", grt_PredefinedToVar},
    {"get:datetime:to:",  grt_PredefinedToVar},
    {"get:date_time:",    grt_PredefinedCommand},
    {"get:datetime:",     grt_PredefinedCommand},
    {"get:output:",       grt_EngineCommand},
    {"get:fieldby:",      grt_EngineCommand},
};
constexpr KindRow kindRows_e[] = {
    {"exit_question:yes:", grt_EngineCommand},
    {"exit_question:no:",  grt_EngineCommand},
    {"execute:",           grt_DirectFiscalCommand},
};
constexpr KindRow kindRows_i[] = {
    {"inc:var:",     grt_OperationWithVar},
    {"if:",          grt_EngineCommand},
    {"incdate:",     grt_OperationWithVar},
    {"if_question:", grt_EngineCommand},
};
constexpr KindRow kindRows_d[] = {
    {"dec:var:", grt_OperationWithVar},
    {"decdate:", grt_OperationWithVar},
};
constexpr KindRow kindRows_b[] = {
    {"break:", grt_EngineCommand},
};
constexpr KindRow kindRows_c[] = {
    {"concat:", grt_OperationWithVar},
};
constexpr KindRow kindRows_p[] = {
    {"padvar:",     grt_OperationWithVar},
    {"print:var:",  grt_OperationWithVar},
    {"padingwith:", grt_OperationWithVar},
};

constexpr IdentRow dateTimeRows_s[] = {
    {"set:datetime:now",    it_Set_DateTime_PC},
    {"set:date_time:now",   it_Set_DateTime_PC},
    {"set:datetime:from:",  it_Set_DateTime_FromVar},
    {"set:date_time:from:", it_Set_DateTime_FromVar},
    {"set:date_time:",      it_Set_DateTime_Custom},
    {"set:datetime:",       it_Set_DateTime_Custom},
};
constexpr IdentRow dateTimeRows_g[] = {
    {"get:datetime:to:",  it_Get_DateTime_ToVar},
    {"get:date_time:to:", it_Get_DateTime_ToVar},
    {"get:date_time:",    it_Get_DateTime},
    {"get:datetime",      it_Get_DateTime},
};
constexpr IdentRow varRows_s[] = {
    {"set:var:fromvar:", it_Var_FromVar},
    {"set:var:",         it_Var_Modification},
    {"show:var:",        it_Var_ShowValue},
};
constexpr IdentRow varRows_v[] = {
    {"var:integer:",  it_Var_Create},
    {"var:byte:",     it_Var_Create},
    {"var:word:",     it_Var_Create},
    {"var:real:",     it_Var_Create},
    {"var:string:",   it_Var_Create},
    {"var:datetime:", it_Var_Create},
    {"var:boolean:",  it_Var_Create},
};
constexpr IdentRow varRows_i[] = {
    {"inc:var:", it_Var_IncValue},
    {"incdate:", it_Var_IncDate},
};
constexpr IdentRow varRows_d[] = {
    {"dec:var:", it_Var_DecValue},
    {"decdate:", it_Var_DecDate},
};
constexpr IdentRow varRows_c[] = {
    {"concat:vars:",        it_Var_ConcatVars},
    {"concat:varandvalue:", it_Var_ConcatVarAndValue},
};
constexpr IdentRow varRows_p[] = {
    {"padvar:left:",  it_Var_Padding},
    {"padvar:right:", it_Var_Padding},
    {"print:var:",    it_Var_Print},
    {"padingwith:",   it_Var_PaddingWith},
};
constexpr IdentRow engineRows_s[] = {
    {"set:date_separator:",    it_Set_DateSeparator},
    {"set:time_separator:",    it_Set_TimeSeparator},
    {"set:decimal_separator:", it_Set_DecimalSeparator},
    {"set:short_date_format:", it_Set_ShortDateFormat},
    {"set:short_time_format:", it_Set_ShortTimeFormat},
    {"set:long_time_format:",  it_Set_LongTimeFormat},
    {"set:long_date_format:",  it_Set_LongDateFormat},
    {"stop_after_error:",      it_StopAfterError},
};
constexpr IdentRow engineRows_g[] = {
    {"goto:",        it_GotoCycleEnd},
    {"get:output:",  it_Get_OutputToVar},
    {"get:fieldby:", it_Get_FieldByNumToVar},
};
constexpr IdentRow engineRows_e[] = {
    {"exit_question:yes:", it_ExitQYes},
    {"exit_question:no:",  it_ExitQNo},
};
constexpr IdentRow engineRows_i[] = {
    {"if:",              it_Var_LessThan}, // the operator decides which comparison
    {"if_question:yes:", it_IfQuestion_Yes},
    {"if_question:no:",  it_IfQuestion_No},
};
constexpr IdentRow operatorRows[] = {
    {":<:",  it_Var_LessThan},
    {":<=:", it_Var_LessThanOrEqualTo},
    {":=:",  it_Var_EqualTo},
    {":>=:", it_Var_GreaterThanOrEqualTo},
    {":>:",  it_Var_GreaterThan},
    {":<>:", it_Var_DifferentThan},
};
constexpr IdentRow engineRows_b[] = {
    {"break:", it_BreakCycle},
};
constexpr IdentRow exitRows[] = {
    {"exit_question:yes:", it_ExitQYes},
    {"exit_question:no:",  it_ExitQNo},
};
constexpr IdentRow stopRows[] = {
    {"stop_after_error:", it_StopAfterError},
};
constexpr IdentRow dateTimeVarRows_set[] = {
    {"set:datetime:from:",  it_Set_DateTime_FromVar},
    {"set:date_time:from:", it_Set_DateTime_FromVar},
};
constexpr IdentRow dateTimeVarRows_get[] = {
    {"get:datetime:to:",  it_Get_DateTime_ToVar},
    {"get:date_time:to:", it_Get_DateTime_ToVar},
};
constexpr IdentRow customDateTimeRows[] = {
    {"set:date_time:", it_Set_DateTime_Custom},
    {"set:datetime:",  it_Set_DateTime_Custom},
};
// clang-format on

template <typename T, std::size_t N>
std::span<const MarkerRow<T>> rowsOf(const MarkerRow<T> (&rows)[N])
{
    return std::span<const MarkerRow<T>>(rows, N);
}

bool closesBlock(const QString& lowerRow)
{
    return lowerRow.contains(u'}') || lowerRow.contains(QLatin1String("*/"));
}

TGeneralRowTypes getKind(const QString& lowerRow)
{
    if (lowerRow.startsWith(QLatin1String("get:"))) {
        const KindRow* row = firstMarker(lowerRow, rowsOf(kindRows_g));
        if (row)
            return row->value;
    }
    return lowerRow.startsWith(QLatin1String("goto:")) ? grt_EngineCommand : grt_Nothing;
}

TIdentType identifyPredefined(const QString& lowerRow)
{
    const QChar first = lowerRow[0];
    if (first == u'$')
        return it_Set_DateTime_PC;
    if (first == u's' && lowerRow.startsWith(QLatin1String("set:")))
        return markerValue(lowerRow, rowsOf(dateTimeRows_s), it_Nothing);
    if (first == u'g' && lowerRow.startsWith(QLatin1String("get:")))
        return markerValue(lowerRow, rowsOf(dateTimeRows_g), it_Nothing);
    return it_Nothing;
}

TIdentType identifyVarOperation(const QString& lowerRow)
{
    switch (lowerRow[0].unicode()) {
    case 's':
        return markerValue(lowerRow, rowsOf(varRows_s), it_Nothing);
    case 'v':
        return markerValue(lowerRow, rowsOf(varRows_v), it_Nothing);
    case 'i':
        return markerValue(lowerRow, rowsOf(varRows_i), it_Nothing);
    case 'd':
        return markerValue(lowerRow, rowsOf(varRows_d), it_Nothing);
    case 'c':
        return markerValue(lowerRow, rowsOf(varRows_c), it_Nothing);
    case 'p':
        return markerValue(lowerRow, rowsOf(varRows_p), it_Nothing);
    default:
        return it_Nothing;
    }
}

TIdentType identifyEngineCommand(const QString& lowerRow)
{
    switch (lowerRow[0].unicode()) {
    case '*':
        return it_WhileCycleStart;
    case ':':
        return it_Undefined_Label;
    case '#':
        return it_Sleep;
    case '^':
        return it_Message;
    case 's':
        return markerValue(lowerRow, rowsOf(engineRows_s), it_Nothing);
    case 'g':
        return markerValue(lowerRow, rowsOf(engineRows_g), it_Nothing);
    case 'e':
        return markerValue(lowerRow, rowsOf(engineRows_e), it_Nothing);
    case 'b':
        return markerValue(lowerRow, rowsOf(engineRows_b), it_Nothing);
    case 'i': {
        const IdentRow* row = firstMarker(lowerRow, rowsOf(engineRows_i));
        if (row && row->value == it_Var_LessThan)
            return markerValue(lowerRow, rowsOf(operatorRows), it_Nothing);
        return row ? row->value : it_Nothing;
    }
    default:
        return it_Nothing;
    }
}

bool isCondition(TIdentType kind)
{
    return kind >= it_Var_LessThan && kind <= it_Var_DifferentThan;
}

bool isFormatStatement(TIdentType kind)
{
    return kind >= it_Set_DateSeparator && kind <= it_Set_LongDateFormat;
}

} // namespace

TGeneralRowTypes TScriptEngine::classify_Row(const QString& lowerRow)
{
    if (trimBoth(lowerRow).isEmpty())
        return grt_Nothing;
    if (flagForComments) {
        if (closesBlock(lowerRow))
            flagForComments = false;
        return grt_Comments;
    }
    switch (lowerRow[0].unicode()) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return grt_DirectFiscalCommand;
    case '$':
        return grt_PredefinedCommand;
    case 's':
        return markerValue(lowerRow, rowsOf(kindRows_s), grt_Nothing);
    case 'g':
        return getKind(lowerRow);
    case ';':
        return grt_Comments;
    case '/':
        if (lowerRow.size() > 1 && lowerRow[1] == u'*')
            flagForComments = !closesBlock(lowerRow);
        return grt_Comments;
    case '{':
        flagForComments = !closesBlock(lowerRow);
        return grt_Comments;
    case '*':
    case ':':
    case '#':
    case '^':
        return grt_EngineCommand;
    case 'e':
        return markerValue(lowerRow, rowsOf(kindRows_e), grt_Nothing);
    case 'v': {
        const qsizetype colon = lowerRow.indexOf(u':');
        const QString head = trimBoth(colon < 0 ? lowerRow : lowerRow.left(colon));
        return head.contains(QLatin1String("var")) ? grt_OperationWithVar : grt_Nothing;
    }
    case 'i':
        return markerValue(lowerRow, rowsOf(kindRows_i), grt_Nothing);
    case 'd':
        return markerValue(lowerRow, rowsOf(kindRows_d), grt_Nothing);
    case 'b':
        return markerValue(lowerRow, rowsOf(kindRows_b), grt_Nothing);
    case 'c':
        return markerValue(lowerRow, rowsOf(kindRows_c), grt_Nothing);
    case 'p':
        return markerValue(lowerRow, rowsOf(kindRows_p), grt_Nothing);
    default:
        return grt_Nothing;
    }
}

TIdentType TScriptEngine::identify_Statement(TGeneralRowTypes kind, const QString& lowerRow) const
{
    switch (kind) {
    case grt_Nothing:
        return it_Nothing;
    case grt_Comments:
        return it_Comments;
    case grt_DirectFiscalCommand:
        if (lowerRow[0] == u'e')
            return lowerRow.contains(QLatin1String("execute:varinput:")) ? it_FPCommandWitVar : it_Nothing;
        return lowerRow.contains(u'{') && lowerRow.contains(u'}') ? it_FPCommandWitVar2 : it_FPCommand;
    case grt_PredefinedCommand:
    case grt_PredefinedToVar:
        return identifyPredefined(lowerRow);
    case grt_OperationWithVar:
        return identifyVarOperation(lowerRow);
    case grt_EngineCommand:
        return identifyEngineCommand(lowerRow);
    }
    return it_Nothing;
}

int TScriptEngine::parse_Text(const QString& rowText)
{
    const QString row = script::trimLeft(rowText);
    const QString lowerRow = row.toLower();
    fMyCommand = TMyCommand();
    fMyCommand.general_Type = classify_Row(lowerRow);
    fMyCommand.engine_Command.identificatior = identify_Statement(fMyCommand.general_Type, lowerRow);
    return parse_Statement(row, lowerRow);
}

int TScriptEngine::parse_Statement(const QString& row, const QString& lowerRow)
{
    const TIdentType kind = fMyCommand.engine_Command.identificatior;
    if (isCondition(kind))
        return parse_Condition(kind, row);
    if (isFormatStatement(kind))
        return parse_FormatValue(lowerRow);
    switch (kind) {
    case it_Nothing:
    case it_Comments:
        return rc::Ok;
    case it_FPCommand:
        return parse_DirectCommand(row);
    case it_FPCommandWitVar:
        return parse_CommandWithVar(row);
    case it_FPCommandWitVar2:
        return parse_CommandWithVar2(row);
    case it_Set_DateTime_PC:
    case it_Set_DateTime_Custom:
    case it_Get_DateTime:
        return parse_DateTimeRow(row, lowerRow);
    case it_Set_DateTime_FromVar:
        return parse_DateTimeVar(lowerRow, true);
    case it_Get_DateTime_ToVar:
        return parse_DateTimeVar(lowerRow, false);
    case it_Get_OutputToVar:
        return parse_OutputToVar(row);
    case it_Get_FieldByNumToVar:
        return parse_FieldToVar(row);
    case it_Var_Create:
        return parse_VarCreate(row);
    case it_Var_Modification:
    case it_Var_IncValue:
    case it_Var_DecValue:
        return parse_VarWithValue(row);
    case it_Var_ShowValue:
    case it_Var_Print:
        return parse_VarName(row);
    case it_Var_IncDate:
    case it_Var_DecDate:
        return parse_DateStep(lowerRow);
    case it_Var_ConcatVars:
        return parse_ConcatVars(lowerRow);
    case it_Var_ConcatVarAndValue:
        return parse_ConcatVarAndValue(row);
    case it_Var_Padding:
        return parse_Padding(row);
    case it_Var_PaddingWith:
        return parse_PaddingWith(row);
    case it_Var_FromVar:
        return parse_VarFromVar(lowerRow);
    case it_Undefined_Label:
        return parse_Label(lowerRow);
    case it_WhileCycleStart:
        return parse_LoopStart(lowerRow);
    case it_GotoCycleEnd:
        return parse_Goto(row);
    case it_Sleep:
        return parse_Sleep(row);
    case it_Message:
        return parse_TextAfter(row, 1, true);
    case it_ExitQYes:
    case it_ExitQNo:
        return parse_TextAfter(row, afterMarker(lowerRow, rowsOf(exitRows)), false);
    case it_BreakCycle:
        return parse_Break(lowerRow);
    case it_IfQuestion_Yes:
    case it_IfQuestion_No:
        return parse_Question(kind, lowerRow);
    case it_StopAfterError:
        return parse_TextAfter(row, afterMarker(lowerRow, rowsOf(stopRows)), false);
    default:
        break;
    }
    // only the label parser produces the remaining kinds
    if (fMisc)
        fMisc->show_MyAlert(QStringLiteral("Alert - undefined case!"));
    return rc::ScriptInvalidParamValue;
}

// ---- Operands ----------------------------------------------------------------------

int TScriptEngine::require_Var(const QString& name, TMyVar& var, bool notBoolean) const
{
    if (!fMyVars.lookup(name, var))
        return rc::ScriptParseError;
    if (notBoolean && var.value.ValueType == vt_Boolean)
        return rc::ScriptParseError;
    return rc::Ok;
}

void TScriptEngine::become_DeviceCommand(uint16_t commandValue, const QString& inputText)
{
    fMyCommand.engine_Command.identificatior = it_FPCommand;
    fMyCommand.printer_Command.commandValue = commandValue;
    fMyCommand.printer_Command.inputText = inputText;
    fMyCommand.printer_Command.outputText.clear();
}

int TScriptEngine::parse_DirectCommand(const QString& row)
{
    const qsizetype comma = row.indexOf(u',');
    int code = 0;
    if (!TScriptFormats::toInt(comma < 0 ? row : row.left(comma), code))
        return rc::ScriptInvalidParamValue;
    become_DeviceCommand(static_cast<uint16_t>(code & 0xFFFF), comma < 0 ? QString() : row.mid(comma + 1));
    return rc::Ok;
}

int TScriptEngine::parse_CommandWithVar(const QString& row)
{
    TRowTokens t(row);
    QString codeText;
    int code = 0;
    if (!t.skip(2) || !t.next(codeText) || !TScriptFormats::toInt(codeText, code))
        return rc::ScriptParseError;
    if (const int failed = require_Var(t.rest(), fMyCommand.var_Container, true))
        return failed;
    fMyCommand.printer_Command.commandValue = static_cast<uint16_t>(code & 0xFFFF);
    return rc::Ok;
}

int TScriptEngine::parse_CommandWithVar2(const QString& row)
{
    const qsizetype open = row.indexOf(u'{');
    int code = 0;
    if (!TScriptFormats::toInt(row.left(open), code))
        return rc::ScriptInvalidParamValue;
    const qsizetype close = row.indexOf(u'}', open + 1);
    if (close < 0)
        return rc::ScriptParseError;
    if (const int failed = require_Var(row.mid(open + 1, close - open - 1), fMyCommand.var_Container, true))
        return failed;
    fMyCommand.printer_Command.commandValue = static_cast<uint16_t>(code & 0xFFFF);
    return rc::Ok;
}

int TScriptEngine::parse_DateTimeRow(const QString& row, const QString& lowerRow)
{
    switch (fMyCommand.engine_Command.identificatior) {
    case it_Set_DateTime_PC:
        become_DeviceCommand(61, format_PCDateTime());
        break;
    case it_Set_DateTime_Custom:
        become_DeviceCommand(61, row.mid(afterMarker(lowerRow, rowsOf(customDateTimeRows))));
        break;
    default:
        become_DeviceCommand(62, QString());
        break;
    }
    return rc::Ok;
}

int TScriptEngine::parse_DateTimeVar(const QString& lowerRow, bool needsValue)
{
    const qsizetype from = needsValue ? afterMarker(lowerRow, rowsOf(dateTimeVarRows_set))
                                      : afterMarker(lowerRow, rowsOf(dateTimeVarRows_get));
    TMyVar& var = fMyCommand.var_Container;
    if (from < 0 || require_Var(lowerRow.mid(from), var) != rc::Ok || var.value.ValueType != vt_DateTime)
        return rc::ScriptParseError;
    QDateTime value;
    if (needsValue && !fFormats.toDateTime(var.value.CurrentValue, value))
        return rc::ScriptInvalidParamValue;
    return rc::Ok;
}

int TScriptEngine::parse_OutputToVar(const QString& row)
{
    TRowTokens t(row);
    TMyVar& var = fMyCommand.var_Container;
    if (!t.skip(2) || require_Var(t.rest(), var) != rc::Ok || var.value.ValueType != vt_String)
        return rc::ScriptParseError;
    return rc::Ok;
}

int TScriptEngine::parse_FieldToVar(const QString& row)
{
    TRowTokens t(row);
    QString number;
    int n = 0;
    if (!t.skip(2) || !t.next(number) || !TScriptFormats::toInt(number, n))
        return rc::ScriptParseError;
    if (const int failed = require_Var(trimBoth(t.rest()), fMyCommand.var_Container))
        return failed;
    fMyCommand.var_Container.value.Value_1 = number;
    return rc::Ok;
}

int TScriptEngine::parse_VarCreate(const QString& row)
{
    TRowTokens t(row);
    QString typeToken, nameToken;
    TMyVar& var = fMyCommand.var_Container;
    if (!t.skip(1) || !t.next(typeToken) || !TScriptVars::declarationType(typeToken, var.value.ValueType) ||
        !t.next(nameToken))
        return rc::ScriptParseError;
    var.ident.Name = trimBoth(nameToken).toLower();
    if (var.ident.Name.isEmpty())
        return rc::ScriptParseError;
    const QString& value = t.rest();
    const QString trimmed = trimBoth(value);
    int n = 0;
    double r = 0;
    QDateTime dt;
    bool accepted = false;
    switch (var.value.ValueType) {
    case vt_String:
        accepted = true;
        break;
    case vt_Byte:
        accepted = TScriptFormats::toInt(trimmed, n) && n >= 0 && n <= 255;
        break;
    case vt_Word:
        accepted = TScriptFormats::toInt(trimmed, n) && n >= 0 && n <= 65535;
        break;
    case vt_Int:
        accepted = TScriptFormats::toInt(trimmed, n);
        break;
    case vt_Real:
        accepted = fFormats.toReal(trimmed, r);
        break;
    case vt_DateTime:
        accepted = fFormats.toDateTime(trimmed, dt);
        break;
    case vt_Boolean:
        accepted = trimmed == u"true" || trimmed == u"false";
        break;
    }
    if (!accepted)
        return rc::ScriptInvalidParamValue;
    var.value.Value_1 = var.value.ValueType == vt_String ? value : trimmed;
    return rc::Ok;
}

int TScriptEngine::parse_VarWithValue(const QString& row)
{
    TRowTokens t(row);
    QString second, name;
    if (!t.skip(1) || !t.next(second) || trimBoth(second).compare(u"var", Qt::CaseInsensitive) != 0 || !t.next(name))
        return rc::ScriptParseError;
    const QString value = t.rest();
    if (const int failed = require_Var(trimBoth(name).toLower(), fMyCommand.var_Container))
        return failed;
    fMyCommand.var_Container.value.Value_1 = value;
    return rc::Ok;
}

int TScriptEngine::parse_VarName(const QString& row)
{
    TRowTokens t(row);
    QString second;
    if (!t.skip(1) || !t.next(second) || trimBoth(second).compare(u"var", Qt::CaseInsensitive) != 0)
        return rc::ScriptParseError;
    return require_Var(trimBoth(t.rest()), fMyCommand.var_Container);
}

int TScriptEngine::parse_VarFromVar(const QString& lowerRow)
{
    TRowTokens t(lowerRow);
    QString target;
    if (!t.skip(3) || !t.next(target))
        return rc::ScriptParseError;
    if (require_Var(target, fMyCommand.var_Container) != rc::Ok || require_Var(t.rest(), tmpVAR_1) != rc::Ok)
        return rc::ScriptParseError;
    if (fMyCommand.var_Container.value.ValueType != tmpVAR_1.value.ValueType)
        return rc::InvalidParameter;
    return rc::Ok;
}

int TScriptEngine::parse_DateStep(const QString& lowerRow)
{
    TRowTokens t(lowerRow);
    QString name, unit;
    TMyVar& var = fMyCommand.var_Container;
    if (!t.skip(1) || !t.next(name) || !t.next(unit))
        return rc::ScriptParseError;
    if (require_Var(name, var) != rc::Ok || var.value.ValueType != vt_DateTime)
        return rc::ScriptParseError;
    var.value.Value_1 = unit;
    var.value.Value_2 = t.rest();
    return rc::Ok;
}

int TScriptEngine::parse_ConcatVars(const QString& lowerRow)
{
    TRowTokens t(lowerRow);
    QString target;
    TMyVar& var = fMyCommand.var_Container;
    if (!t.skip(2) || !t.next(target) || require_Var(target, var) != rc::Ok || var.value.ValueType != vt_String)
        return rc::ScriptParseError;
    tempList = t.rest().split(u':');
    for (const QString& name : std::as_const(tempList)) {
        TVar_Identification listed;
        if (!fMyVars.find_Var(name, listed))
            return rc::ScriptParseError;
    }
    return rc::Ok;
}

int TScriptEngine::parse_ConcatVarAndValue(const QString& row)
{
    TRowTokens t(row);
    QString name;
    TMyVar& var = fMyCommand.var_Container;
    if (!t.skip(2) || !t.next(name) || require_Var(name, var) != rc::Ok || var.value.ValueType != vt_String)
        return rc::ScriptParseError;
    var.value.Value_1 = t.rest();
    return rc::Ok;
}

int TScriptEngine::parse_Padding(const QString& row)
{
    TRowTokens t(row);
    QString side, countText, pad;
    int count = 0;
    if (!t.skip(1) || !t.next(side) || !t.next(countText) || !t.next(pad))
        return rc::ScriptParseError;
    if (!TScriptFormats::toInt(countText, count) || pad.isEmpty())
        return rc::ScriptInvalidParamValue;
    TMyVar& var = fMyCommand.var_Container;
    if (const int failed = require_Var(t.rest(), var))
        return failed;
    var.value.Value_1 = TFDMisc::padString(var.value.CurrentValue, pad, count, side == u"left" ? pcLeft : pcRight);
    return rc::Ok;
}

int TScriptEngine::parse_PaddingWith(const QString& row)
{
    TRowTokens t(row);
    QString side, countName, padName;
    if (!t.skip(1) || !t.next(side) || !t.next(countName) || !t.next(padName))
        return rc::ScriptParseError;
    TMyVar countVar, padVar;
    TMyVar& var = fMyCommand.var_Container;
    if (require_Var(countName, countVar) != rc::Ok || require_Var(padName, padVar) != rc::Ok ||
        require_Var(t.rest(), var) != rc::Ok)
        return rc::ScriptParseError;
    int count = 0;
    if (!TScriptFormats::toInt(countVar.value.CurrentValue, count) || padVar.value.CurrentValue.isEmpty())
        return rc::ScriptInvalidParamValue;
    var.value.Value_1 = TFDMisc::padString(var.value.CurrentValue, padVar.value.CurrentValue, count,
                                           side == u"left" ? pcLeft : pcRight);
    return rc::Ok;
}

int TScriptEngine::parse_FormatValue(const QString& lowerRow)
{
    TRowTokens t(lowerRow);
    if (!t.skip(2))
        return rc::ScriptParseError;
    fMyCommand.var_Container.value.Value_1 = t.rest();
    return rc::Ok;
}

int TScriptEngine::parse_Sleep(const QString& row)
{
    const QString text = row.mid(1);
    int ms = 0;
    if (!text.isEmpty() && !TScriptFormats::toInt(text, ms))
        return rc::ScriptParseError;
    fMyCommand.var_Container.value.Value_1 = QString::number(std::abs(static_cast<qint64>(ms)));
    return rc::Ok;
}

int TScriptEngine::parse_TextAfter(const QString& row, qsizetype from, bool blankIsNothing)
{
    const QString text = from < 0 ? QString() : row.mid(from);
    if (blankIsNothing && text.isEmpty())
        fMyCommand.engine_Command.identificatior = it_Nothing;
    fMyCommand.var_Container.value.Value_1 = text;
    return rc::Ok;
}
