/*
 * Takes delimited lines and CSV values apart, rounds numbers, checks identifiers and reads or
 * writes small text files. The CSV setters consume a line from its front: they take the first
 * value, tidy it and store it through the record table, so they must be called in the file's
 * column order. validate_EIK stands above the identifier checks and adds the talk with the user.
 * The functions keep no state between calls; results go back through return values and reference
 * parameters.
 */
#include "tools/cash_register/CrRoutines.h"

#include "shell/Tdm.h"
#include "support/TCodePageLines.h"
#include "support/TSingleByteCodePage.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/common/TToolTextFile.h"

#include <QDate>
#include <QFile>

#include <cmath>

// Skips `index` separators, then takes the text up to the next one. In "a;b;c" field 1 starts at 2
// and ends at 3, which gives "b". An empty field and a missing one both come back empty, so a
// caller cannot tell them apart.
QString ExtractDelimitedField(QChar separator, int index, const QString& source)
{
    qsizetype start = 0;
    for (int passed = 0; passed < index; ++passed) {
        const qsizetype at = source.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + 1;
    }
    const qsizetype end = source.indexOf(separator, start);
    return source.mid(start, end < 0 ? -1 : end - start);
}

// Takes either letter case. A character that is no hex digit counts as 0, the same as a real '0'.
uint8_t HexDigitValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return static_cast<uint8_t>(u - u'0');
    if (u >= u'A' && u <= u'F')
        return static_cast<uint8_t>(u - u'A' + 10);
    return 0;
}

uint8_t HexPairToByte(const QString& text)
{
    if (text.size() < 2)
        return 0;
    // The first digit is the high half: "2F" gives 2 * 16 + 15 = 47. Characters after the second
    // are ignored.
    return static_cast<uint8_t>(HexDigitValue(text[0]) << 4 | HexDigitValue(text[1]));
}

void StripSpaces(QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(' '));
    if (at >= 0)
        text.remove(at, 1);
}

void StripQuotes(QString& text)
{
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
}

void CommaToPoint(QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(','));
    if (at >= 0)
        text[at] = QLatin1Char('.');
}

namespace {

// Cuts the value and its separator off the line, which is what lets the next call find the next
// column at index 0.
QString takeCsvValue(QString& line)
{
    const QString value = ExtractDelimitedField(u';', 0, line);
    const qsizetype at = line.indexOf(u';');
    if (at >= 0)
        line.remove(0, at + 1);
    return value;
}

} // namespace

void SetStringFieldFromCsv(QString& line, const TRecordTable& table, std::vector<QVariant>& record, const QString& field)
{
    QString value = takeCsvValue(line);
    StripQuotes(value);
    table.setText(record, field, value);
}

void SetFieldFromCsv(QString& line, const TRecordTable& table, std::vector<QVariant>& record, const QString& field,
                     const QString& defaultText)
{
    QString value = takeCsvValue(line);
    CommaToPoint(value);
    // The quotes must go before the blank test: an exported empty value arrives as two quotes and
    // would otherwise miss `defaultText`. A quoted "1,50" becomes 1.50.
    StripQuotes(value);
    StripSpaces(value);
    if (!defaultText.isEmpty() && value.trimmed().isEmpty())
        value = defaultText;
    table.setText(record, field, value);
}

int64_t RoundHalfAway(double x)
{
    // 2^63: the first magnitude a 64-bit integer cannot hold (an infinity or NaN none)
    if (!(std::fabs(x) < 9223372036854775808.0))
        throw TRecordError(QStringLiteral("Стойността %1 не може да се закръгли до цяло число").arg(x));
    const double magnitude = std::fabs(x);
    const double whole = std::trunc(magnitude);
    // Only this digit decides, and later decimals are dropped. For -7.62 the fraction .62 gives 6,
    // so the truncated -7 moves on to -8.
    const int firstDecimal = static_cast<int>(std::trunc((magnitude - whole) * 10.0));
    const int64_t truncated = static_cast<int64_t>(std::trunc(x));
    if (firstDecimal < 5)
        return truncated;
    // The sign comes from x because the magnitude has lost it; the step must lead away from zero
    // on both sides.
    return x < 0 ? truncated - 1 : truncated + 1;
}

// Shifts the wanted decimals before the point, rounds and shifts back: 12.346 with 2 decimals is
// 1234.6, then 1235, then 12.35. The shifted value must fit 64 bits, or RoundHalfAway raises
// TRecordError.
double RoundToDecimals(double x, int decimals)
{
    const double p = std::pow(10.0, decimals);
    return static_cast<double>(RoundHalfAway(x * p)) / p;
}

namespace {

bool allDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int digit(const QString& text, int i)
{
    return text[i].unicode() - u'0';
}

} // namespace

bool CheckEgnChecksum(const QString& egn)
{
    if (egn.size() != 10 || !allDigits(egn))
        return false;
    static const int weights[9] = {2, 4, 8, 5, 10, 9, 7, 3, 6};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digit(egn, i) * weights[i];
    // A remainder of 10 counts as 0, since the check digit has one place. Ten zeros pass this test
    // with a sum of 0; CheckEgnDate stops them, because month 00 fits none of its ranges.
    return sum % 11 % 10 == digit(egn, 9);
}

bool CheckEgnDate(const QString& egn)
{
    if (egn.size() < 6 || !allDigits(egn.left(6)))
        return false;
    const int yy = digit(egn, 0) * 10 + digit(egn, 1);
    // The month also carries the century: 1 to 12 means 19yy, 21 to 32 means 18yy and 41 to 52
    // means 20yy. The digits 054103 are year 05, month 41 and day 3, thus 3 January 2005.
    int month = digit(egn, 2) * 10 + digit(egn, 3);
    const int day = digit(egn, 4) * 10 + digit(egn, 5);
    int year = 0;
    if (month >= 1 && month <= 12) {
        year = 1900 + yy;
    } else if (month >= 21 && month <= 32) {
        month -= 20;
        year = 1800 + yy;
    } else if (month >= 41 && month <= 52) {
        month -= 40;
        year = 2000 + yy;
    } else {
        return false;
    }
    return QDate::isValid(year, month, day);
}

bool CheckEgn(const QString& egn)
{
    // Characters after the tenth do not affect the result; a shorter text fails on its length in
    // CheckEgnChecksum.
    const QString first = egn.left(10);
    return CheckEgnChecksum(first) && CheckEgnDate(first);
}

bool check_BULSTAT(const QString& value, TToolMessages& messages)
{
    if (value.size() != 9 && value.size() != 13)
        return false;
    // Only the first character that is no digit is named, so the user gets one alert however many
    // there are.
    for (QChar c : value)
        if (c < u'0' || c > u'9') {
            messages.alert(QStringLiteral("\"%1\" не е цифра").arg(c));
            return false;
        }
    return Tdm::check_Correct_EIK(value);
}

bool validate_EIK(QString& value, TEikType type, TToolMessages& messages, bool& refocus)
{
    refocus = false;
    value = value.trimmed();
    switch (type) {
    case TEikType::BULSTAT:
        if (check_BULSTAT(value, messages))
            return true;
        // A yes accepts the number although the check failed. A no falls through to the common
        // alert below, which also asks for the focus.
        if (messages.question(QStringLiteral("Според алгоритъма за проверка на \"Идент. №\" - той е грешно въведен. \r\n"
                                             "Сигурен ли сте, че въведеното от Вас е правилно?"),
                              false))
            return true;
        break;
    case TEikType::EGN:
        if (CheckEgn(value))
            return true;
        if (messages.question(
                QStringLiteral("Избрали сте \"Тип на ЕИК\" - ЕГН, но според алгоритъма за проверка на "
                               "валидността му той е въведен грешно. \r\n\r\n"
                               "Възможно е поради променена нормативна база - този алгоритъм да е некоректен. \r\n\r\n"
                               "Гарантирате ли, че въведения номер съответства на ЕГН в личните документи на клиента?"),
                false))
            return true;
        break;
    // The other types have no checking rule, so any text that is not blank passes. An empty one
    // fails with no alert, and `refocus` stays false.
    default:
        return !value.isEmpty();
    }
    messages.alert(QStringLiteral("Моля въведете правилна стойност!"));
    refocus = true;
    return false;
}

QString refusedFieldText(const QString& value, const QString& fieldTitle, const QString& separators)
{
    return toolFieldRefusal(TToolField{fieldTitle, value}, separators);
}

bool writeLines1251(const QString& fileName, const QStringList& lines, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = file.errorString();
        return false;
    }
    const TSingleByteCodePage* cp = TSingleByteCodePage::find(1251);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp->encode(line) + "\r\n";
    // The flush is part of the check: the file is buffered, so a full disk may show only then. The
    // old content is already gone once the file has been opened.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QString journalDocumentCutText(qint64 document, int lines)
{
    return QStringLiteral("Документ %1 от КЛЕН не завърши след %2 реда: четенето спря.\r\n").arg(document).arg(lines) +
        TToolMessages::journalNotWholeText();
}

QString journalPeriodCutText(int lines)
{
    return QStringLiteral("КЛЕН за периода не завърши след %1 реда: четенето спря.\r\n").arg(lines) +
        TToolMessages::journalNotWholeText();
}

const QStringList& napPaymentTypes()
{
    // The texts must begin with their number, since napPaymentTypeOf reads the payment type back
    // from those digits.
    static const QStringList texts{
        QStringLiteral("0 - В брой"),
        QStringLiteral("1 - С чек"),
        QStringLiteral("2 - Талони"),
        QStringLiteral("3 - Сума по външни талони"),
        QStringLiteral("4 - Сума по амбалаж"),
        QStringLiteral("5 - Сума по вътрешно обслужване"),
        QStringLiteral("6 - Сума по повреди"),
        QStringLiteral("7 - Сума по кредитни/дебитни карти"),
        QStringLiteral("8 - Сума по банкови трансфери"),
        QStringLiteral("9 - \"НЗОК\""),
        QStringLiteral("10 - Резервирано"),
    };
    return texts;
}

int napPaymentTypeOf(const QString& text)
{
    int n = 0;
    int digits = 0;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts, hence the test against '9'. Nine digits
        // give at most 999999999, which fits an int; a tenth might not.
        if (!c.isDigit() || c.unicode() > '9' || digits == 9)
            break;
        n = n * 10 + (c.unicode() - '0');
        ++digits;
    }
    return n;
}

bool readHeaderFooterLines(const QString& fileName, int lines, QStringList& header, QStringList& footer,
                           QString& error)
{
    QStringList file;
    QFile f(fileName);
    const bool read = f.open(QIODevice::ReadOnly);
    if (read)
        file = TCodePageLines::splitLines(toolFileText(f.readAll()));
    else
        error = f.errorString();
    // Runs after a failed open too, so the caller gets both lists with `lines` empty entries even
    // when the result is false.
    headerFooterOf(file, lines, header, footer);
    return read;
}

void headerFooterOf(const QStringList& fileLines, int lines, QStringList& header, QStringList& footer)
{
    header = QStringList(lines, QString());
    footer = QStringList(lines, QString());
    for (int i = 0; i < fileLines.size() && i < 2 * lines; ++i)
        (i < lines ? header : footer)[i % lines] = fileLines.at(i);
}
