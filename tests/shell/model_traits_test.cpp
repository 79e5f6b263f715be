#include "shell/ModelTraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Codes = std::vector<int>;
using Trait = std::function<bool(const TModelTraits&)>;

Codes codesWhere(const Trait& has)
{
    Codes codes;
    for (const TModelTraits& row : modelTraitTable())
        if (has(row))
            codes.push_back(row.model);
    return codes;
}

// "every other model": all codes but those given.
Codes allCodesBut(const Codes& given)
{
    Codes codes;
    for (int code = 0; code < TDEVICE_MODEL_Count; ++code)
        if (std::find(given.begin(), given.end(), code) == given.end())
            codes.push_back(code);
    return codes;
}

// Each model list as the rules that use it write it out, against the table's selection.
struct ListCase {
    const char* list;
    Trait has;
    Codes codes;
};

// clang-format off
const ListCase kLists[] = {
    {"family P", [](auto& t) { return t.family == mf_P; },
     {1, 2, 3, 7, 8, 9, 10, 11, 12, 21, 22, 26, 27, 28, 29, 31, 37, 55, 56, 57, 58, 59, 60, 70}},
    {"family R", [](auto& t) { return t.family == mf_R; },
     {4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 30, 32, 33, 34, 35, 36, 38, 42, 44, 46, 47, 48, 49, 50, 51,
      52, 53, 54, 63, 64, 69}},
    {"family T, the TAB-framed models", [](auto& t) { return t.family == mf_T; },
     {39, 40, 41, 43, 45, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"X-series models", [](auto& t) { return t.xSeries; }, {61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"tool Tfm_Tallion_KA21", [](auto& t) { return t.tool == TDeviceTool::Tallion_KA21; }, {51, 52, 53, 54, 63, 64, 69}},
    {"tool TfmKB32", [](auto& t) { return t.tool == TDeviceTool::KB32; }, {61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"tool Tfm_Quillon", [](auto& t) { return t.tool == TDeviceTool::Quillon; }, {55, 56, 57, 58, 59, 60, 70}},
    {"four-digit operator password", [](auto& t) { return t.fourDigitPassword; },
     {55, 56, 57, 58, 59, 60, 61, 62, 67, 70, 72, 73}},
    {"service firmware asked with ?", [](auto& t) { return t.serviceAsk == sa_Comma; },
     {23, 24, 25, 32, 33, 38, 42, 46, 47, 48, 49, 50, 51, 52, 53, 54, 63, 64, 69}},
    {"service firmware asked with ? TAB", [](auto& t) { return t.serviceAsk == sa_Tab; },
     {39, 40, 41, 43, 45, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"IMSI through the modem", [](auto& t) { return t.modem; },
     {23, 24, 25, 32, 33, 34, 36, 38, 42, 46, 47, 48, 49, 50, 51, 52, 53, 54, 63, 64, 69}},
    {"menu moved around the modem", [](auto& t) { return t.menuAroundModem; },
     {23, 24, 25, 32, 33, 34, 36, 38, 42, 46, 47, 48, 49, 50}},
    {"commissioning date by 116 0021D,5", [](auto& t) { return t.sodQuery == sq_Comma116; },
     {4, 5, 10, 19, 23, 24, 25, 32, 33, 34, 36, 38, 42, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 63, 64, 69}},
    {"commissioning date by 116 TAB", [](auto& t) { return t.sodQuery == sq_Tab116; },
     {29, 39, 40, 41, 43, 45, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"commissioning date by 37", [](auto& t) { return t.sodQuery == sq_Cmd37; },
     {7, 8, 9, 11, 12, 21, 22, 26, 37, 55, 56, 57, 58, 59, 60, 70}},
    {"commissioning date day first", [](auto& t) { return t.sodLayout == sl_DayFirst; },
     {1, 2, 3, 7, 8, 9, 11, 12, 21, 22, 26, 27, 28, 29, 31, 37, 55, 56, 57, 58, 59, 60, 70}},
    {"commissioning date with a year word", [](auto& t) { return t.sodLayout == sl_YearWord; },
     {39, 40, 41, 43, 45, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"no address line", [](auto& t) { return t.addressLine == al_None; }, {0, 13, 14, 15, 16, 17, 18, 20, 30, 75}},
    // 1, 2, 3, 27, 28, 31 and every other code below 46 outside family T and the list above
    {"address line in the DOS code page", [](auto& t) { return t.addressLine == al_DosText; },
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 42,
      44}},
    {"address line from variable Header", [](auto& t) { return t.addressLine == al_Variable; },
     {39, 40, 41, 43, 45, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74}},
    {"NewDevice", [](auto& t) { return t.newDevice; }, {51, 52, 53, 54, 63, 64, 69}},
    {"auto-power-off field", [](auto& t) { return t.autoPowerOff; }, {53, 54}},
    {"only the empty page", [](auto& t) { return t.emptyPagesOnly; }, {34, 36, 69}},
    {"journal by documents range", [](auto& t) { return t.journalByDocsRange; }, {34, 36}},
    {"X printer group", [](auto& t) { return t.xGroup == xg_Printer; }, {61, 62, 72, 73}},
    {"X register group", [](auto& t) { return t.xGroup == xg_Register; }, {65, 66, 68, 71, 74}},
    {"X fiscal printers", [](auto& t) { return t.xFiscalPrinter; }, {61, 62, 67, 72, 73}},
    {"paper cut", [](auto& t) { return t.paperCut; }, {61, 62, 72, 73}},
    {"print widths 42, 48, 64", [](auto& t) { return t.printWidths == pw_42_48_64; }, {61, 62, 72, 73}},
    {"print width 42", [](auto& t) { return t.printWidths == pw_42; }, {65, 66, 68, 71, 74}},
    {"no programmable keys", [](auto& t) { return t.programmableKeys == 0; }, {61, 62, 72, 73}},
    {"36 programmable keys", [](auto& t) { return t.programmableKeys == 36; }, {66}},
    {"6 programmable keys", [](auto& t) { return t.programmableKeys == 6; }, {68, 71}},
    {"8 programmable keys", [](auto& t) { return t.programmableKeys == 8; }, allCodesBut({61, 62, 66, 68, 71, 72, 73})},
    {"customer preset", [](auto& t) { return t.kvxPreset; }, {71}},
    {"auto cut", [](auto& t) { return t.autoCut; }, {55, 56, 57, 58, 59, 70}},
    {"logo rows of 72 bytes", [](auto& t) { return t.logoRowBytes == 72; }, {55, 57, 58, 59, 70}},
    {"logo rows of 50 bytes", [](auto& t) { return t.logoRowBytes == 50; }, {56}},
    {"logo rows of 48 bytes", [](auto& t) { return t.logoRowBytes == 48; }, {60}},
    {"no logo rows", [](auto& t) { return t.logoRowBytes == 0; }, allCodesBut({55, 56, 57, 58, 59, 60, 70})},
};
// clang-format on

TEST(ModelTraits, EachListOfTheRulesIsTheTablesSelection)
{
    for (const ListCase& c : kLists)
        EXPECT_EQ(codesWhere(c.has), c.codes) << c.list;
}

TEST(ModelTraits, OneRowPerCodeAndUnknownCodesReadAsTheUnknownModel)
{
    ASSERT_EQ(modelTraitTable().size(), size_t(TDEVICE_MODEL_Count));
    EXPECT_EQ(modelTraits(dm_KB32X).model, dm_KB32X);
    EXPECT_EQ(modelTraits(dm_KF81).model, dm_KF81);
    for (int code : {-1, TDEVICE_MODEL_Count, 255}) {
        const TModelTraits& t = modelTraits(code);
        EXPECT_EQ(t.model, dm_UNKNOWN) << code;
        EXPECT_EQ(t.family, mf_None) << code;
        EXPECT_EQ(t.tool, TDeviceTool::none) << code;
    }
}

} // namespace
