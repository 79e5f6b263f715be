// Description building and lookup: the operations through which the model
// descriptions fill the core's description and callers find its commands.
#include "core/TFiscalDevice.h"

#include "core/model/SecretParameterNames.h"
#include "core/model/TDeviceDependent.h"
#include "core/opos/TROPOS.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <exception>

namespace {

// Turns the calls of a model description into entries of the command list, the property records
// and the UnifiedPOS properties, and looks commands up again by name or numbers. A command is
// added first and its parameters are then appended to it through appendParam, which the parameter
// helpers here all end in. The command-255 builders do both steps in one call, taking variants
// from counters kept in the core, so those counters must be emptied together with the command
// list. Most building operations answer with a bool and turn a std::exception into false; the
// finders answer with a pointer and record a code when nothing matches.
constexpr int kVariableCommand = 255;
const QString kTab = QStringLiteral("\t");

// One parameter as the building operations take it.
struct ParamSpec {
    // Filled by position in appendParam's callers, so the field order is part of the contract.
    // Value comes before name and low before upp, and each pair is of one type: swapping two of
    // them still compiles and silently mixes them up.
    TParamCase list;
    QString value;
    QString name;
    TParameterType type;
    QString low;
    QString upp;
    uint16_t minLength;
    uint16_t maxLength;
    TCheckOptions checks;
    TDelimiterPositionStyle side;
    TDelimiterType delimiterType;
    QString delimiter;
    int delimiterPosition;
    int delimiterLength;
    int valueLength;
};

// Refuses a null command or a list value outside the four cases before anything is added, so a
// false from those checks leaves the command as it was.
bool appendParam(TCommandsItem* command, const ParamSpec& p)
{
    if (!command)
        return false;
    // Stays null for a list value that no case handles, which the check after the switch turns
    // into false. Both pedal cases store into the ordinary outputs and differ only in the mark
    // kept in PedalData.
    TIOParameters* target = nullptr;
    TPedalOutputCase pedal = noIndirectPedalData;
    switch (p.list) {
    case inputParam:
        target = &command->iParams;
        break;
    case outputParam:
        target = &command->oParams;
        break;
    case pedalOutput_FirstSymbol:
        target = &command->oParams;
        pedal = pedalDataAsFirstSymbol;
        break;
    case pedalOutput_RestData:
        target = &command->oParams;
        pedal = pedalDataAsRestData;
        break;
    }
    if (!target)
        return false;
    // The new item is in its list from here on. When it is an input, iParams is no longer empty
    // below, even for the very first one.
    TIOItem& item = target->Add();
    item.Name = p.name;
    // Must be set before the Secret line further down: for the first input of a command, the
    // variable looked up there is this very value.
    item.Value = p.value;
    item.Length = p.valueLength;
    item.Properties.ValueType = p.type;
    item.Properties.CheckOptions = p.checks;
    item.Properties.UpperLimitValue = p.upp;
    item.Properties.LowLimitValue = p.low;
    item.Properties.MaxLengthValue = p.maxLength;
    item.Properties.MinLengthValue = p.minLength;
    item.Properties.PedalData = pedal;
    // The first input of a command 255 names the device variable it reads or writes.
    const QString variable = command->iParams.isEmpty() ? QString() : command->iParams[0].Value;
    // A parameter is secret by its own name, or because of the variable its command addresses.
    // Outputs depend on the first input for the second test, so the inputs have to be added first;
    // an output appended to a command without inputs is judged with an empty variable name.
    item.Properties.Secret = isSecretParameterName(p.name) || isSecretVariableValue(command->Value(), variable, p.name);
    item.Delimiter.RelativePosition = p.side;
    item.Delimiter.Value = p.delimiter;
    item.Delimiter.DelimiterType = p.delimiterType;
    item.Delimiter.Position = p.delimiterPosition;
    item.Delimiter.Length = p.delimiterLength;
    return true;
}

// Parameters of the generated command-255 commands: a TAB after each.
bool tabParam(TCommandsItem* command, TParamCase list, const QString& name, const QString& value, TParameterType type,
              TCheckOptions checks, const QString& low, const QString& upp, uint16_t minLength, uint16_t maxLength)
{
    // Here the value goes before the name, the reverse of this function's own parameters, because
    // ParamSpec is filled by position. The trailing 1, 1, 0 are the delimiter position, the
    // delimiter length and the value length.
    return appendParam(
        command,
        {list, value, name, type, low, upp, minLength, maxLength, checks, AfterParameter, Character, kTab, 1, 1, 0});
}

// Has to be the first input added to a generated command, since appendParam reads the variable
// name from iParams[0] to decide which parameters are secret.
bool variableNameInput(TCommandsItem* c, const QString& paramName, const QString& variable)
{
    return tabParam(c, inputParam, paramName, variable, ptString, {Presence, MinLength}, {}, {}, 1, 255);
}

// An empty value leaves the index open in the description; a given one is stored as text, with
// limits from 0 to the largest 32-bit signed integer.
bool indexInput(TCommandsItem* c, const QString& value)
{
    return tabParam(c, inputParam, QStringLiteral("Index"), value, ptInteger, {ParamType, UpperLimit, LowLimit},
                    QStringLiteral("0"), QStringLiteral("2147483647"), 1, 11);
}

bool errCodeOutput(TCommandsItem* c)
{
    // Eleven characters are just enough for the longest 32-bit value, "-2147483648". The limits
    // are stored with the item, but the checks chosen here are presence and type only, unlike
    // those of add_ErrorCode.
    return tabParam(c, outputParam, QStringLiteral("ErrorCode"), {}, ptInteger, {Presence, ParamType},
                    QStringLiteral("-2147483648"), QStringLiteral("0"), 1, 11);
}

bool errStatusOutput(TCommandsItem* c)
{
    // Minimum and maximum length are both 1 and both are among the checks, so the status is
    // described as exactly one character.
    return tabParam(c, outputParam, QStringLiteral("ErrorStatus"), {}, ptString, {Presence, MaxLength, MinLength},
                    QStringLiteral("P"), QStringLiteral("F"), 1, 1);
}

bool valueOutput(TCommandsItem* c, const QString& paramName, TParameterType type, const QString& low,
                 const QString& upp, bool presence)
{
    // A text output gets no type or limit checks, and its limits are dropped below even if the
    // caller passed some. An integer output with presence asked for ends up with ParamType,
    // UpperLimit, LowLimit and Presence.
    TCheckOptions checks = type == ptString ? TCheckOptions{} : TCheckOptions{ParamType, UpperLimit, LowLimit};
    if (presence)
        checks = checks + Presence;
    const bool text = type == ptString;
    // The length range 0 to 65535 covers all that the uint16_t fields can hold, and no length
    // check is selected, so the length of a value is left open.
    return tabParam(c, outputParam, paramName, {}, type, checks, text ? QString() : low, text ? QString() : upp, 0,
                    65535);
}

// The three names of a command added with a group: "033_display_Clear",
// "display_Clear" and "Clear" (or "display_Clear" when the name has no underscore).
void nameInGroup(TCommandsItem& c, const QString& prefix, const QString& group, const QString& name)
{
    c.set_HumanName(prefix + QLatin1Char('_') + group + QLatin1Char('_') + name);
    c.set_HumanName2(group + QLatin1Char('_') + name);
    // A name with an underscore is taken as complete and keeps its form: "Get_Date" in group
    // "clock" stays "Get_Date", while "Clear" in group "display" becomes "display_Clear". In the
    // latter case the second and third names are equal.
    c.set_HumanName3(name.contains(QLatin1Char('_')) ? name : group + QLatin1Char('_') + name);
    c.GroupName = group;
}

QString codePrefix(int code)
{
    // Puts a single zero in front rather than padding to a width: 33 gives "033" and 255 stays
    // "255", but 5 gives "05". Names looked up by their first form have to be spelled the same
    // way.
    return code <= 99 ? QStringLiteral("0%1").arg(code) : QString::number(code);
}

} // namespace

// ---- commands ------------------------------------------------------------------

bool TFiscalDevice::add_DDCommand(int tempCmd, int tempVariant, int tempVersion)
{
    try {
        // Variant and version are narrowed to 16 bits without a range check, so 65536 would be
        // stored as 0. Callers must keep both within 0 to 65535.
        dd().cmds().Add().set_Numbers(tempCmd, uint16_t(tempVariant), uint16_t(tempVersion));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TFiscalDevice::add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& HumanName_2)
{
    if (!add_DDCommand(tempCmd, tempVariant, tempVersion))
        return false;
    // Relies on last() being the command the call above has just added; nothing may be added to
    // the list in between. Only the second name is replaced, the others stay as set_Numbers left
    // them.
    dd().cmds().last()->set_HumanName2(HumanName_2);
    return true;
}

bool TFiscalDevice::add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& group_Name,
                                  const QString& HumanName_3, bool VisibleForExport)
{
    try {
        // The names below replace the one the numbers would give.
        TCommandsItem& c = dd().cmds().Add();
        c.set_Numbers(tempCmd, uint16_t(tempVariant), uint16_t(tempVersion), false);
        nameInGroup(c, codePrefix(tempCmd), group_Name, HumanName_3);
        c.VisibleForExport = VisibleForExport;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TFiscalDevice::add_DDCommand(int tempCmd, const QString& group_Name, const QString& HumanName_3,
                                  bool VisibleForExport)
{
    // Variant and version 0 stand for a command that has a single form. Two commands added this
    // way with the same number can be told apart by name but not by numbers.
    return add_DDCommand(tempCmd, 0, 0, group_Name, HumanName_3, VisibleForExport);
}

bool TFiscalDevice::add_ErrorCode(TCommandsItem* myCmd)
{
    // Wider than errCodeOutput: the upper limit is the largest 32-bit integer instead of 0, and
    // both limits are among the checks, so positive codes are within the described range as well.
    return tabParam(myCmd, outputParam, QStringLiteral("ErrorCode"), {}, ptInteger,
                    {Presence, ParamType, UpperLimit, LowLimit}, QStringLiteral("-2147483648"),
                    QStringLiteral("2147483647"), 1, 11);
}

bool TFiscalDevice::add_AdditionalDelimiter(TCommandsItem* myCmd, const QString& Value)
{
    // Checked here because the result of an earlier lookup or last() may be passed straight in; a
    // null command is reported as false instead of being dereferenced.
    if (!myCmd)
        return false;
    myCmd->AdditionalDelimiters.Add().Value = Value;
    return true;
}

bool TFiscalDevice::add_DefaultDelimiters()
{
    // Depends on the protocol type, so that must be set before this call. Type2 adds a TAB, any
    // other type a comma.
    const QString delimiter = dd().LowLevel().ProtocolType() == protocol_Type2 ? kTab : QStringLiteral(",");
    // Only adds what is absent, so repeated calls do not pile up duplicates. Delimiters already in
    // the list stay, including one added earlier for another protocol type.
    if (!delimitersList.contains(delimiter))
        delimitersList.append(delimiter);
    return true;
}

// ---- parameters ----------------------------------------------------------------

bool TFiscalDevice::add_DDParam(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameter_Value,
                                const QString& parameter_Name, TParameterType properties_ValueType,
                                const QString& properties_LowLimitValue, const QString& properties_UpperLimitValue,
                                uint16_t properties_MinLengthValue, uint16_t properties_MaxLengthValue,
                                TCheckOptions properties_CheckOptions,
                                TDelimiterPositionStyle delimiter_RelativePosition,
                                TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value,
                                int delimiter_Position, int delimiter_Length, int value_Length)
{
    // Covers the building of the ParamSpec too, whose strings are copied from the arguments. A
    // std::exception from either step becomes false; one of another type would still reach the
    // caller.
    try {
        return appendParam(targetCommand,
                           {parameter_Type, parameter_Value, parameter_Name, properties_ValueType,
                            properties_LowLimitValue, properties_UpperLimitValue, properties_MinLengthValue,
                            properties_MaxLengthValue, properties_CheckOptions, delimiter_RelativePosition,
                            delimiter_DelimiterType, delimiter_Value, delimiter_Position, delimiter_Length,
                            value_Length});
    } catch (const std::exception&) {
        return false;
    }
}

bool TFiscalDevice::add_DDParam_R(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                  const QString& parameter_Value, const QString& parameter_Name,
                                  TParameterType properties_ValueType, const QString& properties_LowLimitValue,
                                  const QString& properties_UpperLimitValue, uint16_t properties_MinLengthValue,
                                  uint16_t properties_MaxLengthValue, TCheckOptions properties_CheckOptions,
                                  TDelimiterPositionStyle delimiter_RelativePosition,
                                  TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value,
                                  int delimiter_Position, int delimiter_Length, int value_Length)
{
    // Passes its arguments on unchanged, so a parameter added through this name is the same as one
    // added through add_DDParam.
    return add_DDParam(targetCommand, parameter_Type, parameter_Value, parameter_Name, properties_ValueType,
                       properties_LowLimitValue, properties_UpperLimitValue, properties_MinLengthValue,
                       properties_MaxLengthValue, properties_CheckOptions, delimiter_RelativePosition,
                       delimiter_DelimiterType, delimiter_Value, delimiter_Position, delimiter_Length, value_Length);
}

bool TFiscalDevice::add_DDP_FirstR(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                   const QString& parameter_Value, const QString& parameter_Name,
                                   TParameterType properties_ValueType, const QString& properties_LowLimitValue,
                                   const QString& properties_UpperLimitValue, uint16_t properties_MinLengthValue,
                                   uint16_t properties_MaxLengthValue, TCheckOptions properties_CheckOptions,
                                   TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value,
                                   int delimiter_Position, int delimiter_Length, int value_Length)
{
    // Fixes the delimiter's side to BeforeParameter, which is why this signature has no argument
    // for it. All else goes through as given.
    return add_DDParam(targetCommand, parameter_Type, parameter_Value, parameter_Name, properties_ValueType,
                       properties_LowLimitValue, properties_UpperLimitValue, properties_MinLengthValue,
                       properties_MaxLengthValue, properties_CheckOptions, BeforeParameter, delimiter_DelimiterType,
                       delimiter_Value, delimiter_Position, delimiter_Length, value_Length);
}

bool TFiscalDevice::add_DDP_NextR(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                  const QString& parameter_Value, const QString& parameter_Name,
                                  TParameterType properties_ValueType, const QString& properties_LowLimitValue,
                                  const QString& properties_UpperLimitValue, uint16_t properties_MinLengthValue,
                                  uint16_t properties_MaxLengthValue, TCheckOptions properties_CheckOptions,
                                  TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value,
                                  int delimiter_Position, int delimiter_Length, int value_Length)
{
    // Gives the same result as add_DDP_FirstR, delimiter side included; the two names differ only
    // at the place of the call. A change to add_DDP_FirstR therefore changes the following
    // parameters as well.
    return add_DDP_FirstR(targetCommand, parameter_Type, parameter_Value, parameter_Name, properties_ValueType,
                          properties_LowLimitValue, properties_UpperLimitValue, properties_MinLengthValue,
                          properties_MaxLengthValue, properties_CheckOptions, delimiter_DelimiterType, delimiter_Value,
                          delimiter_Position, delimiter_Length, value_Length);
}

bool TFiscalDevice::add_EnumValue(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameterName,
                                  const QString& enumValue)
{
    if (!targetCommand)
        return false;
    // Stays null for the two pedal cases, so enumerated values can be given only to parameters
    // added as inputParam or outputParam.
    TIOItem* item = nullptr;
    if (parameter_Type == inputParam)
        item = targetCommand->iParams.last();
    else if (parameter_Type == outputParam)
        item = targetCommand->oParams.last();
    // Only the last parameter of the list is looked at, so the values must follow their parameter
    // directly. After adding "Mode" and then "Text" as inputs, a value for "Mode" is refused. The
    // name comparison catches such a wrong order instead of attaching the value to "Text".
    if (!item || item->Name != parameterName)
        return false;
    item->Properties.EnumeratedValues.Add().Value = enumValue;
    return true;
}

// ---- command 255 ---------------------------------------------------------------

namespace {

// Which error output a generated command answers with.
enum class ErrorOutput { code, status };

TCommandsItem* addVariableCommand(TFiscalDevice& core, int variant, int version)
{
    // add_DDCommand already turns a std::exception into false, so a null here is the sign of a
    // failed add, and the fill functions test for it before they touch the command.
    if (!core.add_DDCommand(kVariableCommand, variant, version))
        return nullptr;
    return core.dd().cmds().last();
}

bool addErrorOutput(TCommandsItem* c, ErrorOutput output)
{
    return output == ErrorOutput::code ? errCodeOutput(c) : errStatusOutput(c);
}

// The parameter names of a read: the plain forms, or those of the "_ex01" form.
struct ReadNames {
    // Only the names differ between the two forms; the order, types and checks of the parameters
    // come from fill_Read255 and are common to both.
    QString variable;
    QString input;
    QString output;
};

const ReadNames kPlainRead{QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("VarValue")};
const ReadNames kEx01Read{QStringLiteral("variable_Name"), QStringLiteral("input_Value"),
                          QStringLiteral("output_Value")};

// Builds the inputs variable, index and value, then the error output and the read value, in that
// order. The chain stops at the first step that fails, and the parameters added until then stay on
// the command.
bool fill_Read255(TCommandsItem* c, ErrorOutput output, const ReadNames& names, const QString& name, int index,
                  TParameterType type, const QString& low, const QString& upp, bool presence)
{
    return c && variableNameInput(c, names.variable, name) &&
        indexInput(c, index < 0 ? QString() : QString::number(index)) &&
        tabParam(c, inputParam, names.input, {}, ptString, {}, {}, {}, 0, 11) && addErrorOutput(c, output) &&
        valueOutput(c, names.output, type, low, upp, presence);
}

// Has the same three inputs in the same order as a read, but the third carries the caller's value,
// type, limits and checks. The error output is the only output, as a write returns no value.
bool fill_Write255(TCommandsItem* c, ErrorOutput output, const QString& name, const QString& value, TParameterType type,
                   const QString& low, const QString& upp, uint16_t minLength, uint16_t maxLength, TCheckOptions checks)
{
    return c && variableNameInput(c, QStringLiteral("Name"), name) && indexInput(c, {}) &&
        tabParam(c, inputParam, QStringLiteral("Value"), value, type, checks, low, upp, minLength, maxLength) &&
        addErrorOutput(c, output);
}

// The plain read and write: named "read_<name>" or "write_<name>", and answering
// with the given error output. The callers choose the variant from their counters.
bool addPlainRead(TFiscalDevice& core, int variant, ErrorOutput output, const QString& name, int index,
                  TParameterType type, const QString& low, const QString& upp, bool presence)
{
    try {
        // Version 0 marks a read and version 1 a write, so a read and a write of command 255 with
        // equal variants still differ in their numbers.
        TCommandsItem* c = addVariableCommand(core, variant, 0);
        if (c)
            c->set_HumanName2(QStringLiteral("read_") + name);
        // Called even when c is null: the fill function tests that first and returns false, so a
        // failed add needs no branch of its own.
        return fill_Read255(c, output, kPlainRead, name, index, type, low, upp, presence);
    } catch (const std::exception&) {
        return false;
    }
}

bool addPlainWrite(TFiscalDevice& core, int variant, ErrorOutput output, const QString& name, const QString& value,
                   TParameterType type, const QString& low, const QString& upp, uint16_t minLength, uint16_t maxLength,
                   TCheckOptions checks)
{
    try {
        // Version 1 keeps writes apart from the reads, which addPlainRead adds with version 0.
        TCommandsItem* c = addVariableCommand(core, variant, 1);
        if (c)
            c->set_HumanName2(QStringLiteral("write_") + name);
        return fill_Write255(c, output, name, value, type, low, upp, minLength, maxLength, checks);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TFiscalDevice::add_Read_255_ErrCode(const QString& variable_Name, int index, TParameterType output_Type,
                                         const QString& output_LowLimit, const QString& output_UpperLimit,
                                         bool check_OutputForPresence)
{
    // The counter is raised before use, so the first read after clear_DDCommands is 255 with
    // variant 1 and version 0, the next one variant 2. The number therefore depends on the order
    // of the calls in the model description: inserting a read shifts the variants of those that
    // follow. A failed add uses up its number too.
    return addPlainRead(*this, ++fIndex_Read255, ErrorOutput::code, variable_Name, index, output_Type, output_LowLimit,
                        output_UpperLimit, check_OutputForPresence);
}

bool TFiscalDevice::add_Read_255_ErrStatus(const QString& variable_Name, int index, TParameterType output_Type,
                                           const QString& output_LowLimit, const QString& output_UpperLimit,
                                           bool check_OutputForPresence)
{
    // Takes its variant from the same counter as the reads that answer with an error code, so
    // mixing both kinds still gives each read a number of its own.
    return addPlainRead(*this, ++fIndex_Read255, ErrorOutput::status, variable_Name, index, output_Type,
                        output_LowLimit, output_UpperLimit, check_OutputForPresence);
}

bool TFiscalDevice::add_Read_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                              const QString& variable_Name, int index, TParameterType output_Type,
                                              const QString& output_LowLimit, const QString& output_UpperLimit)
{
    try {
        TCommandsItem* c = addVariableCommand(*this, ++fIndex_Read255, 0);
        if (c) {
            // The prefix "Get_" brings an underscore with it, so the third name never receives the
            // group. Variable "Header" in group "config" is named "255_config_Get_Header",
            // "config_Get_Header" and "Get_Header".
            nameInGroup(*c, QStringLiteral("255"), group_Name, QStringLiteral("Get_") + variable_Name);
            c->VisibleForExport = VisibleForExport;
        }
        // The last argument leaves Presence out of the checks for the read value, so this form
        // describes an output that may be missing; the plain reads let their caller choose.
        return fill_Read255(c, ErrorOutput::code, kEx01Read, variable_Name, index, output_Type, output_LowLimit,
                            output_UpperLimit, false);
    } catch (const std::exception&) {
        return false;
    }
}

bool TFiscalDevice::add_Write_255(const QString& variable_Name, int variable_Index, const QString& variable_Value,
                                  TParameterType variable_Type, const QString& low_LimitValue,
                                  const QString& upp_LimitValue, uint16_t min_StringLength, uint16_t max_StringLength,
                                  TCheckOptions check_ValueFor)
{
    // A negative index is refused before the counter moves or a command is added, so such a call
    // leaves no trace in the description.
    if (variable_Index < 0)
        return false;
    ++fIndex_Write255;
    return addPlainWrite(*this, fIndex_Read255, ErrorOutput::code, variable_Name, variable_Value, variable_Type,
                         low_LimitValue, upp_LimitValue, min_StringLength, max_StringLength, check_ValueFor);
}

bool TFiscalDevice::add_Write_255_ErrStatus(const QString& variable_Name, int variable_Index,
                                            const QString& variable_Value, TParameterType variable_Type,
                                            const QString& low_LimitValue, const QString& upp_LimitValue,
                                            uint16_t min_StringLength, uint16_t max_StringLength,
                                            TCheckOptions check_ValueFor)
{
    // Tested ahead of the increment below, so a refused call does not use up a variant.
    if (variable_Index < 0)
        return false;
    return addPlainWrite(*this, ++fIndex_Write255, ErrorOutput::status, variable_Name, variable_Value, variable_Type,
                         low_LimitValue, upp_LimitValue, min_StringLength, max_StringLength, check_ValueFor);
}

bool TFiscalDevice::add_Write_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                               const QString& variable_Name, int variable_Index,
                                               const QString& variable_Value, TParameterType variable_Type,
                                               const QString& low_LimitValue, const QString& upp_LimitValue,
                                               uint16_t min_StringLength, uint16_t max_StringLength,
                                               TCheckOptions check_ValueFor)
{
    if (variable_Index < 0)
        return false;
    try {
        ++fIndex_Write255;
        TCommandsItem* c = addVariableCommand(*this, fIndex_Read255, 1);
        if (c) {
            // Mirrors the "Get_" names of the reads: variable "Header" in group "config" has
            // "Set_Header" as its third name, again without the group because of the underscore.
            nameInGroup(*c, QStringLiteral("255"), group_Name, QStringLiteral("Set_") + variable_Name);
            c->VisibleForExport = VisibleForExport;
        }
        return fill_Write255(c, ErrorOutput::code, variable_Name, variable_Value, variable_Type, low_LimitValue,
                             upp_LimitValue, min_StringLength, max_StringLength, check_ValueFor);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- property records and UnifiedPOS properties ---------------------------------

bool TFiscalDevice::add_PCR(const QString& t_UnicCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                            TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                            const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2, const QString& t_Version)
{
    try {
        // The record is added to the list first and then filled, and the answer is that of
        // set_PCRValues. A false can therefore come from the values as well as from an exception.
        return dd().pcrs().Add().set_PCRValues(t_UnicCode, t_Name, t_ItIs, t_MayUseAfter, t_ReadWriteType, t_ValueType,
                                               t_Value, t_SourceIndex_1, t_SourceIndex_2, t_Version);
    } catch (const std::exception&) {
        return false;
    }
}

bool TFiscalDevice::opos_AddProperties(int tDCode, const QString& tName, const QString& tValue, const QString& tVersion,
                                       TMayUseAfter tUseAfter, TRWType tMutability)
{
    try {
        // The UnifiedPOS object keeps these properties itself; they are not part of the
        // description behind dd(), and clearing commands or property records here does not touch
        // them.
        return OPOS().opos_AddProperties(tDCode, tName, tValue, tVersion, tUseAfter, tMutability);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- emptying --------------------------------------------------------------------

void TFiscalDevice::clear_DDCommands()
{
    dd().cmds().Clear();
    // Reset together with the list so that a description built again numbers its variants from 1
    // as before. With the counters left running, the same model description would give other
    // numbers, and a lookup by fixed numbers would miss its commands.
    fIndex_Read255 = 0;
    fIndex_Write255 = 0;
}

void TFiscalDevice::clear_PCRs()
{
    dd().pcrs().Clear();
}

void TFiscalDevice::oposProperties_Clear()
{
    OPOS().oposProperties_Clear();
}

// ---- lookup ----------------------------------------------------------------------

namespace {

// Hands the found pointer through unchanged and writes a code only when it is null. A successful
// lookup does not clear an earlier error, so callers must judge by the pointer and not by the
// code.
TCommandsItem* reportMissing(TErrContainer* container, TCommandsItem* found, int code)
{
    if (!found && container)
        container->set_LastErrorCode(code);
    return found;
}

} // namespace

TCommandsItem* TFiscalDevice::find(const QString& command_Name)
{
    return reportMissing(errContainer(), dd().cmds().findByName(command_Name), rc::CommandNotFoundByName);
}

TCommandsItem* TFiscalDevice::findBy_HumanName_1(const QString& command_Name)
{
    // The first name is the full form with the number in front, such as "033_display_Clear" for a
    // command added with a group.
    return reportMissing(errContainer(), dd().cmds().findByHumanName(1, command_Name), rc::CommandNotFoundByName);
}

TCommandsItem* TFiscalDevice::findBy_HumanName_2(const QString& command_Name)
{
    // The second name leaves out the number, such as "display_Clear"; the plain command-255 forms
    // are found here as "read_" or "write_" followed by the variable name.
    return reportMissing(errContainer(), dd().cmds().findByHumanName(2, command_Name), rc::CommandNotFoundByName);
}

TCommandsItem* TFiscalDevice::findBy_HumanName_3(const QString& command_Name)
{
    // The third name may lack the group, as in "Set_Header", so commands of different groups can
    // share it. Use the first or second name where the group matters.
    return reportMissing(errContainer(), dd().cmds().findByHumanName(3, command_Name), rc::CommandNotFoundByName);
}

TCommandsItem* TFiscalDevice::find(int command_Value, uint16_t command_Variant, uint16_t command_Version)
{
    // All three numbers take part in the lookup, and a miss has a code of its own, distinct from
    // the one for names.
    return reportMissing(errContainer(), dd().cmds().findByNumbers(command_Value, command_Variant, command_Version),
                         rc::CommandNotFoundByValues);
}

bool TFiscalDevice::findAndExecute(const QString& command_Name)
{
    try {
        // Set before the lookup so that a failure which records nothing itself does not leave a
        // success code from an earlier call. A miss in find then reports its more precise code.
        setCode(rc::GeneralError);
        TCommandsItem* c = find(command_Name);
        // Execute runs only on a command that was found; otherwise the result is false and the
        // code from the lookup is kept.
        return c && c->Execute();
    } catch (const std::exception&) {
        // Set again because the lookup or the execution may have changed the code before the
        // exception came.
        setCode(rc::GeneralError);
        return false;
    }
}

bool TFiscalDevice::findAndExecute(int command_Value, uint16_t command_Variant, uint16_t command_Version)
{
    try {
        setCode(rc::GeneralError);
        TCommandsItem* c = find(command_Value, command_Variant, command_Version);
        // Uses the same short circuit as the form by name: a null from find ends the call with
        // false before anything is executed.
        return c && c->Execute();
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        return false;
    }
}
