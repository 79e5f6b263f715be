#pragma once
// The comma-framed registers' own wire forms, built in this one place: the table
// command 255 in its read, find-next and write forms and the judgement of its answers,
// and the separators of the raw commands.
//
// An empty answer confirms nothing: a read, a find-next or a write that gets one has
// failed (a write succeeds with any non-empty answer that does not begin with "E").
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ka21codec {

inline constexpr std::uint16_t kTableCommand = 255;
// The marks of the three table forms; Windows-1251 makes them 0x84, 0x89, 0x86.
inline constexpr char16_t kReadMark = u'\u201E'; // „
inline constexpr char16_t kFindNextMark = u'\u2030'; // ‰
inline constexpr char16_t kWriteMark = u'\u2020'; // †
// Fields of table rows; operands and answers of the item, report and journal
// commands (69, 107, 119, 124, 125); of the client command 140.
inline constexpr QChar kTableSeparator = u';';
inline constexpr QChar kCommaSeparator = u',';
inline constexpr QChar kClientSeparator = u'\t';

// "„" table ";" row ";" and each extra field followed by ";".
QString readForm(int table, qint64 row, const QStringList& extra = {});
// "‰" table ";" row ";".
QString findNextForm(int table, qint64 row);
// "†" table ";" row ";" and each field followed by ";" (the fields already checked).
QString writeForm(int table, qint64 row, const QStringList& fields);

// "E" and a digit (the answer's last character): the device refused the request.
bool isTableError(const QString& answer);
// The digit of such an answer, -1 when the last character is no digit.
int tableErrorDigit(const QString& answer);
// A read or find-next answer that carries data: not empty and no error.
bool readAccepted(const QString& answer);
// A write's answer that confirms it: not empty and not beginning with "E".
bool writeAccepted(const QString& answer);
// A find-next answer saying that no further row is programmed.
inline bool findNextAtEnd(const QString& answer) { return answer.startsWith(u'D'); }

} // namespace ka21codec
