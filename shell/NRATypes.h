#pragma once
// The registration of a fiscal device with the revenue agency: what the device
// reports, what a server keeps and what a form edits.
#include <QDateTime>
#include <QString>
#include <cstdint>

enum TNRA_OperationTypes : uint8_t {
    nra_ot_Unknown,
    nra_ot_Registration,
    nra_ot_DataChange,
    nra_ot_Deregistration,
    nra_ot_RestoreTAxTerminal
};
enum TNRA_FDTypes : uint8_t {
    nra_fdt_Unknown,
    nra_fdt_ECR,
    nra_fdt_FPR,
    nra_fdt_ESFP,
    nra_fdt_FUWAS,
    nra_fdt_ESFP_Fuels,
    nra_fdt_iECR,
    nra_fdt_iFPR,
    nra_fdt_IASUTD
};
enum TNRA_DEREG_REASONS : uint8_t {
    nra_drgr_Unknown,
    nra_drgr_01,
    nra_drgr_02,
    nra_drgr_03,
    nra_drgr_04,
    nra_drgr_05,
    nra_drgr_06,
    nra_drgr_07,
    nra_drgr_08,
    nra_drgr_09,
    nra_drgr_10
};
enum TFirmwareStatus : uint8_t { fs_Unknown, fs_Old, fs_UpToDate };
enum TProductStatus : uint8_t { ps_Unknown, ps_Old, ps_UpToDate };
enum TShitProducer : uint8_t { sp_Unknown, sp_Kalvo, sp_Pelkar };

struct TNRA_OperationType {
    int32_t OPERATION_TYPE = 0;
    QString OPERATION_NAME;
    TNRA_OperationTypes case_Value = nra_ot_Unknown;
};

struct TNRA_FDType {
    int32_t Value = 0;
    QString Name;
    TNRA_FDTypes case_Value = nra_fdt_Unknown;
};

struct TNRA_RCFD {
    int32_t DEREGISTRATION_VALUE = 0;
    QString DEREGISTRATION_NAME;
    TNRA_DEREG_REASONS case_Value = nra_drgr_Unknown;
};

struct TMobOperators {
    QString IMSI_PREFIX;
    int32_t NAP_VALUE = 0;
    QString OPERATOR_NAME, APN, APN_USER, APN_PASSWORD, APN2, APN2_USER, APN2_PASSWORD;
};

struct TSIMCard {
    int32_t ID = 0;
    QString IMSI, MSISDN, ICCID, PHONE_NUMBER;
    TMobOperators mOperator;
};

struct THRD_Tree {
    int32_t HRD_TREE_ID = 0, FW_VERSIONS_ID = 0, FDEVICE_MODELS_ID = 0, IDENT_TYPE = 0;
    QString LIST_NAME, NORMAL_NAME, SHARP_NAME, NRA_NAME, NRA_REG_NUMBER;
    QDateTime NRA_REG_DATE;
    int32_t STARTYEAR = 0, PRFX_COUNT = 0;
    QString PRFX_VALUE;
    int32_t FWVALUE_START = 0, FWVALUE_END = 0;
};

struct TNRAHost_Value {
    int32_t ID = 0, OLD_SERVER = 0, TEST_SERVER = 0, IP_PORT = 0;
    QString IP_ADDRESS, DESCRIPTION;
};

struct TServiceInfo {
    int32_t ID = 0;
    QString VATID;
    int32_t VATTYPE_VALUE = 0;
    QString VATTYPE_NAME, Name;
    QDateTime CONTRACT_END;
};

struct TCustomerInfo {
    int32_t ID = 0;
    QString VATID;
    int32_t VATTYPE_VALUE = 0;
    QString Name, VATTYPE_NAME;
};

struct TObjectType_Values {
    int32_t ID = 0, Value = 0;
    QString DESCRIPTION;
};
struct TLocation_Value {
    int32_t ID = 0;
    QString AREA_NAME, LOCATION_NAME, EKATTE;
};
struct TDistrict_Value {
    int32_t ID = 0;
    QString Name, CODE;
};
struct TStreet_Value {
    int32_t ID = 0;
    QString Name, CODE, NUMBER;
};

struct TObjectInfo {
    int32_t ID = 0;
    TObjectType_Values objType;
    QString NUMBER, Name;
    TLocation_Value Location;
    TDistrict_Value District;
    TStreet_Value Street;
    QString BLOC_NUMBER, ENTRANCE_NUMBER, FLOOR_NUMBER, APARTMENT_NUMBER;
};

struct TTaxTerminalInfo {
    QString FDIN, FMIN; // fiscal device and fiscal memory numbers
    TNRA_OperationType RType;
    TNRA_FDType FDType;
    TNRA_RCFD RCFD;
    TSIMCard SIM;
    TNRAHost_Value NRAHost;
    TServiceInfo Service;
    TCustomerInfo Customer;
    TObjectInfo fdObject;
    QString FDRID;
    QDateTime COMMISSIONING_DT;
    QString FDCERT;
};

struct TLastOperationInfo {
    QDateTime OPERATION_DT;
    QString OPERATION_RESULT;
    TTaxTerminalInfo ttInfo;
    int32_t ID = 0, FDEVICES_ID = 0, NREOPRESULTTYPE_ID = 0, SERVICE_CCNAME_ID = 0, NREOPERATION_TYPE_ID = 0,
            CUSTOMER_CCNAME_ID = 0, FDEVICETYPE_ID = 0, FDEVICE_MODEL_ID = 0, DEREGISTRATION_ID = 0, OBJECT_TYPE_ID = 0,
            AREAS_ID = 0, LOCATIONS_ID = 0, MOBILE_OPERATORS_ID = 0, NRA_HOST_ID = 0;
};

struct TFD_Identification {
    int32_t DTP = 0, CCC = 0;
    QString NNNNNN;
    int32_t DD = 0;
    QString OMVOBVIBV, HRD, BTLDR, FM_Number, SN_Number;
};

struct TFDLogicalValues {
    TFirmwareStatus Firmware = fs_Unknown;
    TProductStatus Product = ps_Unknown;
    TShitProducer sp = sp_Unknown;
    bool COMMISSIONING_HANDLED = false;
    bool CONTRACTEND_HANDLED = false;
};

struct TServerInfo {
    QString FDMODEL_NAME;
    TSIMCard SIM;
    THRD_Tree HRD;
    TLastOperationInfo lOp;
    TNRAHost_Value Default_NRAHost;
};

struct TFDeviceInfo {
    TFD_Identification ident;
    TTaxTerminalInfo ttInfo;
};

struct TFrom {
    TServerInfo Server;
    TFDeviceInfo Device;
};

struct TNRA {
    TFDLogicalValues Logically;
    TFrom From;
    TTaxTerminalInfo AppEdit; // the values as edited
};
