#pragma once
// The text of a file a technician hands a tool (a CSV import, a header and footer
// file), read as the devices' own programs save them: after a UTF-8 or UTF-16
// byte-order mark in that encoding, without one as UTF-8 when the bytes are valid
// UTF-8 holding a multi-byte sequence, else in code page 1251 (plain ASCII reads the
// same either way).
#include <QByteArray>
#include <QString>

QString toolFileText(const QByteArray& bytes);
// True when the bytes are well-formed UTF-8 (no overlong form, surrogate or code point
// above U+10FFFF) holding at least one multi-byte sequence.
bool isMultiByteUtf8(const QByteArray& bytes);
