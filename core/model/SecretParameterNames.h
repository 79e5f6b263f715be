#pragma once
#include <QString>

// Parameters whose values are passwords or PIN codes; their values are masked
// in the traffic events.
bool isSecretParameterName(const QString& name);

// Command 255 reads and writes the device's named variables, so the value
// parameter of a variable such as "ServPasw" or "SimPin" is a secret as well.
// `variableName` is the value of the command's first input.
bool isSecretVariableValue(int commandCode, const QString& variableName, const QString& parameterName);
