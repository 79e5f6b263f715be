#pragma once
// Free string routines: a wide text in a chosen code page, DOS Cyrillic bytes
// moved onto Windows-1251, and a case-blind lookup of a text in a list.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of `ws` in code page `codePage` (all of it, a zero character too); an
// empty text, or a code page that is not a known single-byte one, gives an empty result.
QByteArray WideStringToAnsiString(const QString& ws, quint16 codePage);

// Code page 866 Cyrillic onto Windows-1251: 0x80..0xBF gain 0x40, the small
// letters 0xE0..0xEF gain 0x10, and Ё/ё (0xF0/0xF1) become 0xA8/0xB8; other bytes stay.
QByteArray convert_DosCyrillic_ToWin1251(const QByteArray& s);

// Index of the first entry equal to `Selector` when the case of A..Z is ignored; -1 when none.
int StringToCaseSelect(const QString& Selector, const QStringList& CaseList);
