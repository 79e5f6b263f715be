#pragma once
#include <QString>

// Letter maps for national alphabets that have no Windows code page: their
// letters travel as the Cyrillic letters of Windows-1251 at the same places of
// the alphabet. Code 16 (Georgian) is the only map; other codes map nothing.
constexpr int kGeorgianCustomCodePage = 16;

QString convert_GeorgianToCyrillic(const QString& text);
QString convert_CyrillicToGeorgian(const QString& text);
QString encode_CustomCodePage(const QString& text, int code);
QString decode_CustomCodePage(const QString& text, int code);
