#pragma once
// The small routines both cash-register tools share: taking device answers and
// file lines apart, rounding, and the checks of Bulgarian personal numbers (EGN) and
// unified identification codes (EIK, BULSTAT). The tools select pages and entries with
// the common string routines' StringToCaseSelect, which this header brings along.
#include "support/StringHelpers.h"

#include <QString>
#include <QStringList>

#include <QVariant>

#include <cstdint>
#include <vector>

class TRecordTable;
class TToolMessages;

// Field `index` (from 0) of `source` split at `separator`; empty beyond the last.
QString ExtractDelimitedField(QChar separator, int index, const QString& source);
uint8_t HexDigitValue(QChar c);
uint8_t HexPairToByte(const QString& text);
void StripSpaces(QString& text); // removes the first blank
void StripQuotes(QString& text); // a leading, then a trailing double quote
void CommaToPoint(QString& text); // the first comma becomes a point
// A value of a ";"-separated line into a record, the value and its ";" then removed
// from the line: text with its quotes stripped; number with its first comma made a
// point, its quotes and first blank stripped, and `defaultText` for a blank value.
// The column's conversion may raise TRecordError.
void SetStringFieldFromCsv(QString& line, const TRecordTable& table, std::vector<QVariant>& record, const QString& field);
void SetFieldFromCsv(QString& line, const TRecordTable& table, std::vector<QVariant>& record, const QString& field,
                     const QString& defaultText = {});

// Half away from zero, decided by the first decimal only (2.49 -> 2, -2.5 -> -3).
// An infinity, NaN or a value past the 64-bit range raises TRecordError.
int64_t RoundHalfAway(double x);
double RoundToDecimals(double x, int decimals);

// EGN: ten digits, weighted check digit, a calendar date by the century of the month.
bool CheckEgnChecksum(const QString& egn);
bool CheckEgnDate(const QString& egn);
bool CheckEgn(const QString& egn);

// BULSTAT / EIK of 9 or 13 digits. Another length fails quietly; a character that is
// no digit is named in an alert and fails.
bool check_BULSTAT(const QString& value, TToolMessages& messages);

// The identifier types of the fiscalisation pages' `cbx_EIK_TYPE`.
enum class TEikType { BULSTAT = 0, EGN = 1, LNCh = 2, Official = 3, None = -1 };

// validate_EIK: the trimmed identifier checked by its type, the user asked before a
// failing value is taken. `value` is trimmed in place; `refocus` tells the form to
// give its field the focus again.
bool validate_EIK(QString& value, TEikType type, TToolMessages& messages, bool& refocus);

// The text of a field joined into a device's field list, checked as every field of a
// write is (TToolFields.h): the message naming the field when it holds one of
// `separators`, a control character or a character code page 1251 cannot carry, else empty.
QString refusedFieldText(const QString& value, const QString& fieldTitle, const QString& separators);

// Text files of lines in code page 1251: written each followed by CR LF, without a
// byte-order mark.
bool writeLines1251(const QString& fileName, const QStringList& lines, QString& error);

// The journal readings: the most lines one document may have (and the reading by date
// of the registers that send the period as one stream of lines): a device that never
// ends one would else be read for ever (a Z report is a few hundred lines).
constexpr int kJournalDocumentLines = 100000;
// The alert of a document cut at that bound; the lines read stay in the memo.
QString journalDocumentCutText(qint64 document, int lines);
// The alert of the older reading of a period (one stream of lines) cut at that bound.
QString journalPeriodCutText(int lines);

// The revenue agency's payment types of the payments pages' pick list ("НАП полета").
const QStringList& napPaymentTypes();
// The payment type of a picked or typed text: its leading digits (at most nine), 0 without any.
int napPaymentTypeOf(const QString& text);

// The header and footer file of both tools: the header's lines, then the footer's, one a
// line; both lists emptied to `lines` entries first, further lines of the file ignored.
// Its text is read as toolFileText reads it; CR LF, LF or a lone CR ends a line.
bool readHeaderFooterLines(const QString& fileName, int lines, QStringList& header, QStringList& footer,
                           QString& error);
// The same from the lines of such a file.
void headerFooterOf(const QStringList& fileLines, int lines, QStringList& header, QStringList& footer);
