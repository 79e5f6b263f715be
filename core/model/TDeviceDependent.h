/*
 * Gathers the model-specific parts of one device description behind reference getters, so callers
 * fill and read each part in place. The owner given to the constructor is also handed on to four
 * of the parts. Code-page data is plain state written both by its own setters and by set_Country,
 * so the later call wins.
 */
#pragma once
#include "core/CoreTypes.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TI90.h"
#include "core/model/TLowLevel.h"
#include "core/model/TPCR.h"
#include "core/model/TSalesLimitations.h"
#include "core/model/TTransportSupport.h"

#include <cstdint>

class TFiscalDevice;

// The description of the bound model: everything model-specific the core needs
// to talk to the device. Owned by the core; refilled on every binding.
class TDeviceDependent {
public:
    // The owner is held as a bare pointer and is not deleted here; without one,
    // i90().getFromDevice() answers False.
    explicit TDeviceDependent(TFiscalDevice* owner = nullptr);
    explicit TDeviceDependent(TFiscalDevice& owner) : TDeviceDependent(&owner) { }
    virtual ~TDeviceDependent() = default;
    // Copying is barred because parts such as fI90 keep the owner pointer, and a copy would stay
    // tied to the first owner.
    TDeviceDependent(const TDeviceDependent&) = delete;
    TDeviceDependent& operator=(const TDeviceDependent&) = delete;

    TFiscalDevice* owner() const { return fOwner; }

    TTransportSupport& TransportSupport() { return fTransportSupport; }
    const TTransportSupport& TransportSupport() const { return fTransportSupport; }
    TSalesLimitations& SalesLimitations() { return fSalesLimitations; }
    const TSalesLimitations& SalesLimitations() const { return fSalesLimitations; }
    TLowLevel& LowLevel() { return fLowLevel; }
    const TLowLevel& LowLevel() const { return fLowLevel; }
    TI90& i90() { return fI90; }
    const TI90& i90() const { return fI90; }
    TCustomCommands& cmds() { return fCmds; }
    const TCustomCommands& cmds() const { return fCmds; }
    TPCR& pcrs() { return fPcrs; }
    const TPCR& pcrs() const { return fPcrs; }

    std::uint32_t CodePage() const { return fCodePage; }
    // set_Country overwrites this value for Unknown, Bulgaria and Georgia, so a different page has
    // to be set after the country.
    void set_CodePage(std::uint32_t value) { fCodePage = value; }
    bool CustomCodePage() const { return fCustomCodePage; }
    void set_CustomCodePage(bool value) { fCustomCodePage = value; }
    int CustomCodePageCode() const { return fCustomCodePageCode; }
    void set_CustomCodePageCode(int value) { fCustomCodePageCode = value; }
    TFiscalDeviceType DeviceType() const { return fDeviceType; }
    void set_DeviceType(TFiscalDeviceType value) { fDeviceType = value; }
    TSCountries Country() const { return fCountry; }
    // Sets the code-page data of the market; a descendant may replace it.
    virtual void set_Country(TSCountries value);

private:
    TFiscalDevice* fOwner;
    TCustomCommands fCmds;
    // The same page set_Country gives for Unknown, so a fresh object agrees with its default
    // fCountry.
    std::uint32_t fCodePage = 1252;
    bool fCustomCodePage = false;
    int fCustomCodePageCode = 0;
    TFiscalDeviceType fDeviceType = FiscalPrinter;
    TSalesLimitations fSalesLimitations;
    TTransportSupport fTransportSupport;
    TSCountries fCountry = TSCountriesNS::Unknown;
    TLowLevel fLowLevel;
    TPCR fPcrs;
    TI90 fI90;
};
