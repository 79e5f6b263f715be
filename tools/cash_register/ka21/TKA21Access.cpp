#include "tools/cash_register/ka21/TKA21Access.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/TSupportedDevices.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TFDMisc.h"
#include "tools/common/TToolFields.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TToolMessages.h"

#include <QLocale>

#include <utility>

TKA21Access::TKA21Access(Tdm& dm, TToolMessages& messages, bool& newDevice, TToolRunner* runner)
    : NewDevice(newDevice), dm_(dm), messages_(messages), session_(dm, runner)
{
}

TFiscalDevice& TKA21Access::core()
{
    return dm_.fCore();
}

int TKA21Access::model() const
{
    return int(dm_.settings().Model);
}

int TKA21Access::rowModel() const
{
    const TSupportedDevicesRec* row = dm_.suported_Devices().row(dm_.settings().GlobalIndex);
    return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
}

bool TKA21Access::StatusUpdate(const TToolReply& reply)
{
    messages_.statusText(QString());
    if (reply.ok())
        return true;
    if (reply.message.isEmpty())
        return false;
    if (ShowErr)
        showInfo(reply.message);
    else
        messages_.statusText(reply.message);
    return false;
}

QString TKA21Access::tableErrorText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Грешна команда");
    case 2:
        return QStringLiteral("Грешно поле в таблица 255");
    case 3:
        return QStringLiteral("Грешен код на поле за данни в таблица 255");
    case 4:
        return QStringLiteral("Грешен формат на поле за данни в таблица 255");
    case 5:
        return QStringLiteral("Грешна стойност на поле за данни в таблица 255");
    case 6:
        return QStringLiteral("Артукулът не може да се добави/намери");
    case 7:
        return QStringLiteral("Препълване на данните, системна грешка");
    default:
        return QStringLiteral("Неизвестна грешка при изпълнение");
    }
}

bool TKA21Access::StatusUpdate_255(const QString& outParam)
{
    if (outParam.isEmpty()) {
        messages_.statusText(QString());
        return false;
    }
    if (!outParam.startsWith(QLatin1Char('E'))) {
        messages_.statusText(QString());
        return true;
    }
    const int digit = ka21codec::tableErrorDigit(outParam);
    if (digit < 0) {
        messages_.exceptionIn(QStringLiteral("StatusUpdate_255"),
                              QStringLiteral("Неразбираем отговор на устройството: \"%1\"").arg(outParam));
        return false;
    }
    const QString msg = tableErrorText(digit);
    if (ShowErr)
        showInfo(msg);
    messages_.statusText(msg);
    return false;
}

QString TKA21Access::lastFailure() const
{
    if (!last_.ok())
        return last_.message.isEmpty() ? QStringLiteral("няма връзка с устройството") : last_.message;
    if (ka21codec::isTableError(last_.answer))
        return tableErrorText(ka21codec::tableErrorDigit(last_.answer));
    return QStringLiteral("устройството не потвърди записа");
}

bool TKA21Access::tableAccepted(const TToolReply& reply)
{
    return StatusUpdate(reply) && StatusUpdate_255(reply.answer);
}

void TKA21Access::showInfo(const QString& msg)
{
    messages_.information(msg, crcaption::tallion);
}

TToolReply TKA21Access::exchange(uint16_t code, const QString& input, QChar separator, const TToolSecrets& secrets)
{
    if (heldByLostLink())
        return last_;
    last_ = session_.exchange(code, input, separator, secrets);
    watchLink([&] { return placeOf(code, input); });
    return last_;
}

bool TKA21Access::heldByLostLink()
{
    if (!watch_.active || !watch_.lost)
        return false;
    last_ = watch_.reply; // each further command would wait its time-out in vain
    last_.setAnswer(QString(), QChar());
    return true;
}

QString TKA21Access::placeOf(uint16_t code, const QString& input)
{
    if (code != kTableCommand)
        return QStringLiteral("команда %1").arg(code);
    const QStringList parts = input.mid(1).split(ka21codec::kTableSeparator);
    return QStringLiteral("таблица %1, ред %2").arg(parts.value(0), parts.value(1));
}

void TKA21Access::beginOperation()
{
    watch_ = LinkWatch{};
    watch_.active = true;
}

void TKA21Access::endOperation()
{
    const LinkWatch watch = std::exchange(watch_, LinkWatch{});
    if (watch.active && watch.lost && !watch.told)
        messages_.alert(QStringLiteral("Връзката с устройството е прекъсната (%1): %2")
                            .arg(watch.where, watch.reply.message.isEmpty() ? QStringLiteral("няма отговор")
                                                                            : watch.reply.message));
}

bool TKA21Access::disconnected() const
{
    return !dm_.settings().Connected.toDevice;
}

void TKA21Access::tellLinkLost(const QString& text)
{
    if (watch_.told)
        return;
    watch_.told = watch_.active;
    messages_.alert(text);
}

TToolReply TKA21Access::checked(uint16_t code, const QString& input, QChar separator)
{
    TToolReply reply = exchange(code, input, separator);
    StatusUpdate(reply);
    return reply;
}

bool TKA21Access::command(uint16_t code, const QString& input, QString& answer)
{
    const TToolReply reply = checked(code, input);
    answer = reply.answer;
    return reply.ok();
}

TToolReply TKA21Access::table(const QString& request, const TToolSecrets& secrets)
{
    return exchange(kTableCommand, request, ka21codec::kTableSeparator, secrets);
}

TToolReply TKA21Access::readRowRaw(int table, int row, const TToolSecrets& secrets)
{
    return this->table(ka21codec::readForm(table, row), secrets);
}

bool TKA21Access::refused(const std::vector<TKA21_Field>& fields)
{
    std::vector<TToolField> checks;
    for (const TKA21_Field& f : fields)
        checks.push_back({f.caption, f.value, f.maxLength});
    const QString refusal = toolFieldsRefusal(checks, QString(ka21codec::kTableSeparator));
    if (refusal.isEmpty())
        return false;
    messages_.alert(refusal);
    return true;
}

TToolReply TKA21Access::writeRowReply(int table, int row, const std::vector<TKA21_Field>& fields)
{
    if (refused(fields))
        return {};
    QStringList values;
    for (const TKA21_Field& f : fields)
        values << f.value;
    return this->table(ka21codec::writeForm(table, row, values));
}

bool TKA21Access::writeRowChecked(int table, int row, const std::vector<TKA21_Field>& fields)
{
    if (refused(fields))
        return false;
    return tableAccepted(writeRowReply(table, row, fields));
}

QString TKA21Access::writeForm(int table, qint64 row, const QStringList& fields, const QStringList& titles)
{
    std::vector<TToolField> checks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        checks.push_back({i < titles.size() ? titles[i] : QString::number(i + 1), fields[i]});
    if (const QString refusal = toolFieldsRefusal(checks, QString(ka21codec::kTableSeparator)); !refusal.isEmpty())
        throw TRecordError(refusal);
    return ka21codec::writeForm(table, row, fields);
}

bool TKA21Access::readRow(int table, qint64 row, QStringList& fields, const QStringList& extra)
{
    fields.clear();
    const TToolReply reply = checked(kTableCommand, ka21codec::readForm(table, row, extra), ka21codec::kTableSeparator);
    if (!reply.ok() || !StatusUpdate_255(reply.answer))
        return false;
    fields = reply.fields();
    return true;
}

TKA21Access::Next TKA21Access::findNext(int table, qint64 row, qint64& found, QStringList& fields)
{
    const TToolReply reply = checked(kTableCommand, ka21codec::findNextForm(table, row), ka21codec::kTableSeparator);
    fields = reply.fields();
    if (!reply.ok() || !StatusUpdate_255(reply.answer))
        return Next::Failed;
    if (ka21codec::findNextAtEnd(reply.answer))
        return Next::End;
    const std::optional<qint64> next = numtext::toInt64(reply.field(1));
    found = next.value_or(0);
    // a row before the one asked for would walk the scan backwards without end
    if (next && found >= row)
        return Next::Found;
    const QString msg = QStringLiteral("Неразбираем отговор на търсенето на ред след %1 в таблица %2").arg(row).arg(table);
    if (ShowErr)
        showInfo(msg);
    messages_.statusText(msg);
    return Next::Failed;
}

bool TKA21Access::writeRow(int table, qint64 row, const QStringList& fields, const QStringList& titles)
{
    const QString form = writeForm(table, row, fields, titles);
    const TToolReply reply = checked(kTableCommand, form, ka21codec::kTableSeparator);
    if (!reply.ok())
        return false;
    const QString& answer = reply.answer;
    if (answer.isEmpty()) {
        // an empty answer confirms nothing: the row counts as not written
        const QString msg = QStringLiteral("Устройството не потвърди записа на ред %1 в таблица %2").arg(row).arg(table);
        if (ShowErr)
            showInfo(msg);
        messages_.statusText(msg);
        return false;
    }
    return StatusUpdate_255(answer);
}

TCommandsItem* TKA21Access::named(const QString& humanName3)
{
    return dm_.fCore().findBy_HumanName_3(humanName3);
}

TCommandsItem* TKA21Access::byCode(int code, std::uint16_t variant, std::uint16_t version)
{
    return core().find(code, variant, version);
}

bool TKA21Access::execute(TCommandsItem& command, const QStringList& inputs, std::span<const TKA21Input> captions)
{
    for (qsizetype i = 0; i < inputs.size() && i < command.iParams.Count(); ++i)
        if (!inputs[i].isNull())
            command.iParams[static_cast<int>(i)].Value = inputs[i];
    return StatusUpdate(executeReply(command, captions));
}

TToolReply TKA21Access::executeReply(TCommandsItem& command, std::span<const TKA21Input> captions)
{
    if (const QString refusal = inputsRefusal(command, captions); !refusal.isEmpty()) {
        messages_.alert(refusal);
        last_ = TToolReply{};
        return last_;
    }
    if (heldByLostLink())
        return last_;
    last_ = session_.execute(command);
    watchLink([&] { return QStringLiteral("команда %1").arg(command.Value()); });
    return last_;
}

QString TKA21Access::inputsRefusal(const TCommandsItem& command, std::span<const TKA21Input> captions)
{
    QString separators;
    for (const TIOItem& item : command.iParams)
        separators += TFDMisc::prepare_SpecialSymbol(item.Delimiter.Value);
    for (int i = 0; i < command.iParams.Count(); ++i) {
        const TIOItem& item = command.iParams[i];
        TToolField f{item.Name, item.Value};
        const bool real = item.Properties.ValueType == ptRealForCurrency ||
                          item.Properties.ValueType == ptRealForQuantity || item.Properties.ValueType == ptRealForExchange;
        if (real) // the core writes a real's decimal comma as a point
            f.value.replace(QLatin1Char(','), QLatin1Char('.'));
        for (const TKA21Input& c : captions)
            if (c.position == i || (!c.name.isEmpty() && c.name == item.Name)) {
                f.caption = c.caption;
                f.maxLength = c.maxLength;
                f.row = c.row;
            }
        // the description's bound, where it is the tighter one, is named before anything goes
        const int bound = item.Properties.MaxLengthValue;
        if (bound > 0 && (f.maxLength == 0 || bound < f.maxLength))
            f.maxLength = bound;
        const QString typed = f.value;
        f.value = TFDMisc::prepare_InputForSpecialSymbols(typed); // as the request carries it
        if (QString refusal = toolFieldRefusal(f, separators); !refusal.isEmpty())
            return refusal;
        if (f.value != typed) // a bracketed symbol would change the text: refused at its "["
            return toolFieldRefusal({f.caption, QStringLiteral("["), 0, f.row}, QStringLiteral("["));
    }
    return {};
}

void TKA21Access::addBoolToStr(QString& s, bool value)
{
    s += value ? QStringLiteral("1;") : QStringLiteral("0;");
}

void TKA21Access::setInput(TCommandsItem& command, int position, const QString& value)
{
    TIOItem* item = command.iParams.GetItem(position);
    if (!item)
        throw TKA21_Error(QStringLiteral("List index out of bounds (%1)").arg(position));
    item->Value = value;
}

bool TKA21Access::setInput(TCommandsItem& command, const QString& name, const QString& value)
{
    TIOItem* item = command.iParams.find(name);
    if (!item)
        return false;
    item->Value = value;
    return true;
}

QString TKA21Access::output(const TCommandsItem& command, int position)
{
    const TIOItem* item = command.oParams.GetItem(position);
    return item ? item->Value : QString();
}

QString TKA21Access::output(const TCommandsItem& command, const QString& name, bool* found)
{
    const TIOItem* item = command.oParams.find(name);
    if (found)
        *found = item != nullptr;
    return item ? item->Value : QString();
}

QString TKA21Access::field(const QString& source, int index, QChar separator)
{
    return ExtractDelimitedField(separator, index, source);
}

bool TKA21Access::dateRefused(const QDate& date)
{
    if (date >= firstTwoDigitYearDate() && date <= lastTwoDigitYearDate())
        return false;
    messages_.alert(QStringLiteral("Датата %1 е извън обхвата от %2 до %3, който устройството приема.")
                         .arg(date.toString(QStringLiteral("dd.MM.yyyy")),
                              firstTwoDigitYearDate().toString(QStringLiteral("dd.MM.yyyy")),
                              lastTwoDigitYearDate().toString(QStringLiteral("dd.MM.yyyy"))));
    return true;
}

double TKA21Access::toNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw TKA21_Error(QStringLiteral("\"%1\" не е число").arg(text));
    return value;
}

long long TKA21Access::toInteger(const QString& text)
{
    const std::optional<qint64> value = numtext::toInt64(text);
    if (!value)
        throw TKA21_Error(QStringLiteral("\"%1\" не е цяло число").arg(text));
    return *value;
}

void TKA21Access::needFields(const QStringList& fields, int table, int row, int count)
{
    if (fields.size() < count)
        throw TKA21_Error(QStringLiteral("Грешен отговор за таблица %1, ред %2: %3 полета вместо %4")
                              .arg(table)
                              .arg(row)
                              .arg(fields.size())
                              .arg(count));
}

int TKA21Access::integerField(const QStringList& fields, int table, int row, int k)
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

QString TKA21Access::hundredthsShort(const QString& text)
{
    return QString::number(toNumber(text) / 100.0, 'f', QLocale::FloatingPointShortest);
}

QString TKA21Access::hundredthsFixed(const QString& text)
{
    return QString::asprintf("%.2f", toNumber(text) / 100.0);
}

void TKA21Access::reportException(const QString& name, const QString& text)
{
    messages_.exceptionIn(name, text);
}
