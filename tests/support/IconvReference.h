#pragma once
// glibc's own reading and writing of code-page bytes, to check ours against.
#include <QByteArray>
#include <QString>
#include <iconv.h>

// `input` converted by iconv from `from` to `to`, a stateful converter's held-back
// character included; empty when iconv refuses any of it.
inline QByteArray iconvConvert(const char* from, const char* to, const QByteArray& input)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray in = input;
    char out[16] = {};
    char* inPtr = in.data();
    char* outPtr = out;
    size_t inLeft = static_cast<size_t>(in.size()), outLeft = sizeof out;
    bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    // a letter of 1255 or 1258 waits for a combining mark until the converter is flushed
    ok = ok && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    return ok ? QByteArray(out, static_cast<qsizetype>(sizeof out - outLeft)) : QByteArray();
}

// The character of one byte of `codePage` ("CP1251" ...); empty when glibc leaves the byte undefined.
inline QString iconvDecodeByte(const char* codePage, quint8 byte)
{
    return QString::fromUtf8(iconvConvert(codePage, "UTF-8", QByteArray(1, static_cast<char>(byte))));
}

// The byte(s) of `text` in `codePage`; empty when glibc has no byte for it.
inline QByteArray iconvEncode(const char* codePage, const QString& text)
{
    return iconvConvert("UTF-8", codePage, text.toUtf8());
}
