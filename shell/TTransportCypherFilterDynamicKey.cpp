/*
 * Wraps a PC1 filter whose key is drawn at random in the constructor, and hands the filter
 * operations to that delegate unchanged. Two objects start with keys of their own, so the key read
 * with GetParameterValue on one has to be set with SetParameterValue on the other before it can
 * undo the bytes.
 */
#include "shell/TTransportCypherFilterDynamicKey.h"

#include "shell/TTransportFilterFactory.h"

#include <QRandomGenerator>

TTransportCypherFilterDynamicKey::TTransportCypherFilterDynamicKey()
    : FDelegateFilter(std::make_unique<TTransportCypherFilter>())
{
    FDelegateFilter->SetParameterValue(QStringLiteral("Key"), MakeRandomKey());
}

QString TTransportCypherFilterDynamicKey::MakeRandomKey()
{
    QString key;
    key.reserve(TTransportCypherFilter::kKeyLength);
    QRandomGenerator* random = QRandomGenerator::system();
    // bounded(223) yields 0..222, so the codes run from 32 to 254 and each fits the one byte the
    // cipher keeps of a character.
    for (int k = 0; k < TTransportCypherFilter::kKeyLength; ++k)
        key += QChar(char16_t(32 + random->bounded(223)));
    return key;
}

QString TTransportCypherFilterDynamicKey::GetParameterValue(const QString& ParamName) const
{
    return FDelegateFilter->GetParameterValue(ParamName);
}

bool TTransportCypherFilterDynamicKey::SetParameterValue(const QString& ParamName, const QString& ParamValue)
{
    return FDelegateFilter->SetParameterValue(ParamName, ParamValue);
}

bool TTransportCypherFilterDynamicKey::SetConfederateParameter(const QString& ParamName, const QString& ParamValue)
{
    // True for "Key", yet the delegate drops the value and keeps its own key.
    return FDelegateFilter->SetConfederateParameter(ParamName, ParamValue);
}

QByteArray TTransportCypherFilterDynamicKey::ProcessInput(const QByteArray& Data)
{
    return FDelegateFilter->ProcessInput(Data);
}

QByteArray TTransportCypherFilterDynamicKey::ProcessOutput(const QByteArray& Data)
{
    return FDelegateFilter->ProcessOutput(Data);
}

QStringList TTransportCypherFilterDynamicKey::GetParameters() const
{
    return FDelegateFilter->GetParameters();
}

QStringList TTransportCypherFilterDynamicKey::GetUserParameters() const
{
    return FDelegateFilter->GetUserParameters();
}

void TTransportCypherFilterDynamicKey::registerWith(TTransportFilterFactory& factory)
{
    // The maker captures nothing, and each call builds a filter with a new key.
    factory.RegisterFilter(QString::fromLatin1(kId),
                           [] { return std::make_unique<TTransportCypherFilterDynamicKey>(); });
}

void TTransportCypherFilterDynamicKey::unregisterFrom(TTransportFilterFactory& factory)
{
    factory.UnregisterFilter(QString::fromLatin1(kId));
}
