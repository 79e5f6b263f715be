#pragma once
// A transport filter: turns the bytes of a message on their way out and back in,
// steered by named parameters. Filters are made by their identifier through the
// filter factory (TTransportFilterFactory).
#include <QByteArray>
#include <QString>
#include <QStringList>

class TTransportFilter {
public:
    virtual ~TTransportFilter() = default;

    virtual QString Id() const = 0;
    virtual QString GetParameterValue(const QString& ParamName) const = 0;
    virtual bool SetParameterValue(const QString& ParamName, const QString& ParamValue) = 0;
    // A parameter the filter on the other side reported.
    virtual bool SetConfederateParameter(const QString& ParamName, const QString& ParamValue) = 0;
    // Bytes that came in (undone) and bytes going out (done).
    virtual QByteArray ProcessInput(const QByteArray& Data) = 0;
    virtual QByteArray ProcessOutput(const QByteArray& Data) = 0;
    virtual QStringList GetParameters() const = 0;
    virtual QStringList GetUserParameters() const = 0;
};
