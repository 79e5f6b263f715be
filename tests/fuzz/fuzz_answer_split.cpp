// Splits arbitrary text into answer fields. The first byte gives how many of the
// next bytes are delimiters (ASCII, as the devices' are); the rest is the answer
// (UTF-8). Fields and delimiters together make up the whole answer, and no field
// holds a delimiter.
#include "support/TFDMisc.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t delimiterCount = qMin<std::size_t>(data[0] % 4, size - 1);
    QStringList delimiters;
    for (std::size_t i = 1; i <= delimiterCount; ++i)
        delimiters << QString(QChar(char16_t(data[i] & 0x7F)));
    const std::size_t at = 1 + delimiterCount;
    const QString source =
        QString::fromUtf8(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(size - at));

    QStringList fields;
    const int count = TFDMisc::fillAnswerList(source, delimiters, fields);
    if (count != fields.size())
        __builtin_trap();
    if (delimiters.isEmpty()) {
        if (source.isEmpty() ? count != 0 : fields != QStringList{source})
            __builtin_trap();
        return 0;
    }
    qsizetype lengths = 0;
    for (const QString& field : fields) {
        lengths += field.size();
        for (const QString& d : delimiters) {
            if (field.contains(d, Qt::CaseInsensitive))
                __builtin_trap(); // a field runs over a delimiter
        }
    }
    // every field but a trailing one is followed by one delimiter
    const qsizetype delimitersUsed = source.size() - lengths;
    if (delimitersUsed != count && delimitersUsed != count - 1)
        __builtin_trap();
    return 0;
}
