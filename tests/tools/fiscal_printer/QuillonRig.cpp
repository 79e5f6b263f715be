#include "QuillonRig.h"

#include "support/TFDMisc.h"

namespace fptest {

QByteArray cp1251(const QString& text)
{
    return TFDMisc::convert_WideString_ToAnsiString(text, 1251);
}

} // namespace fptest
