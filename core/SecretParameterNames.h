#pragma once
#include <QString>

// Parameters whose values are passwords or PIN codes; their values are masked
// in the traffic events.
bool isSecretParameterName(const QString& name);
