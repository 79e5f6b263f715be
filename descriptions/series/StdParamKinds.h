#pragma once
// The standard parameter kinds and the command-255 builders of the series library.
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

// Series C: one command 255 that writes ("Set_" + name, group config) or reads
// ("Get_" + name, group info) one device variable. False when the core refuses the
// command or a parameter; what was added stays.
bool add_Std_Write255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                      const QString& variable_Name, int variable_Index, const QString& variable_Value,
                      TParameterType variable_Type, const QString& low_LimitValue, const QString& upp_LimitValue,
                      std::uint16_t min_StringLength, std::uint16_t max_StringLength, TCheckOptions check_ValueFor);
bool add_Std_Read255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                     const QString& variable_Name, int variable_Index);
