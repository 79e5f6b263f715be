// CSV rows, text edits, character classes, password rating and bits.
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

namespace {

constexpr QChar quote = u'"';
constexpr QChar fieldEnd = u';';

// The 36 characters that count as special in a password.
constexpr char16_t passwordSpecials[] = {
    0x0060, 0x00AC, 0x0021, 0x0022, 0x00A3, 0x0024, 0x0025, 0x005E, 0x0026, 0x002A, 0x0028, 0x0029,
    0x005F, 0x002D, 0x003D, 0x002B, 0x007B, 0x007D, 0x005B, 0x005D, 0x0023, 0x007E, 0x0040, 0x003B,
    0x003A, 0x005C, 0x007C, 0x002C, 0x003C, 0x003E, 0x002E, 0x002F, 0x003F, 0x0056, 0x00A7, 0x2116,
};

// A field in quotes with embedded quotes doubled; `end` becomes the index after
// it and its ";". False when the text is not such a field.
bool readQuotedField(const QString& s, QString& value, qsizetype& end)
{
    value.clear();
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s[i] != quote) {
            value += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == quote) {
            value += quote;
            ++i;
            continue;
        }
        if (i + 1 == s.size() || s[i + 1] == fieldEnd) {
            end = std::min(i + 2, s.size());
            return true;
        }
        return false; // a lone quote inside: a row of the older form
    }
    return false;
}

// The older form: the text up to the first ";", one quote off each end.
QString readPlainField(QString& s, bool deleteSource)
{
    QString value = TFDMisc::get_Value_Before(s, QStringLiteral(";"), deleteSource);
    if (value.startsWith(quote))
        value.remove(0, 1);
    if (value.endsWith(quote))
        value.chop(1);
    return value;
}

bool anyChar(const QString& s, bool (QChar::*test)() const)
{
    for (QChar c : s) {
        if ((c.*test)())
            return true;
    }
    return false;
}

bool hasSpecial(const QString& s)
{
    for (QChar c : s) {
        if (std::find(std::begin(passwordSpecials), std::end(passwordSpecials), c.unicode()) !=
            std::end(passwordSpecials))
            return true;
    }
    return false;
}

} // namespace

QString TFDMisc::csv_This(const QString& inputValue)
{
    qsizetype lead = 0;
    while (lead < inputValue.size() && inputValue[lead] == u' ')
        ++lead;
    QString field = lead == inputValue.size() ? inputValue : inputValue.mid(lead);
    field.replace(quote, QStringLiteral("\"\""));
    return quote + field + quote + fieldEnd;
}

int TFDMisc::check_For_CSVStandart(const QString& tmpSource, int len)
{
    if (len < 2 || tmpSource.size() < 2 || tmpSource.front() != quote)
        return rc::CsvNotARow;
    const bool closed = tmpSource.endsWith(quote) || tmpSource.endsWith(QStringLiteral("\";"));
    return closed ? 0 : rc::CsvNotARow;
}

QString TFDMisc::get_CSV_Value(QString& sourceString, bool deleteSource)
{
    if (sourceString.startsWith(quote)) {
        QString value;
        qsizetype end = 0;
        if (readQuotedField(sourceString, value, end)) {
            if (deleteSource)
                sourceString.remove(0, end);
            return value;
        }
    }
    return readPlainField(sourceString, deleteSource);
}

int TFDMisc::fill_CSV_ToList(const QString& sourceString, bool check_ForHeader, const QString& first_HeaderValue,
                             const QString& alt_HeaderValue, QStringList& targetList)
{
    targetList.clear();
    QString s = sourceString.trimmed();
    const int r = check_For_CSVStandart(s, static_cast<int>(s.size()));
    if (r != 0)
        return r;
    if (check_ForHeader) {
        QString probe = s;
        const QString first = get_CSV_Value(probe, false);
        if (first == first_HeaderValue || first == alt_HeaderValue)
            return rc::CsvHeaderRow;
    }
    do {
        targetList.append(get_CSV_Value(s, true));
    } while (!s.isEmpty() && s != QStringLiteral(";"));
    return 0;
}

int TFDMisc::fill_CSV_ToList(const QString& sourceString, QStringList& targetList)
{
    return fill_CSV_ToList(sourceString, false, QString(), QString(), targetList);
}

bool TFDMisc::remove_SubString(const QString& subString, QString& Value)
{
    if (subString.size() <= 1) {
        if (!subString.isEmpty())
            Value.remove(subString[0]);
        return true;
    }
    // again and again, so that occurrences formed by a removal go too
    for (qsizetype at = Value.indexOf(subString); at >= 0; at = Value.indexOf(subString))
        Value.remove(at, subString.size());
    return true;
}

bool TFDMisc::remove_NotDigitSymbols(QString& Value)
{
    QString digits;
    for (QChar c : Value) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    Value = digits;
    return true;
}

QString TFDMisc::replace_Symbol(const QString& inputValue, QChar target_Symbol, QChar replace_Symbol)
{
    QString out = inputValue;
    out.replace(target_Symbol, replace_Symbol);
    return out;
}

bool TFDMisc::replace_Symbol(QChar target_Symbol, QChar replace_Symbol, QString& Value)
{
    Value.replace(target_Symbol, replace_Symbol);
    return true;
}

bool TFDMisc::set_DotPosition(QString& target_Value, int target_DigitsCount)
{
    if (target_DigitsCount < 0)
        return false;
    const qsizetype len = target_Value.size();
    if (len <= target_DigitsCount)
        target_Value = QStringLiteral("0.") + QString(target_DigitsCount - len, u'0') + target_Value;
    else
        target_Value.insert(len - target_DigitsCount, u'.');
    return true;
}

bool TFDMisc::check_ForDot(const QString& target_Value)
{
    return target_Value.contains(u'.') || target_Value.contains(u',');
}

bool TFDMisc::check_ForDotPosition(const QString& target_Value, int target_DigitsCount)
{
    qsizetype p = target_Value.indexOf(u'.');
    if (p < 0)
        p = target_Value.indexOf(u',');
    return p >= 0 && target_Value.size() - p - 1 == target_DigitsCount;
}

bool TFDMisc::check_For_DigitSymbols(const QString& target)
{
    return anyChar(target, &QChar::isDigit);
}

bool TFDMisc::check_For_LowerSymbols(const QString& target)
{
    return anyChar(target, &QChar::isLower);
}

bool TFDMisc::check_For_UpperSymbols(const QString& target)
{
    return anyChar(target, &QChar::isUpper);
}

bool TFDMisc::check_For_SpecialSymbols(const QString& target)
{
    return hasSpecial(target);
}

bool TFDMisc::check_All_SymbolsAreDigits(const QString& target)
{
    return std::all_of(target.begin(), target.end(), [](QChar c) { return c.isDigit(); });
}

TPasswordScore TFDMisc::check_PasswordStrength(const QString& password)
{
    const QString p = password.trimmed();
    if (p.isEmpty())
        return ps_Blank;
    int score = 1;
    if (p.size() > 5) {
        if (p.size() > 7)
            score = 2;
        if (p.size() > 11)
            ++score;
        if (check_For_DigitSymbols(p))
            ++score;
        if (check_For_LowerSymbols(p) && check_For_UpperSymbols(p))
            ++score;
        if (hasSpecial(p))
            ++score;
    }
    return static_cast<TPasswordScore>(std::min<int>(score, ps_VeryStrong));
}

void TFDMisc::setBitIntoInt(int index, int targetBitValue, int& targetValue)
{
    const unsigned bit = 1u << (((index % 32) + 32) % 32);
    auto v = static_cast<unsigned>(targetValue);
    v = targetBitValue > 0 ? (v | bit) : (v & ~bit);
    targetValue = static_cast<int>(v);
}
