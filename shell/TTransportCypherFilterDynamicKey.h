#pragma once
// The PC1 cipher filter with a fresh random key for every filter object, offered
// to the filter factory as "PC1DynamicKey". Every operation is the delegate's.
#include "shell/TTransportCypherFilter.h"

#include <memory>

class TTransportFilterFactory;

class TTransportCypherFilterDynamicKey : public TTransportFilter {
public:
    static constexpr const char* kId = "PC1DynamicKey";

    TTransportCypherFilterDynamicKey();

    QString Id() const override { return QString::fromLatin1(kId); }
    QString GetParameterValue(const QString& ParamName) const override;
    bool SetParameterValue(const QString& ParamName, const QString& ParamValue) override;
    bool SetConfederateParameter(const QString& ParamName, const QString& ParamValue) override;
    QByteArray ProcessInput(const QByteArray& Data) override;
    QByteArray ProcessOutput(const QByteArray& Data) override;
    QStringList GetParameters() const override;
    QStringList GetUserParameters() const override;

    // 16 characters of codes 32..254 from the system's random source; made at run
    // time, never stored or shown.
    static QString MakeRandomKey();

    static void registerWith(TTransportFilterFactory& factory);
    static void unregisterFrom(TTransportFilterFactory& factory);

private:
    std::unique_ptr<TTransportCypherFilter> FDelegateFilter;
};
