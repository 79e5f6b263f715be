/*
 * Binds a model description to a device core and fills that core with what the description
 * supplies. set_fCore registers for the free notice, then init_fCore applies settings and status
 * bits first, and commands, PCRs and OPOS properties after them. Either side may go first: the
 * destructor withdraws the registration, while coreFreeing drops the pointer.
 */
#include "core/TModelDescription.h"

#include "core/TDescriptionLoader.h"
#include "core/TDeviceDependent.h"
#include "core/TFiscalDevice.h"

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
    // Without this the destructor would call RemoveFreeNotification on a core that is already
    // gone.
    fFiscalDevice = nullptr;
}

bool TModelDescription::init_fCore()
{
    if (!fFiscalDevice)
        return false;
    // A standard exception counts as failure like a false result; what was already applied to the
    // core stays.
    try {
        return configure(*fFiscalDevice) && refill(*fFiscalDevice);
    } catch (const std::exception&) {
        return false;
    }
}

bool TModelDescription::configure(TFiscalDevice& core) const
{
    const TModelSettings settings = modelSettings();
    TDeviceDependent& dd = core.dd();
    core.set_CommunicationType(ct_RS232);
    core.set_ModelName(settings.modelName);
    // An unset style leaves the core's own in place, as an unset transport does below.
    if (settings.errorStyle)
        core.set_ErrorStyle(*settings.errorStyle);
    dd.set_Country(TSCountriesNS::Bulgaria);
    dd.set_CodePage(1251);
    dd.set_CustomCodePage(false);
    dd.set_CustomCodePageCode(kNoCustomCodePage);
    dd.set_DeviceType(settings.deviceType);
    dd.LowLevel().set_ProtocolType(settings.packetFormat);
    dd.LowLevel().set_errorCheckType(ccEndUser);
    if (settings.transport) {
        dd.TransportSupport().RS232 = settings.transport->RS232;
        dd.TransportSupport().TCPIP = settings.transport->TCPIP;
    }
    return TDescriptionLoader(core).load_StatusBits(statusBits());
}

// Each list is emptied before it is filled, so a repeated binding does not add to old entries. The
// first failure stops the rest: if add_PCRs fails, the new commands stay and the OPOS properties
// are untouched.
bool TModelDescription::refill(TFiscalDevice& core)
{
    core.clear_DDCommands();
    if (!add_DDCommands(core))
        return false;
    core.clear_PCRs();
    if (!add_PCRs(core))
        return false;
    core.oposProperties_Clear();
    return oposProperties_Add(core);
}

void TModelDescription::set_sByteErrors(int byteIndex)
{
    // With 6 bytes in use, indexes 0 to 5 pass and 6 is ignored.
    if (!fFiscalDevice || byteIndex < 0 || byteIndex >= fFiscalDevice->dd().LowLevel().statusBytes().ByteCountInUse())
        return;
    TDescriptionLoader(*fFiscalDevice).load_StatusErrors(statusBits(), byteIndex);
}
