#include "QuillonRig.h"

#include "support/TFDMisc.h"

namespace fptest {

QByteArray cp1251(const QString& text)
{
    return TFDMisc::convert_WideString_ToAnsiString(text, 1251);
}

QString fromCp1251(const QByteArray& bytes)
{
    return TFDMisc::convert_PByteArray_ToString(bytes, int(bytes.size()), 1251);
}

} // namespace fptest
