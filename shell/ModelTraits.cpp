// One row per model code, in code order; the columns as TModelTraits names them:
//   X xSeries, 4 fourDigitPassword, ask serviceAsk, M modem, m menuAroundModem,
//   N newDevice, A autoPowerOff, E emptyPagesOnly, D journalByDocsRange,
//   F xFiscalPrinter, key programmableKeys, C paperCut, K kvxPreset, a autoCut, logo logoRowBytes.
#include "shell/ModelTraits.h"

namespace {

constexpr TDeviceTool tNone = TDeviceTool::none;
constexpr TDeviceTool tKA21 = TDeviceTool::Tallion_KA21;
constexpr TDeviceTool tKB32 = TDeviceTool::KB32;
constexpr TDeviceTool tFP = TDeviceTool::Quillon;

// KC-45XE, KC-45XR and KA-21X (72 to 74) are X-series devices of the TAB-framed format:
// they take the X-series tool, whose own model groups hold them.
// clang-format off
constexpr TModelTraits kModelTraits[TDEVICE_MODEL_Count] = {
    // model          family   X  tool   4  ask       M  m  sodQuery     sodLayout    address      N  A  E  D  xGroup       F  key C  widths       K  a  logo
    {dm_UNKNOWN,      mf_None, 0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KC43_05,   mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KC48_02,   mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KC51_05,   mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA22_Plus, mf_R,    0, tNone, 0, sa_None,  0, 0, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA18,      mf_R,    0, tNone, 0, sa_None,  0, 0, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KH91,      mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC48,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC43,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC41,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA17,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KCKE72,    mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KD61,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KH91_L,    mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KH91_LD,   mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KH91M,     mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KA_17,     mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KA_17D,    mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KH_91B,    mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA17C,     mf_R,    0, tNone, 0, sa_None,  0, 0, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KA_22,     mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KE_71F,    mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC49,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA12,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA13,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA14,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC5253,    mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KC41,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KC42,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC45,      mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Tab116,   sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_KH92T,     mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_DV_IBM4610F,  mf_P,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA11,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA16,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA19,      mf_R,    0, tNone, 0, sa_None,  1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 1, 1, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA19TR,    mf_R,    0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA19_S,    mf_R,    0, tNone, 0, sa_None,  1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 1, 1, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KC43D,     mf_P,    0, tNone, 0, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA11B,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KB_32,        mf_T,    0, tNone, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KD_63,        mf_T,    0, tNone, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KC_46,        mf_T,    0, tNone, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA21,      mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KD_63D_KL,    mf_T,    0, tNone, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KL_KA17_V,    mf_R,    0, tNone, 0, sa_None,  0, 0, sq_Comma116, sl_HexPairs, al_DosText,  0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KD_64_KL,     mf_T,    0, tNone, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_TKL_KB31,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_TKL_KA13,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_TKL_KA14,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_TKL_KA21,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_TKL_KA12,     mf_R,    0, tNone, 0, sa_Comma, 1, 1, sq_Comma116, sl_HexPairs, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KA13,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KA21,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KB31,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 1, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KA11,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 1, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KC49,         mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 72},
    {dm_KC44,         mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 50},
    {dm_KC47,         mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 72},
    {dm_KE71F,        mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 72},
    {dm_KE72F,        mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 72},
    {dm_KD61,         mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 48},
    {dm_KD63X,        mf_T,    1, tKB32, 1, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Printer,  1, 0,  1, pw_42_48_64, 0, 0, 0},
    {dm_KC45X,        mf_T,    1, tKB32, 1, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Printer,  1, 0,  1, pw_42_48_64, 0, 0, 0},
    {dm_KA14,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KA12,         mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KA13X,        mf_T,    1, tKB32, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Register, 0, 8,  0, pw_42,       0, 0, 0},
    {dm_KB32X,        mf_T,    1, tKB32, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Register, 0, 36, 0, pw_42,       0, 0, 0},
    {dm_KD62X,        mf_T,    1, tKB32, 1, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_None,     1, 8,  0, pw_None,     0, 0, 0},
    {dm_KB31X,        mf_T,    1, tKB32, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Register, 0, 6,  0, pw_42,       0, 0, 0},
    {dm_KA11B,        mf_R,    0, tKA21, 0, sa_Comma, 1, 0, sq_Comma116, sl_HexPairs, al_Text,     1, 0, 1, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
    {dm_KC45,         mf_P,    0, tFP,   1, sa_None,  0, 0, sq_Cmd37,    sl_DayFirst, al_Text,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 1, 72},
    {dm_KA11C,        mf_T,    1, tKB32, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Register, 0, 6,  0, pw_42,       1, 0, 0},
    {dm_KC45XE,       mf_T,    1, tKB32, 1, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Printer,  1, 0,  1, pw_42_48_64, 0, 0, 0},
    {dm_KC45XR,       mf_T,    1, tKB32, 1, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Printer,  1, 0,  1, pw_42_48_64, 0, 0, 0},
    {dm_KA21X,        mf_T,    1, tKB32, 0, sa_Tab,   0, 0, sq_Tab116,   sl_YearWord, al_Variable, 0, 0, 0, 0, xg_Register, 0, 8,  0, pw_42,       0, 0, 0},
    {dm_KF81,         mf_None, 0, tNone, 0, sa_None,  0, 0, sq_None,     sl_HexPairs, al_None,     0, 0, 0, 0, xg_None,     0, 8,  0, pw_None,     0, 0, 0},
};
// clang-format on

constexpr bool inCodeOrder()
{
    for (int code = 0; code < TDEVICE_MODEL_Count; ++code)
        if (kModelTraits[code].model != code)
            return false;
    return true;
}
static_assert(inCodeOrder(), "the model-trait rows stand in code order");

} // namespace

const TModelTraits& modelTraits(int modelCode)
{
    const bool known = modelCode >= 0 && modelCode < TDEVICE_MODEL_Count;
    return kModelTraits[known ? modelCode : dm_UNKNOWN];
}

std::span<const TModelTraits> modelTraitTable()
{
    return kModelTraits;
}
