#include "core/TFiscalDevice.h"

#include "core/TFreeNotification.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "core/opos/TROPOS.h"
#include "support/MessageBoxes.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QThread>
#include <algorithm>

TFiscalDevice::TFiscalDevice()
    : fRS232(std::make_unique<TRS232Connector>(*this)), fTCPIP(std::make_unique<TTCPIPConnector>(*this)),
      fDD(std::make_unique<TDeviceDependent>(*this)), fOPOS(std::make_unique<TROPOS>(*this))
{
}

TFiscalDevice::~TFiscalDevice()
{
    // Observers may remove themselves while being told, so walk a copy.
    const std::vector<TFreeNotification*> targets = fFreeNotifications;
    for (TFreeNotification* target : targets)
        target->coreFreeing(*this);
    fFreeNotifications.clear();
    QObject::disconnect(fMiscGone);
}

void TFiscalDevice::set_Misc(TFDMisc* value)
{
    QObject::disconnect(fMiscGone);
    fMisc = value;
    if (value)
        fMiscGone = QObject::connect(value, &QObject::destroyed, [this] { fMisc = nullptr; });
}

void TFiscalDevice::FreeNotification(TFreeNotification* target)
{
    if (target && std::find(fFreeNotifications.begin(), fFreeNotifications.end(), target) == fFreeNotifications.end())
        fFreeNotifications.push_back(target);
}

void TFiscalDevice::RemoveFreeNotification(TFreeNotification* target)
{
    std::erase(fFreeNotifications, target);
}

void TFiscalDevice::set_RS232(const TRS232Connector& settings)
{
    if (&settings != fRS232.get())
        fRS232->Assign(settings);
}

void TFiscalDevice::set_TCPIP(const TTCPIPConnector& settings)
{
    if (&settings != fTCPIP.get())
        fTCPIP->Assign(settings);
}

bool TFiscalDevice::set_dd(std::unique_ptr<TDeviceDependent> value)
{
    if (!value)
        return false; // the core always has a description
    fDD = std::move(value);
    return true;
}

bool TFiscalDevice::set_OPOS(std::unique_ptr<TROPOS> value)
{
    if (!value)
        return false;
    fOPOS = std::move(value);
    return true;
}

void TFiscalDevice::set_CommunicationType(TCommunicationType value)
{
    fCommunicationType = value == ct_RS232 || value == ct_TCPIP ? value : ct_Unknown;
}

void TFiscalDevice::set_ErrorStyle(TErrorStyle value)
{
    if (value == errorCode || value == pfStyle)
        fErrorStyle = value;
}

TConnector* TFiscalDevice::activeLink()
{
    if (fLinkOverride)
        return fLinkOverride;
    switch (fCommunicationType) {
    case ct_RS232:
        return fRS232.get();
    case ct_TCPIP:
        return fTCPIP.get();
    default:
        return nullptr;
    }
}

TSniffer* TFiscalDevice::activeSniffer()
{
    TConnector* link = activeLink();
    return link ? &link->Sniffer() : nullptr;
}

void TFiscalDevice::mask_InTraffic(const QStringList& secrets)
{
    fPendingMasks.texts.clear();
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            fPendingMasks.texts.push_back(toCodePage(secret));
}

int TFiscalDevice::check_Components()
{
    if (!fErrContainer) {
        showMessage(QStringLiteral("Error container component not assigned. Please assign this component!"));
        return rc::ErrContainerNotAssigned;
    }
    if (!fMisc) {
        setCode(rc::MiscNotAssigned);
        showMessage(lastMessage());
        return rc::MiscNotAssigned;
    }
    return 0;
}

void TFiscalDevice::setCode(int code)
{
    if (fErrContainer)
        fErrContainer->set_LastErrorCode(code);
}

int TFiscalDevice::lastCode() const
{
    return fErrContainer ? fErrContainer->LastErrorCode() : rc::ErrContainerNotAssigned;
}

QString TFiscalDevice::lastMessage() const
{
    return fErrContainer ? fErrContainer->LastErrorMessage() : QString();
}

bool TFiscalDevice::raiseMode() const
{
    return fErrContainer && fErrContainer->RaiseMode();
}

void TFiscalDevice::showMessage(const QString& text) const
{
    TMessageBoxRequest request;
    request.text = text;
    MessageBoxes::show(request);
}

bool TFiscalDevice::set_PacketFormat(TPacketFormat packetFormat)
{
    if (check_Components() != 0)
        return false;
    try {
        TLowLevel& lowLevel = fDD->LowLevel();
        lowLevel.set_fileFormat(sft_INI);
        lowLevel.table().set_descriptionsFolder(QString());
        lowLevel.set_sBytesStatusPacketFormat(packetFormat);
        lowLevel.init_Statuses();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TPacketFormat TFiscalDevice::packetFormat() const
{
    return fDD->LowLevel().ProtocolType();
}
