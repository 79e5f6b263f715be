/*
 * Passes the owning core on to the parts that need it and turns a country into code-page data;
 * countries outside the three cases keep the code-page values already set.
 */
#include "core/model/TDeviceDependent.h"

TDeviceDependent::TDeviceDependent(TFiscalDevice* owner)
    : fOwner(owner), fCmds(owner), fLowLevel(owner), fPcrs(owner), fI90(owner)
{
}

void TDeviceDependent::set_Country(TSCountries value)
{
    fCountry = value;
    switch (value) {
    case TSCountriesNS::Unknown:
        fCodePage = 1252;
        break;
    case TSCountriesNS::Bulgaria:
        fCodePage = 1251;
        break;
    case TSCountriesNS::Georgia:
        fCodePage = 1251;
        fCustomCodePage = true;
        fCustomCodePageCode = 16;
        break;
    default:
        break;
    }
}
