#pragma once
#include "core/model/TDescriptionRows.h"
#include "descriptions/common/TableStretch.h"

#include <span>
#include <vector>

namespace tab_framed {

using common::stretches;
using common::TTableStretch;

enum class TTabFramedTable { KD_printers, KC46, KB32 };

// The command tables of a model, loaded one after the other.
std::vector<std::span<const TCommandRow>> commandTables(TTabFramedTable table);

// A device variable of the fiscal printers, read and written with command 255.
struct TVariableValue {
    TParameterType type = ptString;
    QStringView low{};
    QStringView upp{};
    std::uint16_t minLength = 0;
    std::uint16_t maxLength = 0;
    TCheckOptions checks{};
    bool written = true;
};
struct TDeviceVariableRow {
    QStringView name;
    TVariableValue write; // `written` false: the variable is only read
    TVariableValue read; // type and limits of the value read
};
inline constexpr TVariableValue kReadOnly{.written = false};

// The 53 variables in the order their commands are added: every write, then every read.
std::span<const TDeviceVariableRow> deviceVariables();

} // namespace tab_framed
