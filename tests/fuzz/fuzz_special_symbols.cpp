// Expands arbitrary text (UTF-8) as command input with special symbols. Every
// token stands for no more characters than it is written with, and text without
// "[" or "\" comes through unchanged.
#include "support/TFDMisc.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString expanded = TFDMisc::prepare_InputForSpecialSymbols(text);
    if (expanded.size() > text.size())
        __builtin_trap();
    const bool plain = !text.contains(u'[') && !text.contains(u'\\');
    if (plain && expanded != text)
        __builtin_trap();
    const QString symbol = TFDMisc::prepare_SpecialSymbol(text);
    if (symbol.size() > text.size())
        __builtin_trap();
    return 0;
}
