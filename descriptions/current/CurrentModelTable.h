#pragma once
// The current-generation model descriptions differ only by one row of values:
// this table holds the 28 rows, one class of CurrentModels.h per row.
#include "core/CoreTypes.h"
#include "descriptions/common/UnifiedPosProperties.h"
#include "descriptions/series/TSeria.h"

#include <QStringView>
#include <span>
#include <stdexcept>
#include <string_view>

struct TCurrentModelRow {
    std::u16string_view className; // the description class, "TBGR_KC_49"
    QStringView modelName; // the core's ModelName
    TSeria series;
    TFiscalDeviceType deviceType;
    bool tcpip; // the TCP/IP support a series-A or series-B class writes; series C writes none
    int modelCode; // the TDEVICE_MODEL code that selects the class; -1 when none does
    common::TOposFlavour opos;
};

namespace current {

constexpr common::TOposFlavour kCapitalFalse{.xReport = common::TXReportFalse::capitalised};

// The ten classes of the older lot spell CapXReport's value "False", the eighteen
// of the newer "false". TBGR_KC_43 and TBGR_KF_81 are selected by no model code;
// TBGR_KA19_SKL (36) and TBGR_KA19_KL (34) only by a row of the supported-device table.
// clang-format off
inline constexpr TCurrentModelRow kCurrentModels[] = {
    {u"TBGR_KC_43",    u"KC-43",     seriaA, FiscalPrinter,          false, -1, kCapitalFalse},
    {u"TBGR_KD_61",    u"KD-61",     seriaA, FiscalPrinter,          false, 60, kCapitalFalse},
    {u"TBGR_KA_11B",   u"KA-11B",    seriaB, ElectronicCashRegister, false, 69, kCapitalFalse},
    {u"TBGR_KA_12",    u"KA-12",     seriaB, ElectronicCashRegister, false, 64, kCapitalFalse},
    {u"TBGR_KB_31X",   u"KB-31X",    seriaC, ElectronicCashRegister, false, 68, kCapitalFalse},
    {u"TBGR_KB_32X",   u"KB-32X",    seriaC, ElectronicCashRegister, false, 66, kCapitalFalse},
    {u"TBGR_KA_13X",   u"KA-13X",    seriaC, ElectronicCashRegister, false, 65, kCapitalFalse},
    {u"TBGR_KD_62X",   u"KD-62X",    seriaC, ElectronicCashRegister, false, 67, kCapitalFalse},
    {u"TBGR_KC_45X",   u"KC-45X",    seriaC, FiscalPrinter,          false, 62, kCapitalFalse},
    {u"TBGR_KD_63X",   u"KD-63X",    seriaC, FiscalPrinter,          false, 61, kCapitalFalse},
    {u"TBGR_KE_72F",   u"KE-72F",    seriaA, FiscalPrinter,          false, 59, {}},
    {u"TBGR_KE_71F",   u"KE-71F",    seriaA, FiscalPrinter,          false, 58, {}},
    {u"TBGR_KC_44",    u"KC-44",     seriaA, FiscalPrinter,          false, 56, {}},
    {u"TBGR_KC_47",    u"KC-47",     seriaA, FiscalPrinter,          true,  57, {}},
    {u"TBGR_KC_49",    u"KC-49",     seriaA, FiscalPrinter,          true,  55, {}},
    {u"TBGR_KC_45",    u"KC-45",     seriaA, FiscalPrinter,          true,  70, {}},
    {u"TBGR_KB_31",    u"KB-31",     seriaB, ElectronicCashRegister, false, 53, {}},
    {u"TBGR_KA_21",    u"KA-21",     seriaB, ElectronicCashRegister, false, 52, {}},
    {u"TBGR_KA_14",    u"KA-14",     seriaB, ElectronicCashRegister, false, 63, {}},
    {u"TBGR_KA_13",    u"KA-13",     seriaB, ElectronicCashRegister, false, 51, {}},
    {u"TBGR_KA_11",    u"KA-11",     seriaB, ElectronicCashRegister, false, 54, {}},
    {u"TBGR_KA19_SKL", u"KA-19 SKL", seriaB, ElectronicCashRegister, false, 36, {}},
    {u"TBGR_KA19_KL",  u"KA-19 KL",  seriaB, ElectronicCashRegister, false, 34, {}},
    {u"TBGR_KA_21X",   u"KA-21X",    seriaC, ElectronicCashRegister, false, 74, {}},
    {u"TBGR_KA_11C",   u"KA-11C",    seriaC, FiscalPrinter,          false, 71, {}},
    {u"TBGR_KC_45XE",  u"KC-45XE",   seriaC, FiscalPrinter,          false, 72, {}},
    {u"TBGR_KC_45XR",  u"KC-45XR",   seriaC, FiscalPrinter,          false, 73, {}},
    {u"TBGR_KF_81",    u"KF-81",     seriaC, FiscalPrinter,          false, -1, {}},
};
// clang-format on

// The row of a class, found while compiling: a name not in the table does not build.
consteval const TCurrentModelRow& currentModel(std::u16string_view className)
{
    for (const TCurrentModelRow& row : kCurrentModels) {
        if (row.className == className)
            return row;
    }
    throw std::logic_error("no such current-generation class");
}

} // namespace current
