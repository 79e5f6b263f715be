// Status bytes of an answer, and the identification read after opening a link.
#include "core/TFiscalDevice.h"

#include "core/model/TDeviceDependent.h"
#include "core/model/TI90.h"
#include "support/ResultCodes.h"

#include <QDateTime>
#include <QThread>

void TFiscalDevice::reset_StatusBits()
{
    fDD->LowLevel().reset_StatusBits();
}

void TFiscalDevice::evaluate_StatusBytes()
{
    fStatusEvalFailed = false;
    const int count = fDD->LowLevel().statusBytes().ByteCountInUse();
    for (int i = 0; i < count; ++i)
        calculate_StatusBits(i);
    if (!OnStatusChange)
        return;
    try {
        OnStatusChange(this);
    } catch (const std::exception& e) {
        // The status evaluation did not complete: the attempt must not count as success.
        setCode(rc::GeneralError);
        fStatusEvalFailed = true;
        log_ToSniffer(QStringLiteral("TFiscalDevice.evaluate_StatusBytes: ") + QString::fromUtf8(e.what()));
    }
}

void TFiscalDevice::calculate_StatusBits(int byteIndex)
{
    try {
        fDD->LowLevel().calculate_StatusBits(byteIndex, fAnswer.statusByte(byteIndex));
    } catch (const std::exception& e) {
        setCode(rc::GeneralError);
        fStatusEvalFailed = true;
        log_ToSniffer(QStringLiteral("TFiscalDevice.calculate_StatusBits: ") + QString::fromUtf8(e.what()));
    }
}

bool TFiscalDevice::check_DeviceForStatusErrors()
{
    setCode(0);
    fErrorInStatuses = false;
    try {
        if (fDD->LowLevel().check_DeviceForStatusErrors()) {
            fErrorInStatuses = true;
            setCode(rc::StatusBitError);
        }
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
    }
    return lastCode() != 0;
}

int TFiscalDevice::identify_AfterOpening(int delayMs)
{
    TI90& i90 = fDD->i90();
    if (!i90.getAfterConnect())
        return 0;
    if (delayMs > 0)
        QThread::msleep(ulong(delayMs)); // the device needs this long after a connect
    return i90.getFromDevice() ? 0 : rc::OpenError;
}
