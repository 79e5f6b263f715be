#pragma once
// glibc's own reading of code-page bytes, to check ours against.
#include <QString>
#include <iconv.h>

// The character of one byte of `codePage` ("CP1251" ...); empty when glibc leaves the byte undefined.
inline QString iconvDecodeByte(const char* codePage, quint8 byte)
{
    iconv_t cd = iconv_open("UTF-8", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    char in = static_cast<char>(byte);
    char out[8] = {};
    char* inPtr = &in;
    char* outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return {};
    return QString::fromUtf8(out, static_cast<qsizetype>(sizeof out - outLeft));
}
