#include "tools/cash_register/ka21/TKA21_Exchange.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolMessages.h"

#include <QLocale>

namespace {

const QChar kRead(0x201E); // "„", 0x84 in code page 1251
const QChar kWrite(0x2020); // "†", 0x86

QString table255Message(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Грешна команда");
    case 2: return QStringLiteral("Грешно поле в таблица 255");
    case 3: return QStringLiteral("Грешен код на поле за данни в таблица 255");
    case 4: return QStringLiteral("Грешен формат на поле за данни в таблица 255");
    case 5: return QStringLiteral("Грешна стойност на поле за данни в таблица 255");
    case 6: return QStringLiteral("Артукулът не може да се добави/намери");
    case 7: return QStringLiteral("Препълване на данните, системна грешка");
    default: return QStringLiteral("Неизвестна грешка при изпълнение");
    }
}

} // namespace

TKA21_Exchange::TKA21_Exchange(Tdm& dm, TToolMessages& messages) : dm_(dm), messages_(messages) { }

TFiscalDevice& TKA21_Exchange::core() const
{
    return dm_.fCore();
}

int TKA21_Exchange::model() const
{
    return int(dm_.settings().Model);
}

int TKA21_Exchange::rowModel() const
{
    const TSupportedDevicesRec* row = dm_.suported_Devices().row(dm_.settings().GlobalIndex);
    return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
}

bool TKA21_Exchange::StatusUpdate()
{
    messages_.statusText(QString());
    if (dm_.err_().LastErrorCode() == 0)
        return true;
    const QString text = dm_.err_().LastErrorMessage();
    if (ShowErr)
        showInfo(text);
    else
        messages_.statusText(text);
    return false;
}

bool TKA21_Exchange::StatusUpdate_255(const QString& outParam)
{
    if (outParam.isEmpty()) {
        messages_.statusText(QString());
        return false;
    }
    if (!outParam.startsWith(QLatin1Char('E'))) {
        messages_.statusText(QString());
        return true;
    }
    const QChar last = outParam.back();
    if (!last.isDigit() || last.unicode() > '9' || outParam.size() < 2) {
        messages_.plainMessage(QStringLiteral("Exception in method \"StatusUpdate_255\":") +
                               QStringLiteral("'%1' is not a valid integer value").arg(last));
        return false;
    }
    const QString text = table255Message(last.unicode() - '0');
    if (ShowErr)
        showInfo(text);
    messages_.statusText(text);
    return false;
}

void TKA21_Exchange::showInfo(const QString& text)
{
    messages_.information(text);
}

bool TKA21_Exchange::custom(std::uint16_t command, const QString& input, QString& output)
{
    return core().customCommand(command, input, output);
}

bool TKA21_Exchange::table(const QString& request, QString& answer)
{
    return core().customCommand(255, request, answer);
}

QString TKA21_Exchange::readForm(int tableNo, int row)
{
    return kRead + QString::number(tableNo) + QLatin1Char(';') + QString::number(row) + QLatin1Char(';');
}

bool TKA21_Exchange::readRowRaw(int tableNo, int row, QString& answer)
{
    return table(readForm(tableNo, row), answer);
}

bool TKA21_Exchange::readRow(int tableNo, int row, QStringList& fields, const QString& extra)
{
    QString answer;
    QString request = readForm(tableNo, row);
    if (!extra.isNull())
        request += extra + QLatin1Char(';');
    table(request, answer);
    if (!StatusUpdate() || !StatusUpdate_255(answer))
        return false;
    fields = answer.split(QLatin1Char(';'));
    return true;
}

QString TKA21_Exchange::writeForm(int tableNo, int row, const std::vector<TKA21_Field>& fields)
{
    QString text = kWrite + QString::number(tableNo) + QLatin1Char(';') + QString::number(row) + QLatin1Char(';');
    for (const TKA21_Field& f : fields)
        text += f.value + QLatin1Char(';');
    return text;
}

QString TKA21_Exchange::refusalFor(const QString& caption, const QString& value, const QString& separators)
{
    for (const QChar c : value) {
        if (separators.contains(c))
            return QStringLiteral("Полето \"%1\" съдържа знака \"%2\", който разделя полетата на командата. "
                                  "Данните не са изпратени.")
                .arg(caption, c);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("Полето \"%1\" съдържа управляващ знак. Данните не са изпратени.").arg(caption);
    }
    return QString();
}

bool TKA21_Exchange::refused(const std::vector<TKA21_Field>& fields)
{
    for (const TKA21_Field& f : fields) {
        const QString refusal = refusalFor(f.caption, f.value, QStringLiteral(";"));
        if (!refusal.isEmpty()) {
            messages_.alert(refusal);
            return true;
        }
    }
    return false;
}

bool TKA21_Exchange::writeRow(int tableNo, int row, const std::vector<TKA21_Field>& fields, QString& answer)
{
    answer.clear();
    if (refused(fields))
        return false;
    return table(writeForm(tableNo, row, fields), answer);
}

bool TKA21_Exchange::writeRowChecked(int tableNo, int row, const std::vector<TKA21_Field>& fields)
{
    if (refused(fields))
        return false;
    QString answer;
    table(writeForm(tableNo, row, fields), answer);
    return StatusUpdate() && StatusUpdate_255(answer);
}

TCommandsItem* TKA21_Exchange::named(const QString& humanName3)
{
    return core().findBy_HumanName_3(humanName3);
}

TCommandsItem* TKA21_Exchange::byCode(int code, std::uint16_t variant, std::uint16_t version)
{
    return core().find(code, variant, version);
}

bool TKA21_Exchange::run(TCommandsItem& command)
{
    command.Execute();
    return StatusUpdate();
}

void TKA21_Exchange::setInput(TCommandsItem& command, int position, const QString& value)
{
    TIOItem* item = command.iParams.GetItem(position);
    if (!item)
        throw TKA21_Error(QStringLiteral("List index out of bounds (%1)").arg(position));
    item->Value = value;
}

bool TKA21_Exchange::setInput(TCommandsItem& command, const QString& name, const QString& value)
{
    TIOItem* item = command.iParams.find(name);
    if (!item)
        return false;
    item->Value = value;
    return true;
}

QString TKA21_Exchange::output(const TCommandsItem& command, int position)
{
    const TIOItem* item = command.oParams.GetItem(position);
    return item ? item->Value : QString();
}

QString TKA21_Exchange::output(const TCommandsItem& command, const QString& name, bool* found)
{
    const TIOItem* item = command.oParams.find(name);
    if (found)
        *found = item != nullptr;
    return item ? item->Value : QString();
}

QString TKA21_Exchange::field(const QString& source, int index, QChar separator)
{
    int start = 0;
    for (int passed = 0; passed < index; ++passed) {
        const int at = source.indexOf(separator, start);
        if (at < 0)
            return QString();
        start = at + 1;
    }
    const int end = source.indexOf(separator, start);
    return source.mid(start, end < 0 ? -1 : end - start);
}

double TKA21_Exchange::toNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw TKA21_Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

long long TKA21_Exchange::toInteger(const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw TKA21_Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString TKA21_Exchange::hundredthsShort(const QString& text)
{
    return QString::number(toNumber(text) / 100.0, 'f', QLocale::FloatingPointShortest);
}

QString TKA21_Exchange::hundredthsFixed(const QString& text)
{
    return QString::asprintf("%.2f", toNumber(text) / 100.0);
}

void TKA21_Exchange::reportException(const QString& name, const QString& text)
{
    // The colon is followed directly by the text, as the tool has always shown it.
    messages_.plainMessage(QStringLiteral("Exception in method \"") + name + QStringLiteral("\":") + text);
}

TKA21_DelimitersGuard::TKA21_DelimitersGuard(TFiscalDevice& core) : core_(core), saved_(core.delimitersList) { }

TKA21_DelimitersGuard::~TKA21_DelimitersGuard()
{
    core_.delimitersList = saved_;
}
