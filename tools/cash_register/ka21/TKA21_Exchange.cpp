#include "tools/cash_register/ka21/TKA21_Exchange.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/Tdm.h"
#include "tools/common/TToolFields.h"
#include "support/IntegerText.h"
#include "shell/TSupportedDevices.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/common/TToolMessages.h"

#include <QFile>
#include <QLocale>
#include "support/TSingleByteCodePage.h"

TKA21_Exchange::TKA21_Exchange(TKA21Context& context)
    : ShowErr(context.access.ShowErr), NewDevice(context.state.NewDevice), context_(context)
{
}

Tdm& TKA21_Exchange::dm() const
{
    return context_.dm;
}

TFiscalDevice& TKA21_Exchange::core() const
{
    return context_.dm.fCore();
}

TToolMessages& TKA21_Exchange::messages() const
{
    return context_.messages;
}

int TKA21_Exchange::model() const
{
    return int(dm().settings().Model);
}

int TKA21_Exchange::rowModel() const
{
    const TSupportedDevicesRec* row = dm().suported_Devices().row(dm().settings().GlobalIndex);
    return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
}

bool TKA21_Exchange::StatusUpdate(const TToolReply& reply)
{
    return context_.access.StatusUpdate(reply);
}

bool TKA21_Exchange::StatusUpdate_255(const QString& outParam)
{
    return context_.access.StatusUpdate_255(outParam);
}

bool TKA21_Exchange::tableAccepted(const TToolReply& reply)
{
    return StatusUpdate(reply) && StatusUpdate_255(reply.answer);
}

void TKA21_Exchange::showInfo(const QString& text)
{
    context_.access.showInfo(text);
}

TToolReply TKA21_Exchange::custom(std::uint16_t command, const QString& input, QChar separator,
                                  const TToolSecrets& secrets)
{
    return context_.access.exchange(command, input, separator, secrets);
}

TToolReply TKA21_Exchange::table(const QString& request, const TToolSecrets& secrets)
{
    return custom(ka21codec::kTableCommand, request, ka21codec::kTableSeparator, secrets);
}

QString TKA21_Exchange::readForm(int tableNo, int row)
{
    return ka21codec::readForm(tableNo, row);
}

TToolReply TKA21_Exchange::readRowRaw(int tableNo, int row, const TToolSecrets& secrets)
{
    return table(readForm(tableNo, row), secrets);
}

bool TKA21_Exchange::readRow(int tableNo, int row, QStringList& fields, const QString& extra)
{
    const TToolReply reply = table(ka21codec::readForm(tableNo, row, extra.isNull() ? QStringList() : QStringList{extra}));
    if (!tableAccepted(reply))
        return false;
    fields = reply.fields;
    return true;
}

QString TKA21_Exchange::writeForm(int tableNo, int row, const std::vector<TKA21_Field>& fields)
{
    QStringList values;
    for (const TKA21_Field& f : fields)
        values << f.value;
    return ka21codec::writeForm(tableNo, row, values);
}

QString TKA21_Exchange::refusalFor(const QString& caption, const QString& value, const QString& separators)
{
    return toolFieldRefusal({caption, value}, separators);
}

bool TKA21_Exchange::refused(const std::vector<TKA21_Field>& fields)
{
    std::vector<TToolField> checks;
    for (const TKA21_Field& f : fields)
        checks.push_back({f.caption, f.value, f.maxLength});
    const QString refusal = toolFieldsRefusal(checks, QString(ka21codec::kTableSeparator));
    if (refusal.isEmpty())
        return false;
    messages().alert(refusal);
    return true;
}

TToolReply TKA21_Exchange::writeRow(int tableNo, int row, const std::vector<TKA21_Field>& fields)
{
    if (refused(fields))
        return {};
    return table(writeForm(tableNo, row, fields));
}

bool TKA21_Exchange::writeRowChecked(int tableNo, int row, const std::vector<TKA21_Field>& fields)
{
    if (refused(fields))
        return false;
    return tableAccepted(table(writeForm(tableNo, row, fields)));
}

TCommandsItem* TKA21_Exchange::named(const QString& humanName3)
{
    return context_.access.named(humanName3);
}

TCommandsItem* TKA21_Exchange::byCode(int code, std::uint16_t variant, std::uint16_t version)
{
    return core().find(code, variant, version);
}

bool TKA21_Exchange::run(TCommandsItem& command, std::span<const TKA21Input> captions)
{
    return StatusUpdate(execute(command, captions));
}

TToolReply TKA21_Exchange::execute(TCommandsItem& command, std::span<const TKA21Input> captions)
{
    return context_.access.executeReply(command, captions);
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
    return ExtractDelimitedField(separator, index, source);
}

bool TKA21_Exchange::writeLines1251(const QString& fileName, const QStringList& lines, QString& error)
{
    return ::writeLines1251(fileName, lines, error);
}

bool TKA21_Exchange::dateRefused(const QDate& date)
{
    if (date >= firstTwoDigitYearDate() && date <= lastTwoDigitYearDate())
        return false;
    messages().alert(QStringLiteral("Датата %1 е извън обхвата от %2 до %3, който устройството приема.")
                         .arg(date.toString(QStringLiteral("dd.MM.yyyy")),
                              firstTwoDigitYearDate().toString(QStringLiteral("dd.MM.yyyy")),
                              lastTwoDigitYearDate().toString(QStringLiteral("dd.MM.yyyy"))));
    return true;
}

double TKA21_Exchange::toNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw TKA21_Error(QStringLiteral("\"%1\" не е число").arg(text));
    return value;
}

long long TKA21_Exchange::toInteger(const QString& text)
{
    const std::optional<qint64> value = numtext::toInt64(text);
    if (!value)
        throw TKA21_Error(QStringLiteral("\"%1\" не е цяло число").arg(text));
    return *value;
}

void TKA21_Exchange::needFields(const QStringList& fields, int table, int row, int count)
{
    if (fields.size() < count)
        throw TKA21_Error(QStringLiteral("Грешен отговор за таблица %1, ред %2: %3 полета вместо %4")
                              .arg(table)
                              .arg(row)
                              .arg(fields.size())
                              .arg(count));
}

int TKA21_Exchange::integerField(const QStringList& fields, int table, int row, int k)
{
    const std::optional<int> value = numtext::toInt32(fields.value(k));
    if (!value)
        throw TKA21_Error(QStringLiteral("Грешен отговор за таблица %1, ред %2, поле %3: \"%4\" не е цяло число")
                              .arg(table)
                              .arg(row)
                              .arg(k + 1)
                              .arg(fields.value(k)));
    return *value;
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
    messages().exceptionIn(name, text);
}
