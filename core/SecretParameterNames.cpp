#include "core/SecretParameterNames.h"

namespace {

// The names the command tables give operator and service passwords and PIN codes.
constexpr const char16_t* kSecretNames[] = {
    u"OpPwd", u"Password", u"OldPassword", u"NewPassword", u"OperPasw", u"ServPasw", u"SimPin",
    u"BthPinCode", u"OperatorPassword", u"OldPass", u"NewPass", u"Pass", u"ServicePassword",
};

} // namespace

bool isSecretParameterName(const QString& name)
{
    for (const char16_t* secret : kSecretNames) {
        if (name == QStringView(secret))
            return true;
    }
    return false;
}
