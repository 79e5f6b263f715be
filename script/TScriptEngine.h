#pragma once
// The script engine: checks and runs device scripts, one statement a row, with
// variables, conditions, loops, labels, questions, messages and device commands
// sent through the device core. Every failure is a result code in the error
// container and a False result; no exception leaves a check or a run.
//
// The owner wires the core, the utility component and the error container, and
// passes the message pump that keeps its window alive (it runs before every row
// and during long pauses); the owner stops a run by setting interruptExecution,
// typically from inside the pump.
#include "core/TCoreHolder.h"
#include "script/ScriptTypes.h"
#include "script/TScriptFormats.h"
#include "script/TScriptLabels.h"
#include "script/TScriptVars.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <functional>

class TFiscalDevice;
class TFDMisc;
class TErrContainer;

class TScriptEngine {
public:
    using TMessagePump = std::function<void()>;
    using TSleepStep = std::function<void(int ms)>;
    using TClock = std::function<QDateTime()>;

    TScriptEngine();
    ~TScriptEngine();
    TScriptEngine(const TScriptEngine&) = delete;
    TScriptEngine& operator=(const TScriptEngine&) = delete;

    // ---- Properties ------------------------------------------------------------
    int currentIndex() const { return fCurrentIndex; }
    void set_currentIndex(int value) { fCurrentIndex = value; }
    bool stopOnError() const { return fStopOnError; }
    void set_stopOnError(bool value) { fStopOnError = value; }
    bool interruptExecution() const { return fInterruptExecution; }
    void set_interruptExecution(bool value) { fInterruptExecution = value; }
    TEngineStatus engineStatus() const { return fEngineStatus; }
    const QString& last_Output() const { return fLastOutput; }
    bool trimLine_BeforeExecution() const { return fTrimLineBeforeExecution; }
    void set_trimLine_BeforeExecution(bool value) { fTrimLineBeforeExecution = value; }

    // Wired components, not owned. The core and the utility component are
    // forgotten by themselves when they are destroyed first.
    TFiscalDevice* fiscalDevice() const { return fFiscalDevice; }
    void set_fiscalDevice(TFiscalDevice* value) { fFiscalDevice.set(value); }
    TFDMisc* misc() const;
    void set_misc(TFDMisc* value);
    TErrContainer* eContainer() const { return fEContainer; }
    void set_eContainer(TErrContainer* value) { fEContainer = value; }

    TBeforeStartEvent OnBeforeScryptExecute;
    TAfterScryptExecuteEvent OnAfterScryptExecute;
    TBeforeRowExecuteEvent OnBeforeRowExecute;
    TAfterRowExecuteEvent OnAfterRowExecute;
    TPrintValueEvent OnPrintValue;
    TScriptRowExecute OnScriptRowExecute;

    // ---- Services the owner injects --------------------------------------------
    // Runs before every row and after every 100 ms of a long pause. Default:
    // the application's pending events are processed.
    void set_MessagePump(TMessagePump pump) { fPump = std::move(pump); }
    // One plain wait of `ms` milliseconds (default: the thread sleeps).
    void set_SleepStep(TSleepStep step) { fSleepStep = std::move(step); }
    // The PC's date and time for the "$" row (default: the system clock).
    void set_Clock(TClock clock) { fClock = std::move(clock); }

    // The script's own formats: the program's at the start of every check and
    // run; the format statements change these and nothing else.
    const TFormatSettings& formatSettings() const { return fFormats.settings; }

    // ---- Operations ------------------------------------------------------------
    // Parses every row without running it. Labels are registered in row order;
    // a check never jumps, so a backward goto or a loop cannot keep it going.
    bool check_ScryptForErrors(const QString& theScrypt);
    // Runs the whole script. After a failing row that stopped the run,
    // currentIndex is that row (a device row too).
    bool execute_Scrypt(const QString& theScrypt);
    bool parse_CurrentRow();
    bool execute_CurrentRow();
    bool execute_CustomCommand(uint16_t commandValue, const QString& inputText, QString& outputText);
    bool isKeyWord(const QString& targetWord) const;
    // One pass of the message pump, as before every row: the owner's turns inside a
    // row's exchange go through it too.
    void pump();

    // The parsed current row and the variable and label stores, for the owner's views.
    const TMyCommand& myCommand() const { return fMyCommand; }
    const QStringList& myScrypt() const { return fMyScrypt; }
    const TScriptVars& myVars() const { return fMyVars; }
    const TScriptLabels& myLabels() const { return fMyLabels; }

    // Special symbols of message, question and command texts.
    static QString expand_SpecialSymbols(const QString& text);

private:
    // Whole-script and row steps (TScriptEngine.cpp).
    void load_Scrypt(const QString& theScrypt);
    bool check_CurrentIndex();
    bool check_Loop();
    bool run_Loop();
    bool run_Row();
    bool interrupted();
    void setCode(int code);
    int lastCode() const;
    QString rowMessage(int index) const;
    int reportedIndex() const;
    void fire_BeforeRow();
    void fire_AfterRow(bool success);
    void fire_AfterScrypt(bool success, int index, const QString& message);

    // Recognition and parsing (TScriptEngine_parse.cpp). Parsers answer 0 or the
    // code of their failure.
    TGeneralRowTypes classify_Row(const QString& lowerRow);
    TIdentType identify_Statement(TGeneralRowTypes kind, const QString& lowerRow) const;
    int parse_Text(const QString& rowText);
    int parse_Statement(const QString& row, const QString& lowerRow);
    int parse_DirectCommand(const QString& row);
    int parse_CommandWithVar(const QString& row);
    int parse_CommandWithVar2(const QString& row);
    int parse_DateTimeRow(const QString& row, const QString& lowerRow);
    int parse_VarCreate(const QString& row);
    int parse_VarWithValue(const QString& row);
    int parse_VarName(const QString& row);
    int parse_VarFromVar(const QString& lowerRow);
    int parse_DateStep(const QString& lowerRow);
    int parse_ConcatVars(const QString& lowerRow);
    int parse_ConcatVarAndValue(const QString& row);
    int parse_Padding(const QString& row);
    int parse_PaddingWith(const QString& row);
    int parse_OutputToVar(const QString& row);
    int parse_FieldToVar(const QString& row);
    int parse_DateTimeVar(const QString& lowerRow, bool needsValue);
    int parse_FormatValue(const QString& lowerRow);
    int parse_Sleep(const QString& row);
    int parse_TextAfter(const QString& row, qsizetype from, bool blankIsNothing);
    int require_Var(const QString& name, TMyVar& var, bool notBoolean = false) const;
    void become_DeviceCommand(uint16_t commandValue, const QString& inputText);

    // Conditionals, questions, labels, loops and jumps (TScriptEngine_flow.cpp).
    int parse_Condition(TIdentType kind, const QString& row);
    int parse_Question(TIdentType kind, const QString& lowerRow);
    bool evaluate_Condition(TIdentType kind, const QString& row, QString& restOfRow) const;
    TIfCases conditional_Form() const;
    QString branch_Statement(int rowIndex) const;
    int run_Branch(TIfCases form, bool taken, const QString& restOfRow);
    int parse_Label(const QString& lowerRow);
    int parse_LoopStart(const QString& lowerRow);
    int parse_Goto(const QString& row);
    int parse_Break(const QString& lowerRow);

    // Running a parsed statement (TScriptEngine_run.cpp).
    bool execute_Statement();
    bool run_Modification();
    bool run_Step(bool increment);
    bool run_DateStep(bool increment);
    bool run_ConcatVars();
    bool run_Sleep();
    bool run_ExitQuestion(bool defaultYes);
    bool run_FormatStatement(TIdentType kind);
    bool store_Current(const QString& value);
    bool check_ValueForType(const QString& text, TValueTypes valueType) const;
    bool moveOn(bool result);

    // Device rows (TScriptEngine_device.cpp).
    bool prepare_DeviceCommand(uint16_t commandValue, const QString& inputText);
    bool check_DeviceAnswerCode();
    bool get_AnswerField(const QString& numberText, QString& value);
    bool execute_DeviceCommandRow();
    bool run_CommandWithVar();
    bool run_DateTimeFromVar();
    bool run_DateTimeToVar();
    bool run_FieldToVar();
    QString format_PCDateTime() const;
    bool protocolType2() const;
    int coreCode() const;

    int fCurrentIndex = -1;
    bool fStopOnError = true;
    bool fInterruptExecution = false;
    TEngineStatus fEngineStatus = es_Initialisation;
    bool fTrimLineBeforeExecution = true;
    bool flagForComments = false;
    bool fChecking = false; // a check registers labels but never jumps
    QString fLastOutput;

    TCoreHolder fFiscalDevice;
    QPointer<TFDMisc> fMisc;
    TErrContainer* fEContainer = nullptr;

    TIfCases ifFlag = ite_IfOnly;
    TAskResult askResult = ar_Unknown;
    TMyCommand fMyCommand;
    TMyVar tmpVAR_1;
    int fJumpIndex = -1; // the row a break leaves for
    TScriptVars fMyVars;
    TScriptLabels fMyLabels;
    QStringList fMyScrypt;
    QStringList myDelimiters;
    QStringList tempList;
    QStringList listOfKeyWords;
    QStringList listOfTypes;
    QStringList listOfComparisonSymbols;
    QStringList listOfSpecialSymbols;
    TScriptFormats fFormats;

    TMessagePump fPump;
    TSleepStep fSleepStep;
    TClock fClock;
};
