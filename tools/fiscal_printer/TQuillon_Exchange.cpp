#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TLowLevel.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolMessages.h"

#include <QCoreApplication>
#include <exception>

TQuillon_Exchange::TQuillon_Exchange(Tdm& dm, Tsdm& sdm, TToolMessages& messages)
    : dm_(dm), sdm_(sdm), messages_(messages)
{
}

TFiscalDevice& TQuillon_Exchange::core() const
{
    return dm_.fCore();
}

bool TQuillon_Exchange::raw(int command, const QString& input, const QStringList& secrets)
{
    sdm_.fInput = input;
    sdm_.fOutput.clear();
    sdm_.fCmd = command;
    if (!secrets.isEmpty())
        core().mask_InTraffic(secrets);
    return core().customCommand(uint16_t(sdm_.fCmd), sdm_.fInput, sdm_.fOutput);
}

bool TQuillon_Exchange::send(int command, const QString& input, const QStringList& secrets)
{
    if (raw(command, input, secrets))
        return true;
    alert_StandardFailure();
    return false;
}

bool TQuillon_Exchange::guarded(const std::function<bool()>& body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        messages_.alert(QString::fromStdString(e.what()));
        return false;
    }
}

const QString& TQuillon_Exchange::output() const
{
    return sdm_.fOutput;
}

const QStringList& TQuillon_Exchange::fields() const
{
    return core().answerFieldsList;
}

QString TQuillon_Exchange::field(int index) const
{
    return fields().value(index);
}

void TQuillon_Exchange::alert_StandardFailure()
{
    const TErrContainer* err = core().errContainer();
    sdm_.fTmp_Str = QStringLiteral("Изпълнението на командата не премина успешно.\r\n") +
        QStringLiteral("Код на грешка: ") + QString::number(err ? err->LastErrorCode() : 0) + QStringLiteral("\r\n") +
        QStringLiteral("Пояснение: ") + (err ? err->LastErrorMessage() : QString()) + QStringLiteral("\r\n");
    messages_.alert(sdm_.fTmp_Str);
}

void TQuillon_Exchange::alert_ErrorMessage()
{
    const TErrContainer* err = core().errContainer();
    messages_.alert(err ? err->LastErrorMessage() : QString());
}

bool TQuillon_Exchange::confirm(bool defaultYes)
{
    return messages_.question(QStringLiteral("Сигурни ли сте?"), defaultYes);
}

bool TQuillon_Exchange::statusBit(int byteIndex, int bitIndex) const
{
    return core().dd().LowLevel().get_sBytesState(byteIndex, bitIndex);
}

void TQuillon_Exchange::pump() const
{
    if (onPump)
        onPump();
    else
        QCoreApplication::processEvents();
}

TDelimitersScope::TDelimitersScope(TFiscalDevice& core, const QStringList& extra)
    : core_(core), saved_(core.delimitersList)
{
    add(extra);
}

void TDelimitersScope::add(const QStringList& extra)
{
    for (const QString& d : extra)
        if (!core_.delimitersList.contains(d))
            core_.delimitersList << d;
}

TDelimitersScope::~TDelimitersScope()
{
    core_.delimitersList = saved_;
}

QString quillon_Fixed(long double value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}
