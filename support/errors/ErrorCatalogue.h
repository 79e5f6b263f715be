#pragma once
// The error catalogue: a result code and a language give a text. Codes are
// sorted into groups 1..51, each with one text table; a code of no group
// keeps the default text.
#include "support/errors/ErrorTable.h"

#include <QString>
#include <cstdint>

// The ordinal is the language slot of every error table.
enum class TErrorLanguages : uint8_t { Bulgarian = 0, English = 1, Russian = 2, Romanian = 3, Poland = 4 };

// Group of a code: 1..51, or 0 for a code that no table covers.
uint8_t classify_ErrorCode(int32_t code);
// Groups 37..51 (codes -100000..-1); 0 when no range holds the code.
uint8_t classify_SoftwareErrorCode(int32_t code);
// Groups 2..36 (codes -200000..-100001); 0 when no range holds the code.
uint8_t classify_DeviceErrorCode(int32_t code);

// A table's text for `code`: when the table has `language`, text is emptied and
// then set to the row's text if there is a row; otherwise text is left as it is.
void get_ErrorText(const TErrorTable& table, int32_t code, TErrorLanguages language, QString& text);

// "No error" for 0, else the default text "General error/Unknown error. [code]"
// that the code's table (if any) may replace.
void resolve_ErrorText(int32_t code, TErrorLanguages language, QString& text);
QString resolve_ErrorText(int32_t code, TErrorLanguages language);
