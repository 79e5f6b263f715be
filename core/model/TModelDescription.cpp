#include "core/model/TModelDescription.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDeviceDependent.h"

#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QtGlobal>
#include <exception>

namespace {
// The code page settings of this market: a custom code that maps nothing.
constexpr int kNoCustomCodePage = 26;
} // namespace

TModelDescription::~TModelDescription()
{
    if (fFiscalDevice)
        fFiscalDevice->RemoveFreeNotification(this);
}

// The description stops the callbacks of a core it leaves, so that core never
// reaches a description that has gone.
void TModelDescription::set_fCore(TFiscalDevice* value)
{
    if (fFiscalDevice && fFiscalDevice != value)
        fFiscalDevice->RemoveFreeNotification(this);
    fFiscalDevice = value;
    if (!value)
        return;
    value->FreeNotification(this);
    init_fCore();
}

void TModelDescription::coreFreeing(TFiscalDevice& core)
{
    if (&core != fFiscalDevice)
        return;
    core.clear_DDCommands();
    fFiscalDevice = nullptr;
}

bool TModelDescription::init_fCore()
{
    if (!fFiscalDevice)
        return false;
    fLoadReport = {};
    try {
        configure(*fFiscalDevice);
        add_DDCommands();
        clear_PCRs();
        add_PCRs();
        oposProperties_Clear();
        oposProperties_Add();
        return fLoadReport.ok;
    } catch (const std::exception&) {
        return false;
    }
}

bool TModelDescription::report_Load(const TLoadResult& r)
{
    if (r.ok || !fLoadReport.ok)
        return r.ok;
    fLoadReport = r;
    const QString line = QStringLiteral("Model description \"%1\": %2")
                             .arg(fFiscalDevice ? fFiscalDevice->ModelName() : QString(), r.text());
    qWarning("%s", qUtf8Printable(line));
    if (TErrContainer* errors = fFiscalDevice ? fFiscalDevice->errContainer() : nullptr) {
        if (errors->LastErrorCode() == 0)
            errors->set_LastErrorCode(rc::GeneralError);
        errors->log_Message(line);
    }
    return false;
}

void TModelDescription::configure(TFiscalDevice& core)
{
    const TModelSettings settings = modelSettings();
    TDeviceDependent& dd = core.dd();
    core.set_CommunicationType(ct_RS232);
    core.set_ModelName(settings.modelName);
    if (settings.errorStyle)
        core.set_ErrorStyle(*settings.errorStyle);
    dd.set_Country(TSCountriesNS::Bulgaria);
    dd.set_CodePage(1251);
    dd.set_CustomCodePage(false);
    dd.set_CustomCodePageCode(kNoCustomCodePage);
    dd.set_DeviceType(settings.deviceType);
    dd.LowLevel().set_ProtocolType(settings.packetFormat);
    dd.LowLevel().set_errorCheckType(ccEndUser);
    // Every binding starts from a fresh status table, so what a description leaves in
    // it never depends on the one bound before (kept bits keep the fresh values).
    dd.LowLevel().init_Statuses();
    setup_StatusBytes(core);
    if (settings.transport)
        dd.TransportSupport() = *settings.transport;
}

void TModelDescription::setup_StatusBytes(TFiscalDevice& core)
{
    report_Load(TDescriptionLoader(core).load_StatusBits(statusBits()));
}

void TModelDescription::set_sByteErrors(int byteIndex)
{
    if (!fFiscalDevice || byteIndex < 0 || byteIndex >= fFiscalDevice->dd().LowLevel().statusBytes().ByteCountInUse())
        return;
    report_Load(TDescriptionLoader(*fFiscalDevice).load_StatusErrors(statusBits(), byteIndex));
}

void TModelDescription::clear_DDCommands()
{
    if (fFiscalDevice)
        fFiscalDevice->clear_DDCommands();
}

void TModelDescription::add_DDCommands()
{
    if (!fFiscalDevice)
        return;
    clear_DDCommands();
    TDescriptionLoader loader(*fFiscalDevice);
    for (std::span<const TCommandRow> table : commandTables()) {
        if (!report_Load(loader.load_Commands(table)))
            return;
    }
}

void TModelDescription::clear_PCRs()
{
    if (fFiscalDevice)
        fFiscalDevice->clear_PCRs();
}

void TModelDescription::add_PCRs()
{
    if (fFiscalDevice)
        report_Load(TDescriptionLoader(*fFiscalDevice).load_PCRs(pcrRows()));
}

void TModelDescription::oposProperties_Clear()
{
    if (fFiscalDevice)
        fFiscalDevice->oposProperties_Clear();
}

void TModelDescription::oposProperties_Add()
{
    if (fFiscalDevice)
        report_Load(TDescriptionLoader(*fFiscalDevice).load_OPOS(oposRows()));
}
