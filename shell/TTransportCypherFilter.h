#pragma once
// The PC1 cipher filter: a 128-bit stream cipher keyed by the parameter "Key"
// (16 characters, codes up to 255; a shorter key is padded with zero bytes). Each
// message is ciphered on its own, from the key.
#include "shell/TTransportFilter.h"

#include <array>
#include <cstdint>

class TTransportCypherFilter : public TTransportFilter {
public:
    static constexpr int kKeyLength = 16;

    QString Id() const override { return QStringLiteral("PC1"); }
    QString GetParameterValue(const QString& ParamName) const override;
    bool SetParameterValue(const QString& ParamName, const QString& ParamValue) override;
    bool SetConfederateParameter(const QString& ParamName, const QString& ParamValue) override;
    QByteArray ProcessInput(const QByteArray& Data) override { return run(Data, false); }
    QByteArray ProcessOutput(const QByteArray& Data) override { return run(Data, true); }
    QStringList GetParameters() const override { return {QStringLiteral("Key")}; }
    QStringList GetUserParameters() const override { return {QStringLiteral("Key")}; }

private:
    QByteArray run(const QByteArray& data, bool encrypt) const;

    QString key_;
};
