#pragma once
// The standard parameter kinds, the shared parameter builders and the command-255
// builders of the series library.
#include "core/CoreTypes.h"
#include "descriptions/series/TSeria.h"

#include <QString>
#include <cstdint>

class TFiscalDevice;
class TCommandsItem;

// Appends the parameters of one standard kind to targetCommand. Kinds 0..5 (the
// one-character separators) add their input whatever the series; kinds 6..66 add
// what the kind holds for the series (nothing, and True, for a series without
// parameters of that kind). False at the first refused add, for a kind above 66
// (nothing added) and for an exception.
bool add_StdParam(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, TStdParamKind kind);

// The shared builders: the parameters of one fragment for the series (nothing, and
// True, for a series the fragment has nothing for); False at the first refused add.
using TStdFragment = bool (*)(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_PaymentOption(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ItemGroup(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ItemPrice(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ItemQuantity(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ItemName(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_TaxGroup(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_TaxValues(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_DateTimeRange(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_DocumentType(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ErrorCode(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ItemAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_TaxRatesAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_LastFiscRecordAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_DepartmentAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_DiagnosticAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_DataFields(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_ClientAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand);

// Fixed one-value inputs (str len 1..1 PXNE, the value as default and as the only
// allowed value). DChar "D" and OptionOne "1" take no series; the series-A and -B
// forms have no delimiter, the series-C form a TAB after it; FixedInputAB adds
// nothing in series C, and FixedInputTab always has the series-C form.
bool add_Std_DChar(TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_OptionOne(TFiscalDevice& core, TCommandsItem* targetCommand);
bool add_Std_FixedOption(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand,
                         const QString& parameter_Value);
bool add_Std_FixedInputAB(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand,
                          const QString& parameter_Name, const QString& parameter_Value);
bool add_Std_FixedInput(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, const QString& parameter_Name,
                        const QString& parameter_Value);
bool add_Std_FixedInputTab(TFiscalDevice& core, TCommandsItem* targetCommand, const QString& parameter_Name,
                           const QString& parameter_Value);

// Series C: one command 255 that writes ("Set_" + name, group config) or reads
// ("Get_" + name, group info) one device variable. False when the core refuses the
// command or a parameter; what was added stays.
bool add_Std_Write255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                      const QString& variable_Name, int variable_Index, const QString& variable_Value,
                      TParameterType variable_Type, const QString& low_LimitValue, const QString& upp_LimitValue,
                      std::uint16_t min_StringLength, std::uint16_t max_StringLength, TCheckOptions check_ValueFor);
bool add_Std_Read255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                     const QString& variable_Name, int variable_Index);
