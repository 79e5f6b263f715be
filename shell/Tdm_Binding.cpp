// Model binding: the description object for a model code fills the core; the
// delimiters, the link and the status checking are set for it.
#include "shell/Tdm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TModelDescription.h"
#include "script/TScriptEngine.h"
#include "shell/TModelTable.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {
const QString kUnsupportedModel = QStringLiteral("Тази версия на програмата не поддържа този модел устройство!");
constexpr std::array kBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,
                                   14400, 19200, 38400, 57600, 115200, 128000, 256000};
constexpr int kDefaultBaudRate = 115200;
} // namespace

// The object's init_fCore runs twice (once by writing fCore): its result is not used.
bool Tdm::bind_ModelObject(TModelDescription& object)
{
    try {
        object.set_fCore(fCore_.get());
        object.init_fCore();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int Tdm::bindAndInit()
{
    try {
        fCore_->set_Misc(misc_Component.get());
        fCore_->set_errContainer(err_Container.get());
        script_Engine->set_fiscalDevice(fCore_.get());
        TModelDescription* object = models_->forBindAndInit(settings().Model);
        if (!object)
            return rc::UnknownDeviceModel;
        if (!bind_ModelObject(*object))
            return rc::GeneralError;
        prepare_Delimiters();
        fCore_->dd().i90().set_getAfterConnect(false);
        fCore_->set_ocoecModeOn(false);
        if (settings().TransportProtocol == ct_RS232) {
            fCore_->set_CommunicationType(ct_RS232);
            set_RS232(settings().RS232.ComPort, settings().RS232.BaudRate);
        } else if (settings().TransportProtocol == ct_TCPIP) {
            fCore_->set_CommunicationType(ct_TCPIP);
            set_TCPIP(settings().TCP.Address, uint16_t(settings().TCP.port));
        }
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

// Exactly the field separator of the bound packet format.
void Tdm::prepare_Delimiters()
{
    QStringList& list = fCore_->delimitersList;
    list.clear();
    list << (fCore_->dd().LowLevel().ProtocolType() == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(","));
}

int Tdm::rowModel() const
{
    const TSupportedDevicesRec* row = suported_Devices_.row(settings().GlobalIndex);
    return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
}

bool Tdm::SetFCore_ByGlobalIndex()
{
    return bind_DescriptionByGlobalIndex() && init_DescriptionByGlobalIndex();
}

bool Tdm::bind_DescriptionByGlobalIndex()
{
    try {
        TModelDescription* object = models_->byRow(rowModel());
        if (!object) {
            misc_Component->show_MyAlert(kUnsupportedModel);
            return false;
        }
        object->set_fCore(fCore_.get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm::init_DescriptionByGlobalIndex()
{
    try {
        if (TModelDescription* object = models_->forInit(rowModel()))
            object->init_fCore();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Codes without an object for client mode skip the bytes and still get ccEndUser.
bool Tdm::Set_StatusBytes_InClientMode()
{
    try {
        TLowLevel& low = fCore_->dd().LowLevel();
        if (TModelDescription* object = models_->forInit(rowModel()))
            for (int b = 0; b < low.statusBytes().ByteCountInUse(); ++b)
                object->set_sByteErrors(b);
        low.set_errorCheckType(ccEndUser);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int Tdm::Set_StatusBytes_InServiceMode()
{
    try {
        TLowLevel& low = fCore_->dd().LowLevel();
        for (int b = 0; b < low.statusBytes().ByteCountInUse(); ++b)
            for (int bit = 0; bit < 8; ++bit)
                low.set_sBytesCheckingForAll(b, bit, false);
        low.set_errorCheckType(ccService);
    } catch (const std::exception&) {
    }
    return 0;
}

// The settings keep the arguments as given; the link gets usable values.
int Tdm::set_RS232(int ComPort, int BaudRate)
{
    if (settings().Connected.toDevice)
        return rc::DeviceConnected;
    const bool known = std::find(kBaudRates.begin(), kBaudRates.end(), BaudRate) != kBaudRates.end();
    fCore_->RS232().set_baudRate(known ? BaudRate : kDefaultBaudRate);
    fCore_->RS232().set_port(ComPort > 0 ? ComPort : 1);
    settings().TransportProtocol = ct_RS232;
    settings().RS232.ComPort = ComPort;
    settings().RS232.BaudRate = BaudRate;
    return 0;
}

int Tdm::set_TCPIP(const QString& IPAddress, uint16_t port)
{
    if (fCore_->RS232().Active() || fCore_->TCPIP().Active())
        return rc::DeviceConnected;
    try {
        fCore_->TCPIP().set_Address(IPAddress);
        fCore_->TCPIP().set_port(port);
        fCore_->set_CommunicationType(ct_TCPIP);
        settings().TransportProtocol = ct_TCPIP;
        settings().TCP.Address = IPAddress;
        settings().TCP.port = port;
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}
