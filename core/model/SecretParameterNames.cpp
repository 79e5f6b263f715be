#include "core/model/SecretParameterNames.h"

namespace {

// The names the command tables give operator and service passwords and PIN codes,
// as parameters and as device variables. Views that know their lengths: every
// parameter of every command loaded is compared with them.
constexpr QStringView kSecretNames[] = {
    u"OpPwd",      u"Password",         u"OldPassword", u"NewPassword", u"OperPasw", u"ServPasw",        u"SimPin",
    u"BthPinCode", u"OperatorPassword", u"OldPass",     u"NewPass",     u"Pass",     u"ServicePassword",
};

constexpr int kVariableCommand = 255;

// The parameters that carry a variable's value: the written input and the read output.
constexpr QStringView kVariableValueNames[] = {u"Value", u"VarValue", u"output_Value", u"Variable_Value"};

template <std::size_t N>
bool isOneOf(const QString& name, const QStringView (&names)[N])
{
    for (const QStringView candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

} // namespace

bool isSecretParameterName(const QString& name)
{
    return isOneOf(name, kSecretNames);
}

bool isSecretVariableValue(int commandCode, const QString& variableName, const QString& parameterName)
{
    return commandCode == kVariableCommand && isOneOf(parameterName, kVariableValueNames) &&
        isSecretParameterName(variableName);
}
