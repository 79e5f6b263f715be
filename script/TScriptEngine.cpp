#include "script/TScriptEngine.h"

#include "core/TFiscalDevice.h"
#include "script/ScriptText.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace {

// clang-format off
const char* const typeWords[] = {"integer", "byte", "word", "real", "string", "datetime", "boolean"};
const char* const keyWords[] = {
    "false", "yes", "no", "var", "varinput", "set", "show", "short_time_format", "short_date_format", "inc",
    "if_question", "incdate", "if", "dec", "decimal_separator", "date_separator", "decdate", "execute", "else",
    "exit_question", "get", "long_date_format", "long_time_format", "time_separator", "to", "then", "true",
    "concat", "vars", "varandvalue"};
const char* const comparisonSymbols[] = {"<", "<=", "=", ">=", ">", "<>"};
const char* const specialSymbols[] = {
    "goto", "*", "^", "$", "#", "[\\R]", "[CR]", "[\\T]", "[HT]", "[TAB]", "[\\N]", "[LF]", "[new line]",
    "[LINE BREAK]", "[\\r]", "[cr]", "[\\t]", "[ht]", "[tab]", "[\\n]", "[lf]", "[NEW LINE]", "[line break]"};
// clang-format on

// Each word once, compared without regard to case.
template <std::size_t N>
void fillOnce(QStringList& list, const char* const (&words)[N])
{
    for (const char* w : words) {
        const QString word = QString::fromLatin1(w);
        if (!list.contains(word, Qt::CaseInsensitive))
            list.append(word);
    }
}

} // namespace

TScriptEngine::TScriptEngine()
{
    myDelimiters << QStringLiteral("\t") << QStringLiteral(",");
    fillOnce(listOfTypes, typeWords);
    fillOnce(listOfKeyWords, keyWords);
    fillOnce(listOfComparisonSymbols, comparisonSymbols);
    fillOnce(listOfSpecialSymbols, specialSymbols);
    fFormats.settings = TFormatSettings::global();
}

TScriptEngine::~TScriptEngine() = default;

TFDMisc* TScriptEngine::misc() const
{
    return fMisc.data();
}

void TScriptEngine::set_misc(TFDMisc* value)
{
    fMisc = value;
}

bool TScriptEngine::isKeyWord(const QString& targetWord) const
{
    return listOfKeyWords.contains(targetWord, Qt::CaseInsensitive);
}

// ---- Whole scripts -----------------------------------------------------------

void TScriptEngine::load_Scrypt(const QString& theScrypt)
{
    fMyScrypt = script::splitRows(theScrypt);
    fMyLabels.clear();
    fMyVars.clear();
    flagForComments = false;
    fFormats.settings = TFormatSettings::global();
}

bool TScriptEngine::check_ScryptForErrors(const QString& theScrypt)
{
    if (fMisc.isNull() || !fEContainer)
        return false;
    fEngineStatus = es_Initialisation;
    load_Scrypt(theScrypt);
    if (fMyScrypt.isEmpty()) {
        setCode(rc::ScriptEmpty);
        return false;
    }
    fCurrentIndex = 0;
    fEngineStatus = es_Preparing;
    fChecking = true;
    bool result = false;
    try {
        result = check_Loop();
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        result = false;
    }
    fChecking = false;
    if (result) {
        setCode(rc::Ok);
        fEngineStatus = es_Prepared;
    }
    return result;
}

bool TScriptEngine::check_Loop()
{
    while (fCurrentIndex <= fMyScrypt.size() - 1) {
        pump();
        if (interrupted())
            return false;
        if (!parse_CurrentRow()) {
            fEngineStatus = es_StopOnError;
            if (lastCode() == rc::Ok)
                setCode(rc::ScriptParseError);
            return false;
        }
        ++fCurrentIndex;
    }
    return true;
}

bool TScriptEngine::execute_Scrypt(const QString& theScrypt)
{
    if (fMisc.isNull())
        return false;
    fEngineStatus = es_Initialisation;
    load_Scrypt(theScrypt);
    if (fMyScrypt.isEmpty()) {
        setCode(rc::ScriptEmpty);
        fire_AfterScrypt(false, -1, QString());
        return false;
    }
    fCurrentIndex = 0;
    fEngineStatus = es_Preparing;
    if (OnBeforeScryptExecute)
        OnBeforeScryptExecute(this, static_cast<int>(fMyScrypt.size()), 0, rowMessage(0));
    bool result = false;
    try {
        result = run_Loop();
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        result = false;
    }
    fire_AfterScrypt(result, reportedIndex(), rowMessage(fCurrentIndex));
    if (result) {
        setCode(rc::Ok);
        fEngineStatus = es_SuccesfullyFinished;
    }
    return result;
}

bool TScriptEngine::run_Loop()
{
    bool result = false;
    while (fCurrentIndex <= fMyScrypt.size() - 1) {
        pump();
        if (interrupted())
            return false;
        const int rowIndex = fCurrentIndex;
        result = execute_CurrentRow();
        if (!result) {
            if (fStopOnError) {
                fEngineStatus = es_StopOnError;
                return false;
            }
            if (fCurrentIndex == rowIndex)
                ++fCurrentIndex;
        }
        if (interrupted())
            return false;
    }
    return result;
}

bool TScriptEngine::interrupted()
{
    if (!fInterruptExecution)
        return false;
    setCode(rc::ScriptInterrupted);
    fEngineStatus = es_Stopped;
    return true;
}

// ---- One row -------------------------------------------------------------------

bool TScriptEngine::check_CurrentIndex()
{
    if (fCurrentIndex < 0) {
        setCode(rc::InvalidParameter);
        return false;
    }
    if (fMyScrypt.isEmpty()) {
        setCode(rc::ScriptEmpty);
        return false;
    }
    return true;
}

bool TScriptEngine::parse_CurrentRow()
{
    if (fMisc.isNull() || !fEContainer)
        return false;
    fEngineStatus = es_Preparing;
    if (!check_CurrentIndex())
        return false;
    int code = rc::ScriptParseError; // past the last row there is nothing to read
    if (fCurrentIndex < fMyScrypt.size()) {
        try {
            code = parse_Text(fMyScrypt[fCurrentIndex]);
        } catch (const std::exception&) {
            code = rc::GeneralError;
        }
    }
    setCode(code);
    if (code != rc::Ok)
        return false;
    fEngineStatus = es_Prepared;
    return true;
}

bool TScriptEngine::execute_CurrentRow()
{
    if (fMisc.isNull())
        return false;
    if (fCurrentIndex < 0)
        fCurrentIndex = 0;
    if (!check_CurrentIndex())
        return false;
    fire_BeforeRow();
    bool ok = false;
    try {
        ok = parse_CurrentRow();
        if (ok) {
            fEngineStatus = es_Running;
            ok = execute_Statement();
        }
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        ok = false;
    }
    if (ok)
        setCode(rc::Ok);
    fire_AfterRow(ok);
    return ok;
}

// ---- Services --------------------------------------------------------------------

void TScriptEngine::pump()
{
    if (fPump)
        fPump();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TScriptEngine::setCode(int code)
{
    if (fEContainer)
        fEContainer->set_LastErrorCode(code);
}

int TScriptEngine::lastCode() const
{
    return fEContainer ? fEContainer->LastErrorCode() : rc::Ok;
}

// ---- Events --------------------------------------------------------------------

int TScriptEngine::reportedIndex() const
{
    const int last = static_cast<int>(fMyScrypt.size()) - 1;
    return fCurrentIndex > last ? last : fCurrentIndex;
}

QString TScriptEngine::rowMessage(int index) const
{
    if (index < 0 || index >= fMyScrypt.size())
        return QString();
    return script::trimLeft(fMyScrypt[index]);
}

void TScriptEngine::fire_BeforeRow()
{
    if (OnBeforeRowExecute)
        OnBeforeRowExecute(this, reportedIndex(), rowMessage(fCurrentIndex));
}

void TScriptEngine::fire_AfterRow(bool success)
{
    if (OnAfterRowExecute)
        OnAfterRowExecute(this, success, reportedIndex(), rowMessage(fCurrentIndex));
}

void TScriptEngine::fire_AfterScrypt(bool success, int index, const QString& message)
{
    if (OnAfterScryptExecute)
        OnAfterScryptExecute(this, success, index, message);
}
