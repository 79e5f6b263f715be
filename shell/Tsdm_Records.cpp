// The empty states of the tax-agency records.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"

namespace {
const QString kMonitorPath = QStringLiteral("/fdmon3/FDMonitorPort");
const QString kRealServer = QStringLiteral("Реален сървър на НАП - след 2018-та");
} // namespace

void Tsdm::init_RType(TNRA_OperationType& r)
{
    r.OPERATION_TYPE = -1;
    r.OPERATION_NAME.clear();
}

void Tsdm::init_FDType(TNRA_FDType& r)
{
    r.Value = -1;
    r.Name.clear();
    r.case_Value = nra_fdt_Unknown;
}

void Tsdm::init_RCFD(TNRA_RCFD& r)
{
    r.DEREGISTRATION_VALUE = -1;
    r.DEREGISTRATION_NAME.clear();
    r.case_Value = nra_drgr_Unknown;
}

void Tsdm::init_SIM_Record(TSIMCard& r)
{
    r = TSIMCard{};
    r.ID = -1;
    r.mOperator.NAP_VALUE = -1;
}

// The agency's monitoring server is a setting; only its path is fixed.
void Tsdm::init_NRAHost_Values(bool toEmpty, TNRAHost_Value& r) const
{
    r = TNRAHost_Value{};
    if (toEmpty) {
        r.ID = -1;
        r.IP_PORT = -1;
        return;
    }
    r.IP_PORT = 7000;
    r.IP_ADDRESS = dm_.settings().NRA_MonitorServer + kMonitorPath;
    r.DESCRIPTION = kRealServer;
}

void Tsdm::init_ServiceRecord(TServiceInfo& r)
{
    r = TServiceInfo{};
    r.ID = -1;
    r.VATTYPE_VALUE = -1;
    r.CONTRACT_END = QDateTime::currentDateTime();
}

void Tsdm::init_CustomerRecord(TCustomerInfo& r)
{
    r = TCustomerInfo{};
    r.ID = -1;
    r.VATTYPE_VALUE = -1;
}

// objType.ID is left as it was.
void Tsdm::init_ObjectRecord(TObjectInfo& r)
{
    const int32_t typeId = r.objType.ID;
    r = TObjectInfo{};
    r.objType.ID = typeId;
    r.ID = -1;
    r.objType.Value = -1;
    r.Location.ID = -1;
    r.District.ID = -1;
    r.Street.ID = -1;
    r.Street.CODE = QStringLiteral("999999");
}

void Tsdm::init_TaxTerminalInfo(TTaxTerminalInfo& r) const
{
    r.FDIN.clear();
    r.FMIN.clear();
    r.FDRID.clear();
    r.FDCERT.clear();
    init_RType(r.RType);
    init_FDType(r.FDType);
    init_RCFD(r.RCFD);
    init_SIM_Record(r.SIM);
    init_NRAHost_Values(true, r.NRAHost);
    init_ServiceRecord(r.Service);
    init_CustomerRecord(r.Customer);
    init_ObjectRecord(r.fdObject);
    r.COMMISSIONING_DT = QDateTime::currentDateTime();
}

void Tsdm::init_LastOperationInfo(TLastOperationInfo& r) const
{
    r.OPERATION_DT = QDateTime::currentDateTime();
    r.OPERATION_RESULT.clear();
    init_TaxTerminalInfo(r.ttInfo);
    for (int32_t* id : {&r.ID, &r.FDEVICES_ID, &r.NREOPRESULTTYPE_ID, &r.SERVICE_CCNAME_ID, &r.NREOPERATION_TYPE_ID,
                        &r.CUSTOMER_CCNAME_ID, &r.FDEVICETYPE_ID, &r.FDEVICE_MODEL_ID, &r.DEREGISTRATION_ID,
                        &r.OBJECT_TYPE_ID, &r.AREAS_ID, &r.LOCATIONS_ID, &r.MOBILE_OPERATORS_ID, &r.NRA_HOST_ID})
        *id = -1;
}

// SN_Number is left as it was.
void Tsdm::init_FD_Info(TFD_Identification& r)
{
    r.DTP = r.CCC = r.DD = -1;
    r.NNNNNN.clear();
    r.OMVOBVIBV.clear();
    r.HRD.clear();
    r.BTLDR.clear();
    r.FM_Number.clear();
}

void Tsdm::init_HRD_TreeInfo(THRD_Tree& r)
{
    r = THRD_Tree{};
    r.HRD_TREE_ID = r.FW_VERSIONS_ID = r.FDEVICE_MODELS_ID = r.IDENT_TYPE = -1;
    r.STARTYEAR = r.PRFX_COUNT = r.FWVALUE_START = r.FWVALUE_END = -1;
    r.NRA_REG_DATE = QDateTime::currentDateTime();
}

void Tsdm::init_NRA_CurrentValues()
{
    fNRA.Logically.COMMISSIONING_HANDLED = false;
    fNRA.Logically.CONTRACTEND_HANDLED = false;
    TServerInfo& server = fNRA.From.Server;
    server.FDMODEL_NAME.clear();
    init_SIM_Record(server.SIM);
    init_HRD_TreeInfo(server.HRD);
    init_LastOperationInfo(server.lOp);
    init_NRAHost_Values(false, server.Default_NRAHost);
    init_FD_Info(fNRA.From.Device.ident);
    init_TaxTerminalInfo(fNRA.From.Device.ttInfo);
    init_TaxTerminalInfo(fNRA.AppEdit);
}
