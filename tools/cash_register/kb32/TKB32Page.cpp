#include "tools/cash_register/kb32/TKB32Page.h"

#include "support/IntegerText.h"
#include "support/NumberRefusal.h"

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolMessages.h"

#include <QRegularExpression>

const QString& TKB32Page::msg_DataSavedToEcr()
{
    static const QString text = QStringLiteral("Данните записани успешно");
    return text;
}

qint64 TKB32Page::toInt(const QString& field, const QString& text)
{
    const std::optional<qint64> value = numtext::toInt64(text.trimmed());
    if (!value)
        throw TKB32Error(numtext::notAnInteger(field, text));
    return *value;
}

qint64 TKB32Page::scaledDown(const QString& field, const QString& text, int decimals)
{
    // An optional sign, whole digits, then an optional "." and its digits, blanks
    // around them; at least one digit in all.
    const QStringView t = QStringView(text).trimmed();
    const auto refused = [&] { return TKB32Error(numtext::notANumber(field, text)); };
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    const auto isDigit = [&t](qsizetype at) { return t[at] >= u'0' && t[at] <= u'9'; };
    qint64 units = 0;
    qsizetype whole = 0;
    for (; i < t.size() && isDigit(i); ++i, ++whole) {
        // At most 18 digits in all: the units fit in 64 bits.
        if (whole + decimals >= 18)
            throw refused();
        units = units * 10 + (t[i].unicode() - u'0');
    }
    qsizetype fraction = 0;
    if (i < t.size() && t[i] == u'.')
        for (++i; i < t.size() && isDigit(i); ++i, ++fraction)
            if (fraction < decimals)
                units = units * 10 + (t[i].unicode() - u'0');
    if (i != t.size() || (whole == 0 && fraction == 0) || whole + decimals > 18)
        throw refused();
    for (qsizetype d = fraction; d < decimals; ++d)
        units *= 10;
    return negative ? -units : units;
}

qint64 TKB32Page::typedUnits(const QString& field, const QString& text, int decimals, const QString& max)
{
    return TToolDecimal::readInRange(field, text, QStringLiteral("0"), max).scaled(decimals);
}

QString TKB32Page::fixedDecimal(qint64 units, int decimals)
{
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString text = QString::number(magnitude / scale);
    if (decimals > 0)
        text += QLatin1Char('.') + QString::number(magnitude % scale).rightJustified(decimals, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

QString TKB32Page::shortDecimal(qint64 units, int decimals)
{
    QString text = fixedDecimal(units, decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

const QDate& TKB32Page::firstDate()
{
    static const QDate date(2000, 1, 1);
    return date;
}

const QDate& TKB32Page::lastDate()
{
    static const QDate date(2099, 12, 31);
    return date;
}

bool TKB32Page::rowsFit(const QString& caption, const QStringList& texts, int maxLength, int firstRow) const
{
    std::vector<TToolField> fields;
    for (int i = 0; i < texts.size(); ++i)
        fields.push_back(TToolField{caption, texts.at(i), maxLength, firstRow + i});
    return device_.checkFields(fields);
}

bool TKB32Page::notEmpty(std::size_t rows) const
{
    if (rows > 0)
        return true;
    device_.messages().alert(QStringLiteral("Таблицата е празна: нищо не е записано."));
    return false;
}

bool TKB32Page::datesInRange(std::initializer_list<QDate> dates) const
{
    for (const QDate& d : dates)
        if (!d.isValid() || d < firstDate() || d > lastDate()) {
            device_.messages().alert(QStringLiteral("Датата трябва да е между %1 и %2.")
                                         .arg(firstDate().toString(QStringLiteral("dd.MM.yyyy")),
                                              lastDate().toString(QStringLiteral("dd.MM.yyyy"))));
            return false;
        }
    return true;
}

bool TKB32Page::guarded(const char* name, const std::function<bool()>& body)
{
    controls(false);
    bool result = false;
    try {
        result = body();
    } catch (const std::exception& e) {
        reportIn(device_.messages(), name, e);
        result = false;
    }
    controls(true);
    return result;
}

void TKB32Page::saved() const
{
    showInfo(msg_DataSavedToEcr());
}

void TKB32Page::showInfo(const QString& text) const
{
    device_.messages().information(text, crcaption::tallion);
}

QString TKB32Page::numberProblem(const QString& text, qint64 lo, qint64 hi)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return QStringLiteral("стойността \"%1\" не е цяло число").arg(TKB32Device::shown(text));
    const std::optional<qint64> value = numtext::toInt64(t);
    if (!value || *value < lo || *value > hi)
        return QStringLiteral("числото %1 е извън допустимите стойности").arg(TKB32Device::shown(t));
    return {};
}

bool TKB32Page::readNumber(const QString& name, int index, QString& text, qint64& number, qint64 lo, qint64 hi)
{
    QString value;
    if (!read(name, index, value))
        return false;
    if (const QString problem = numberProblem(value, lo, hi); !problem.isEmpty()) {
        device_.refuseAnswer(TKB32Device::variableWhere(name, index), problem);
        return false;
    }
    text = value;
    number = *numtext::toInt64(value.trimmed());
    return true;
}

bool TKB32Page::readInt(const QString& name, int index, int& number)
{
    qint64 n = 0;
    if (!readNumber(name, index, n, 0, std::numeric_limits<int>::max()))
        return false;
    number = int(n);
    return true;
}

bool TKB32Page::readNumberText(const QString& name, int index, QString& text)
{
    qint64 n = 0;
    return readNumber(name, index, text, n, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

bool TKB32Page::readFlag(const QString& name, int index, bool& on)
{
    QString text;
    if (!readNumberText(name, index, text))
        return false;
    on = text == QLatin1String("1");
    return true;
}

bool TKB32Page::writeSecret(const QString& name, int index, const QString& value)
{
    if (!device_.checkFields({{name, value}}))
        return false;
    return device_.check(device_.setVariable(name, index, value, true), name);
}

bool TKB32Page::command(uint16_t code, const QStringList& fields)
{
    return device_.check(device_.command(code, fields), QStringLiteral("команда %1").arg(code));
}
