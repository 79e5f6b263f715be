#pragma once
// Model codes, device kinds and the rows of the supported-device table.
#include "core/model/T90.h"
#include "core/model/T90Sharp.h"

#include <QString>
#include <cstdint>

enum TDEVICE_TYPE : uint8_t { dt_UNKNOWN = 0, dt_KASA = 1, dt_FPRINTER = 2, dt_VENDING = 3 };

// The ordinal is the model code that the settings record, binding and the tools use.
enum TDEVICE_MODEL : uint8_t {
    dm_UNKNOWN,
    dm_DV_KC43_05,
    dm_DV_KC48_02,
    dm_DV_KC51_05,
    dm_KL_KA22_Plus,
    dm_KL_KA18,
    dm_KL_KH91,
    dm_KL_KC48,
    dm_KL_KC43,
    dm_KL_KC41,
    dm_KL_KA17,
    dm_KL_KCKE72,
    dm_KL_KD61,
    dm_DV_KH91_L,
    dm_DV_KH91_LD,
    dm_DV_KH91M,
    dm_DV_KA_17,
    dm_DV_KA_17D,
    dm_DV_KH_91B,
    dm_KL_KA17C,
    dm_DV_KA_22,
    dm_KL_KE_71F,
    dm_KL_KC49,
    dm_KL_KA12,
    dm_KL_KA13,
    dm_KL_KA14,
    dm_KL_KC5253,
    dm_DV_KC41,
    dm_DV_KC42,
    dm_KL_KC45,
    dm_DV_KH92T,
    dm_DV_IBM4610F,
    dm_KL_KA11,
    dm_KL_KA16,
    dm_KL_KA19,
    dm_KL_KA19TR,
    dm_KL_KA19_S,
    dm_KL_KC43D,
    dm_KL_KA11B,
    dm_KB_32,
    dm_KD_63,
    dm_KC_46,
    dm_KL_KA21,
    dm_KD_63D_KL,
    dm_KL_KA17_V,
    dm_KD_64_KL,
    dm_TKL_KB31,
    dm_TKL_KA13,
    dm_TKL_KA14,
    dm_TKL_KA21,
    dm_TKL_KA12,
    dm_KA13,
    dm_KA21,
    dm_KB31,
    dm_KA11,
    dm_KC49,
    dm_KC44,
    dm_KC47,
    dm_KE71F,
    dm_KE72F,
    dm_KD61,
    dm_KD63X,
    dm_KC45X,
    dm_KA14,
    dm_KA12,
    dm_KA13X,
    dm_KB32X,
    dm_KD62X,
    dm_KB31X,
    dm_KA11B,
    dm_KC45,
    dm_KA11C,
    dm_KC45XE,
    dm_KC45XR,
    dm_KA21X,
    dm_KF81,
};
constexpr int TDEVICE_MODEL_Count = 76;

struct TRevisionShit {
    QString Value;
    int32_t Count = 0;
};

struct TRevisionVariant {
    int32_t xx_Start = 0;
    int32_t xx_End = 0;
    int32_t ibv_Start = 0;
    int32_t ibv_End = 0;
};

struct TRevision {
    TRevisionShit Prefix;
    TRevisionShit Sufix;
    TRevisionVariant Variant;
};

struct TRsUpdate {
    bool Supported = false;
    bool has_Restrictions = false;
    TRevision Revision;
};

struct TDeviceInfo {
    T90 i90;
    T90Sharp iD90;
    TDEVICE_TYPE lType = dt_UNKNOWN;
    QString ListName;
    QString ServiceName;
    TDEVICE_MODEL MODEL = dm_UNKNOWN;
    TRsUpdate RsUpdate;
};

struct TNAP_Values {
    QString Registration_Number;
    QString Registration_Date;
    QString Name;
};

struct TAPP_Indexes {
    int32_t NAPConfig = 0;
    int32_t Quillon = 0;
};

struct TSupportedDevicesRec {
    int32_t ID = 0;
    TDeviceInfo Device;
    TNAP_Values NAP;
    TAPP_Indexes Index;
};
