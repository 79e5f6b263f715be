#pragma once
// Types of the script engine: states, row kinds, statement kinds, variables,
// labels, the parsed row and the events.
#include <QString>
#include <cstdint>
#include <functional>

class TScriptEngine;

enum TEngineStatus {
    es_Initialisation,
    es_Preparing,
    es_Prepared,
    es_Running,
    es_Stopped,
    es_SuccesfullyFinished,
    es_UnSuccesfullyFinished,
    es_StopOnError
};

enum TGeneralRowTypes {
    grt_Nothing,
    grt_Comments,
    grt_DirectFiscalCommand,
    grt_PredefinedCommand,
    grt_OperationWithVar,
    grt_PredefinedToVar,
    grt_EngineCommand
};

enum TIdentType {
    it_Nothing,
    it_Comments,
    it_FPCommand,
    it_FPCommandWitVar,
    it_FPCommandWitVar2,
    it_Set_DateTime_PC,
    it_Set_DateTime_Custom,
    it_Set_DateTime_FromVar,
    it_Get_DateTime,
    it_Get_DateTime_ToVar,
    it_Get_OutputToVar,
    it_Get_FieldByNumToVar,
    it_Var_Create,
    it_Var_Modification,
    it_Var_ShowValue,
    it_Var_IncValue,
    it_Var_DecValue,
    it_Var_LessThan,
    it_Var_LessThanOrEqualTo,
    it_Var_EqualTo,
    it_Var_GreaterThanOrEqualTo,
    it_Var_GreaterThan,
    it_Var_DifferentThan,
    it_Var_IncDate,
    it_Var_DecDate,
    it_Var_ConcatVars,
    it_Var_ConcatVarAndValue,
    it_Var_Padding,
    it_Var_PaddingWith,
    it_Var_FromVar,
    it_Var_Print,
    it_Undefined_Label,
    it_Label_ForEndOfCycle,
    it_Label_ForGotoJump,
    it_Set_DateSeparator,
    it_Set_TimeSeparator,
    it_Set_DecimalSeparator,
    it_Set_ShortDateFormat,
    it_Set_ShortTimeFormat,
    it_Set_LongTimeFormat,
    it_Set_LongDateFormat,
    it_WhileCycleStart,
    it_GotoCycleEnd,
    it_Sleep,
    it_Message,
    it_ExitQYes,
    it_ExitQNo,
    it_BreakCycle,
    it_IfQuestion_Yes,
    it_IfQuestion_No,
    it_StopAfterError
};

enum TValueTypes { vt_Byte, vt_Word, vt_Int, vt_Real, vt_String, vt_DateTime, vt_Boolean };

enum TIfCases { ite_IfOnly, ite_IfThen, ite_Else, ite_IfThenElse };

enum TAskResult { ar_Unknown, ar_Yes, ar_No };

struct TVar_Identification {
    QString Name;
    int IndexForName = -1;
    int IndexForValue = -1;
};

struct TVar_Values {
    TValueTypes ValueType = vt_String;
    QString CurrentValue;
    QString Value_1;
    QString Value_2;
};

struct TMyVar {
    TVar_Identification ident;
    TVar_Values value;
};

struct TLabelSupportWhileCycle {
    QString labelName;
    QString labelType;
    int begin_LineIndex = 0;
    int var_ValueFrom = 0;
    int var_ValueTo = 0;
};

struct TEngineCommand {
    TIdentType identificatior = it_Nothing;
};

struct TFPCommand {
    uint16_t commandValue = 0;
    QString inputText;
    QString outputText;
};

struct TMyCommand {
    TGeneralRowTypes general_Type = grt_Nothing;
    TEngineCommand engine_Command;
    TFPCommand printer_Command;
    TMyVar var_Container;
};

using TBeforeStartEvent =
    std::function<void(TScriptEngine* Sender, int maxScriptLineCount, int currentIndex, const QString& scriptMessage)>;
using TAfterScryptExecuteEvent =
    std::function<void(TScriptEngine* Sender, bool success, int currentIndex, const QString& scriptMessage)>;
using TBeforeRowExecuteEvent =
    std::function<void(TScriptEngine* Sender, int currentIndex, const QString& scriptMessage)>;
using TAfterRowExecuteEvent =
    std::function<void(TScriptEngine* Sender, bool success, int currentIndex, const QString& scriptMessage)>;
using TPrintValueEvent = std::function<void(TScriptEngine* Sender, int currentIndex, const QString& scriptMessage)>;
using TScriptRowExecute = std::function<void(TScriptEngine* Sender, int row_Index, int error_Code,
                                             const QString& input_Value, const QString& output_Value)>;
