/*
 * Sends raw commands to the fiscal device core, judges the answers, and keeps the log header and
 * item defaults. A command goes through execute_CustomCommand, which prepares the input, sends it
 * and hands most failures to fail, where a result code is derived from the answer and shown on
 * request. The last answer lives in the core's answerFieldsList and error container, shared with
 * the readers of this class, so an answer must be checked before the next command replaces it.
 * Settings are reached through the main module, and several operations do nothing until the main
 * window is reported to exist.
 */
#include "shell/Tsdm.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/ModelTraits.h"
#include "shell/TAppSettings.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <exception>
#include <initializer_list>

namespace {

const QString kWrongValue = QStringLiteral("Неправилна стойност!");

} // namespace

Tsdm::Tsdm(Tdm& dm) : dm_(dm), misc_Component(std::make_unique<TFDMisc>())
{
}

// Defined here and not in the header, where TFDMisc is merely declared: the unique_ptr needs the
// complete type to delete it.
Tsdm::~Tsdm() = default;

TFiscalDevice& Tsdm::core() const
{
    return dm_.fCore();
}

// Goes by the model in the settings, whereas set_AnswerError and tabFramedBound ask the core's low
// level for its protocol.
bool Tsdm::tabFramedModel() const
{
    return modelTraits(dm_.settings().Model).family == mf_T;
}

bool Tsdm::thisIsXDevice() const
{
    return modelTraits(dm_.settings().Model).xSeries;
}

// The result code an answer gives: -6 without fields; for the TAB-framed format
// the first field (-1 when it is no number); otherwise the core's own code.
void Tsdm::set_AnswerError()
{
    TErrContainer* err = core().errContainer();
    const QStringList& fields = core().answerFieldsList;
    if (fields.isEmpty()) {
        err->set_LastErrorCode(rc::Timeout);
    } else if (core().dd().LowLevel().ProtocolType() == protocol_Type2) {
        err->set_LastErrorCode(numtext::toInt32(fields.first()).value_or(rc::GeneralError));
    }
}

// Returns false in every case, so that a caller can write `return fail(...)`. The code is put in
// the container even when no message is wanted.
bool Tsdm::fail(bool withErrMsg)
{
    set_AnswerError();
    if (withErrMsg)
        dm_.misc_().show_MyAlert(core().errContainer()->LastErrorMessage());
    return false;
}

// An "F" answer of a comma-framed model is a failure: False, with a code in the
// container (the core's, or -1 when the exchange itself left none).
bool Tsdm::execute_CustomCommand(uint16_t targetCommand, const QString& targetInput, int minimumAnswerCount,
                                 bool withErrMsg)
{
    if (!mainWindowExists_)
        return false;
    try {
        fOutput.clear();
        fInput = TFDMisc::prepare_InputForSpecialSymbols(targetInput);
        // The last field needs its closing TAB too: "1", TAB, "2" gets one more TAB at the end. An
        // empty input stays empty, since a lone TAB would add a field to a command that has none.
        if (tabFramedModel() && !fInput.isEmpty() && !fInput.endsWith(u'\t'))
            fInput += u'\t';
        if (!core().customCommand(targetCommand, fInput, fOutput))
            return fail(withErrMsg);
        if (core().answerFieldsList.size() < minimumAnswerCount)
            return fail(withErrMsg);
        if (tabFramedModel())
            return core().answerFieldsList.first() == QLatin1String("0") ? true : fail(withErrMsg);
        // Command 90 is exempt: an answer to it that begins with "F" counts as a success.
        if (targetCommand != 90 && fOutput.startsWith(u'F')) {
            TErrContainer* err = core().errContainer();
            if (err->LastErrorCode() == 0)
                err->set_LastErrorCode(rc::GeneralError);
            misc_Component->show_MyAlert(fOutput);
            misc_Component->show_MyAlert(err->LastErrorMessage());
            return false;
        }
        return true;
    } catch (const std::exception&) {
        // An exception ends as a plain false without a message, even when withErrMsg is set.
        return false;
    }
}

// Judges the answer already in the core and sends nothing. The first field must be a number, then
// it must be 0, then there must be enough fields; the first test that fails sets the code, and its
// own flag decides on the alert. The count includes the result code: "0" and "5" with
// answerFieldsCount 3 give MissingOutput. An empty answer returns false and leaves the code in the
// container as it was.
bool Tsdm::check_NewProtAnswer(int answerFieldsCount, bool show_EGeneral, bool show_ENone, bool show_Missing)
{
    try {
        const QStringList& fields = core().answerFieldsList;
        if (fields.isEmpty())
            return false;
        TErrContainer* err = core().errContainer();
        const std::optional<int> read = numtext::toInt32(fields.first());
        const int code = read.value_or(0);
        bool show = false;
        if (!read) {
            err->set_LastErrorCode(rc::GeneralError);
            show = show_EGeneral;
        } else if (code != 0) {
            err->set_LastErrorCode(code);
            show = show_ENone;
        } else if (fields.size() < answerFieldsCount) {
            err->set_LastErrorCode(rc::MissingOutput);
            show = show_Missing;
        } else {
            return true;
        }
        if (show)
            dm_.misc_().show_MyAlert(err->LastErrorMessage());
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// Adds what is not yet in the list, so repeated calls leave no duplicates. The result is true in
// every case.
bool Tsdm::add_NewDelimiters()
{
    for (const QString& d : {QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral(",")})
        if (!core().delimitersList.contains(d))
            core().delimitersList << d;
    return true;
}

// Turns on all seven parts that calculateHeaderExisting looks at, so a header exists after this
// call. Before the main window exists the controls keep their values.
void Tsdm::set_Default_LogValues(TLogHeaderControls& c) const
{
    if (!mainWindowExists_)
        return;
    c.tsw_EnableLogging = true;
    c.chbx_UseOwnColorsForHeader = c.chbxAddcHEXDescription = c.chbxAddcTextDescription = c.chbxAddcType =
        c.chbxAddUnicID = c.chbx_AddcRepeatIndex = c.chbxAddcDateTime = c.chbxAddcCommand = true;
    c.chbxAddcTypeDescription = c.chbxAddUnicIDDescription = c.chbx_AddcRepeatIndexDescription =
        c.chbxAddcDateTimeDescription = c.chbxAddcCommandDescription = c.chbx_AddSeparatorInHeader = false;
    c.ed_HeaderData_CustomSeparator = QStringLiteral(";");
    c.cbx_HeaderDataSeparatorType = 4;
    c.chbx_AddBracketsInHeader = true;
    c.cbx_BracketsType = 0;
    c.pnlTypeDescription_R = c.pnlHexHeaderColor = c.pnlHexFooterColor = 0xFFBA75;
    c.pnlTypeDescription_A = c.pnlAddcHEXDescription = c.pnlAddcTextDescription = c.pnlDateTimeDescription = 0x008000;
    c.pnlDataColor = 0x0080FF;
    c.pnlErrorColor = 0x0000FF;
    c.pnlTypeDescription = c.pnlRepeatIndexDescription = 0xC0C0C0;
    c.pnlUnicIDColor = 0xFF8080;
    c.pnlCommandDescription = 0x808080;
}

// True when at least one part of the header is switched on. Separator, brackets, colours and the
// flags that add a description to a part do not make a header by themselves.
bool Tsdm::calculateHeaderExisting(const TLogHeaderControls& c)
{
    return c.chbxAddcHEXDescription || c.chbxAddcTextDescription || c.chbxAddcType || c.chbxAddUnicID ||
        c.chbx_AddcRepeatIndex || c.chbxAddcDateTime || c.chbxAddcCommand;
}

// Without a main window the caller's text is left as it is, not emptied.
void Tsdm::fill_DBUserInfo_ToVCL(QString& mem_PCInfo) const
{
    if (mainWindowExists_)
        mem_PCInfo = dm_.get_PCInfo(true, true);
}

// The edit keeps its text either way; a value out of range is clamped into it.
bool Tsdm::save_ItemDefault(const QString& editText, int valueStart, int valueEnd, int32_t& field, bool writeFile)
{
    int value = 0;
    if (!Tdm::check_DefItemsRange(editText, valueStart, valueEnd, value)) {
        misc_Component->show_MyAlert(kWrongValue);
        return false;
    }
    // `field` refers into the main module's settings, so this assignment changes the live value
    // and has to come before the save. After a rejected text the old value stays.
    field = value;
    if (writeFile)
        dm_.appSettings().save_AppSettings();
    return true;
}

// clang-format off
bool Tsdm::save_O_Items_DefDepartment(const QString& t) { return save_ItemDefault(t, 0, 9, dm_.settings().Tallion.O_Items_DefDepartment, true); }
// The ranges differ between the two groups: stock goes up to 9 here and up to 99 in
// save_X_Items_DefStock.
bool Tsdm::save_O_Items_DefStock(const QString& t) { return save_ItemDefault(t, 1, 9, dm_.settings().Tallion.O_Items_DefStock, true); }
// Passes false for writeFile: the value goes into the settings in memory and this call writes no
// file.
bool Tsdm::save_O_Items_DefTypePrice(const QString& t) { return save_ItemDefault(t, 0, 2, dm_.settings().Tallion.O_Items_DefTypePrice, false); }
bool Tsdm::save_O_Items_DefVAT(const QString& t) { return save_ItemDefault(t, 1, 8, dm_.settings().Tallion.O_Items_DefVAT, true); }
bool Tsdm::save_X_Items_DefDepartment(const QString& t) { return save_ItemDefault(t, 0, 9, dm_.settings().Tallion.X_Items_DefDepartment, true); }
bool Tsdm::save_X_Items_DefmUnit(const QString& t) { return save_ItemDefault(t, 1, 20, dm_.settings().Tallion.X_Items_DefmUnit, true); }
bool Tsdm::save_X_Items_DefStock(const QString& t) { return save_ItemDefault(t, 1, 99, dm_.settings().Tallion.X_Items_DefStock, true); }
bool Tsdm::save_X_Items_DefTypePrice(const QString& t) { return save_ItemDefault(t, 0, 2, dm_.settings().Tallion.X_Items_DefTypePrice, true); }
bool Tsdm::save_X_Items_DefVAT(const QString& t) { return save_ItemDefault(t, 1, 8, dm_.settings().Tallion.X_Items_DefVAT, true); }
// clang-format on
