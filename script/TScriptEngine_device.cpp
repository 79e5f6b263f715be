// Device rows: commands sent through the core, and the last answer taken into variables.
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "script/ScriptText.h"
#include "script/TScriptEngine.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <exception>

namespace {

constexpr uint16_t cmdSetDateTime = 61;
constexpr uint16_t cmdGetDateTime = 62;
constexpr uint16_t cmdIdentification = 90;

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

bool TScriptEngine::protocolType2() const
{
    return fFiscalDevice && fFiscalDevice->dd().LowLevel().ProtocolType() == protocol_Type2;
}

int TScriptEngine::coreCode() const
{
    const TErrContainer* container = fFiscalDevice ? fFiscalDevice->errContainer() : nullptr;
    return container ? container->LastErrorCode() : rc::Ok;
}

bool TScriptEngine::execute_CustomCommand(uint16_t commandValue, const QString& inputText, QString& outputText)
{
    fLastOutput.clear();
    if (fMisc.isNull()) {
        setCode(rc::ScriptNoMisc);
        return false;
    }
    if (!fFiscalDevice) {
        setCode(rc::ScriptNoFiscalDevice);
        return false;
    }
    QString answer;
    bool result = false;
    try {
        prepare_DeviceCommand(commandValue, inputText);
        result = fFiscalDevice->customCommand(commandValue, fMyCommand.printer_Command.inputText, answer);
        if (result && check_DeviceAnswerCode())
            result = false;
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        result = false;
    }
    fMyCommand.printer_Command.outputText = answer;
    outputText = answer;
    fLastOutput = answer;
    return result;
}

bool TScriptEngine::prepare_DeviceCommand(uint16_t commandValue, const QString& inputText)
{
    TFPCommand& command = fMyCommand.printer_Command;
    command.outputText.clear();
    command.commandValue = commandValue;
    // the expansion works on the trimmed text in any case, so the device never
    // gets blanks around the input that were not written as special symbols
    command.inputText = expand_SpecialSymbols(fTrimLineBeforeExecution ? script::trimBoth(inputText) : inputText);
    return true;
}

bool TScriptEngine::check_DeviceAnswerCode()
{
    TErrContainer* container = fFiscalDevice->errContainer();
    int code = rc::Ok;
    if (protocolType2()) {
        const QStringList& fields = fFiscalDevice->answerFieldsList;
        const TFPCommand& command = fMyCommand.printer_Command;
        const bool readCode = command.commandValue != cmdIdentification || command.inputText.endsWith(u'\t');
        if (fields.isEmpty())
            code = rc::MissingOutput;
        else if (readCode && !TScriptFormats::toInt(script::trimBoth(fields.first()), code))
            code = rc::OutputNotInteger;
    }
    if (container)
        container->set_LastErrorCode(code);
    return code != rc::Ok;
}

bool TScriptEngine::execute_DeviceCommandRow()
{
    if (!fFiscalDevice) {
        setCode(rc::ScriptNoFiscalDevice);
        return false;
    }
    TFPCommand& command = fMyCommand.printer_Command;
    QString answer;
    bool result = execute_CustomCommand(command.commandValue, command.inputText, answer);
    if ((result || !fStopOnError) && protocolType2() && command.commandValue != cmdIdentification)
        result = coreCode() == rc::Ok;
    if (OnScriptRowExecute)
        OnScriptRowExecute(this, fCurrentIndex, coreCode(), command.inputText, answer);
    // a failing row that stops the run stays the current row, so the owner shows that row
    if (result || !fStopOnError)
        ++fCurrentIndex;
    return result;
}

bool TScriptEngine::run_CommandWithVar()
{
    QString answer;
    const bool result = execute_CustomCommand(fMyCommand.printer_Command.commandValue,
                                              fMyCommand.var_Container.value.CurrentValue, answer);
    if (result || !fStopOnError)
        ++fCurrentIndex;
    return result;
}

bool TScriptEngine::run_DateTimeFromVar()
{
    QString answer;
    return moveOn(execute_CustomCommand(cmdSetDateTime, fMyCommand.var_Container.value.CurrentValue, answer));
}

bool TScriptEngine::run_DateTimeToVar()
{
    QString answer;
    QDateTime value;
    if (!execute_CustomCommand(cmdGetDateTime, QString(), answer) || !fFormats.toDateTime(answer, value))
        return false;
    return store_Current(fFormats.fromDateTime(value));
}

bool TScriptEngine::run_FieldToVar()
{
    TMyVar& var = fMyCommand.var_Container;
    if (!fMyVars.store_VarValue(var.ident.IndexForValue, QString(), var.value.ValueType))
        return false;
    QString field;
    // a field that does not fit the variable's type is refused; the variable stays empty
    if (!get_AnswerField(var.value.Value_1, field) || !check_ValueForType(field, var.value.ValueType))
        return false;
    return store_Current(field);
}

bool TScriptEngine::get_AnswerField(const QString& numberText, QString& value)
{
    int n = 0;
    if (!TScriptFormats::toInt(numberText, n))
        return false;
    QString rest = fLastOutput;
    bool exhausted = false;
    for (int i = 1; i <= std::max(n, 1); ++i) {
        if (exhausted) {
            setCode(rc::AnswerIndexOutOfRange);
            return false;
        }
        qsizetype cut = -1;
        for (qsizetype k = 0; k < rest.size(); ++k) {
            if (rest[k] == u'\t' || rest[k] == u',') {
                cut = k;
                break;
            }
        }
        if (cut < 0) {
            value = rest;
            exhausted = true;
        } else {
            value = rest.left(cut);
            rest.remove(0, cut + 1);
        }
    }
    if (n < 1) {
        setCode(rc::AnswerIndexOutOfRange); // no field before the first
        return false;
    }
    return true;
}

QString TScriptEngine::format_PCDateTime() const
{
    const QDateTime now = fClock ? fClock() : QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const int year = d.year() > 2000 ? d.year() - 2000 : d.year();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(twoDigits(d.day()), twoDigits(d.month()), twoDigits(year), twoDigits(t.hour()), twoDigits(t.minute()),
             twoDigits(t.second()));
}
