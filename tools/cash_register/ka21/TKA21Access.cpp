#include "tools/cash_register/ka21/TKA21Access.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TToolMessages.h"

TKA21Access::TKA21Access(Tdm& dm, TToolMessages& messages) : dm_(dm), messages_(messages) {}

bool TKA21Access::StatusUpdate()
{
    messages_.statusText(QString());
    const TErrContainer& err = dm_.err_();
    if (err.LastErrorCode() == 0)
        return true;
    if (ShowErr)
        showInfo(err.LastErrorMessage());
    else
        messages_.statusText(err.LastErrorMessage());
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
    const QChar last = outParam.back();
    if (last < u'0' || last > u'9') {
        messages_.exceptionIn(QStringLiteral("StatusUpdate_255"),
                              QStringLiteral("'%1' is not a valid integer value").arg(last));
        return false;
    }
    const QString msg = tableErrorText(last.unicode() - u'0');
    if (ShowErr)
        showInfo(msg);
    messages_.statusText(msg);
    return false;
}

void TKA21Access::showInfo(const QString& msg)
{
    messages_.information(msg, crcaption::tallion);
}

bool TKA21Access::command(uint16_t code, const QString& input, QString& answer)
{
    answer.clear();
    const bool exchanged = dm_.fCore().customCommand(code, input, answer);
    const bool status = StatusUpdate();
    return exchanged && status;
}

QString TKA21Access::readForm(int table, qint64 row, const QStringList& extra)
{
    QString s = QChar(kReadMark) + QString::number(table) + u';' + QString::number(row) + u';';
    for (const QString& f : extra)
        s += f + u';';
    return s;
}

QString TKA21Access::findNextForm(int table, qint64 row)
{
    return QChar(kFindNextMark) + QString::number(table) + u';' + QString::number(row) + u';';
}

QString TKA21Access::writeForm(int table, qint64 row, const QStringList& fields, const QStringList& titles)
{
    QString s = QChar(kWriteMark) + QString::number(table) + u';' + QString::number(row) + u';';
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString title = i < titles.size() ? titles[i] : QString::number(i + 1);
        if (const QString refusal = refusedFieldText(fields[i], title, QStringLiteral(";")); !refusal.isEmpty())
            throw TRecordError(refusal);
        s += fields[i] + u';';
    }
    return s;
}

bool TKA21Access::readRow(int table, qint64 row, QStringList& fields, const QStringList& extra)
{
    fields.clear();
    QString answer;
    if (!command(kTableCommand, readForm(table, row, extra), answer) || !StatusUpdate_255(answer))
        return false;
    fields = answer.split(u';');
    return true;
}

TKA21Access::Next TKA21Access::findNext(int table, qint64 row, qint64& found, QString& answer)
{
    if (!command(kTableCommand, findNextForm(table, row), answer) || !StatusUpdate_255(answer))
        return Next::Failed;
    if (answer.startsWith(QLatin1Char('D')))
        return Next::End;
    const std::optional<qint64> next = numtext::toInt64(ExtractDelimitedField(u';', 1, answer));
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
    QString answer;
    const QString form = writeForm(table, row, fields, titles);
    if (!command(kTableCommand, form, answer))
        return false;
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

bool TKA21Access::execute(TCommandsItem& command, const QStringList& inputs)
{
    for (qsizetype i = 0; i < inputs.size() && i < command.iParams.Count(); ++i)
        if (!inputs[i].isNull())
            command.iParams[static_cast<int>(i)].Value = inputs[i];
    command.Execute();
    return StatusUpdate();
}

void TKA21Access::addBoolToStr(QString& s, bool value)
{
    s += value ? QStringLiteral("1;") : QStringLiteral("0;");
}
