#include "tools/cash_register/kb32/TKB32Clients.h"

#include <algorithm>

#include "shell/DeviceModels.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/kb32/TKB32Columns.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/cash_register/kb32/TKB32Selected.h"
#include "tools/common/TToolMessages.h"

#include <climits>

namespace {

std::vector<TFieldDef> clientFields()
{
    std::vector<TFieldDef> fields = kb32columns::fields(kb32columns::clients());
    for (TFieldDef& kind : fields) {
        if (kind.name != QLatin1String("EIK_Type"))
            continue;
        kind.pickList = {QStringLiteral("0 - ЕИК Булстат"), QStringLiteral("1 - ЕГН"), QStringLiteral("2 - Личен номер"),
                         QStringLiteral("3 - Служебен номер")};
        // Typed or picked: the leading digit; anything else is kind 0.
        kind.setTextFilter = [](const QString& text) {
            const QChar c = text.isEmpty() ? QChar() : text.front();
            return c >= QLatin1Char('0') && c <= QLatin1Char('3') ? QString(c) : QStringLiteral("0");
        };
    }
    return fields;
}

QString nineDigits(int n)
{
    return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

const QString kSavedText = QStringLiteral("Данните записани успешно");

} // namespace

const QString TKB32Clients::kDeletedText = QStringLiteral("Клиентите са изтрити");

TKB32Clients::TKB32Clients(TKB32Device& device, TLongWork& work)
    : device_(device), work_(work), table_(clientFields(), 100000)
{
}

int TKB32Clients::clientPlaces() const
{
    return device_.dm().settings().Model == dm_KA11C ? 100000 : 1000;
}

void TKB32Clients::appendRecord(int n, const TToolReply& reply)
{
    // An answer short of a column's field reads nothing of the client.
    int last = 0;
    for (const TKB32Column* c : kb32columns::answerOrder(kb32columns::clients()))
        if (c->writePosition >= 0)
            last = std::max(last, c->answerField);
    if (const QString problem = TKB32Device::missingFieldsProblem(reply, last); !problem.isEmpty())
        throw TRecordError(QStringLiteral("Клиент № %1: %2").arg(n).arg(problem));
    TRecordTable::Record r = table_.newRecord();
    table_.setValue(r, QStringLiteral("ID"), n);
    for (const TKB32Column* c : kb32columns::answerOrder(kb32columns::clients())) {
        const QString value = reply.field(c->answerField);
        if (c->type != TFieldType::Integer) {
            table_.setText(r, QLatin1String(c->name), value);
            continue;
        }
        // The device's kind is taken as it stands: one outside the range is refused, not turned into 0.
        const int kind = numtext::toInt32(value).value_or(-1);
        if (kind < c->min || kind > c->max)
            throw TRecordError(QStringLiteral("Стойността %1 е извън обхвата на полето \"%2\" (%3..%4)")
                                   .arg(value, QString::fromUtf16(c->caption))
                                   .arg(c->min)
                                   .arg(c->max));
        r[size_t(table_.fieldIndex(QLatin1String(c->name)))] = qint64(kind);
    }
    table_.append(r);
    device_.messages().statusText(QStringLiteral("Прочитане на данни за фирма № %1").arg(n));
    work_.setDone(n);
}

void TKB32Clients::readClientInfo(QString& mol)
{
    int n = 0;
    try {
        const int places = clientPlaces();
        TLongWork::Run run(work_, places);
        if (!run)
            return; // refused before it touches anything
        const TToolReply first = device_.command(kb32cmd::client, {QStringLiteral("F"), QString()});
        if (TKB32Device::linkLost(first))
            throw TKB32LinkLost(lostAt(1, first));
        // The grid is emptied only once the device has answered: unwritten rows stay otherwise.
        table_.clear();
        fClientDB_Programmable = fClientDB_Programmed = places;
        run.setDone(1);
        const std::optional<int> read = device_.check(first) ? numtext::toInt32(first.field(1)) : std::nullopt;
        n = read.value_or(0);
        if (read) {
            const TRecordBatch batch(table_, work_);
            appendRecord(n, first);
            for (;;) {
                if (run.next())
                    break;
                const TToolReply next = device_.command(kb32cmd::client, {QStringLiteral("N")});
                if (TKB32Device::linkLost(next))
                    throw TKB32LinkLost(lostAt(n + 1, next));
                if (device_.check(next)) {
                    const std::optional<int> place = numtext::toInt32(next.field(1));
                    // A place that is not beyond the last one would have the scan go round forever.
                    if (!place || *place <= n) {
                        device_.messages().alert(QStringLiteral("Касата не отговаря по протокол!?"));
                        break;
                    }
                    n = *place;
                    appendRecord(n, next);
                } else {
                    run.setDone(++n); // a free place (-106000) or a failed one: on to the next
                }
                if (n >= places)
                    break;
            }
            // A disconnect the technician asked for stops the scan too: the link is gone,
            // and the work ends without a word, as a stop does.
            if (device_.disconnected()) {
                device_.messages().statusText(QString());
                return;
            }
            QString seller;
            if (device_.readVariable(QStringLiteral("Seller"), TKB32Device::kNoIndex, seller))
                mol = seller;
        }
        device_.messages().statusText(QString());
    } catch (const std::exception& e) {
        device_.messages().statusText(QString());
        reportIn(device_.messages(), "readClientInfo", e);
    }
}

QString TKB32Clients::writeText(int row, QString& problem) const
{
    QStringList fields{QStringLiteral("P")};
    for (const TKB32Column* c : kb32columns::writeOrder(kb32columns::clients())) {
        if (c->wire == TKB32Wire::Number) {
            fields << QString::number(id(row));
            continue;
        }
        const QString value = table_.text(row, QLatin1String(c->name));
        problem = TKB32Device::fieldProblem(QString::fromUtf16(c->caption), value);
        if (!problem.isEmpty())
            return {};
        fields << value;
    }
    return TKB32Device::fieldsText(fields);
}

bool TKB32Clients::SaveClient(int clientId, QString* error)
{
    try {
        const int row = table_.findRow(QStringLiteral("ID"), qint64(clientId));
        if (row < 0)
            return false;
        QString problem;
        const QString request = writeText(row, problem);
        if (!problem.isEmpty()) {
            device_.messages().alert(QStringLiteral("Клиент № %1: %2").arg(clientId).arg(problem));
            return false;
        }
        const TToolReply reply = device_.exchange(kb32cmd::client, request);
        if (error)
            *error = reply.ok() ? QString() : reply.message;
        return device_.check(reply, QStringLiteral("фирма № %1").arg(clientId));
    } catch (const TKB32LinkLost&) {
        throw;
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "SaveClient", e);
        return false;
    }
}

bool TKB32Clients::rowsSound(const std::vector<int>& rows) const
{
    return device_.rowsSound(rows, [this](int row) {
        QString problem;
        (void)writeText(row, problem);
        return problem.isEmpty() ? problem : QStringLiteral("Клиент № %1: %2").arg(id(row)).arg(problem);
    });
}

void TKB32Clients::reportFailures(int failures, int firstPlace, const QString& firstError, const QString& action)
{
    device_.messages().alert(QStringLiteral("%1 не успя за %2 клиента. Първият: фирма № %3: %4")
                                 .arg(action)
                                 .arg(failures)
                                 .arg(firstPlace)
                                 .arg(firstError));
}

void TKB32Clients::SaveAllClientInfo()
{
    try {
        if (!rowsSound(allRows(table_)))
            return;
        TLongWork::Run run(work_, table_.rowCount());
        if (!run)
            return;
        int failures = 0, firstPlace = 0;
        QString firstError;
        bool stopped = false;
        for (int row = 0; row < table_.rowCount(); ++row) {
            const int place = id(row);
            const QString text = QStringLiteral("Запис на данни за фирма № ") + nineDigits(place);
            device_.messages().statusText(text);
            if (counterText)
                counterText(text);
            run.step();
            if (run.next()) {
                stopped = true;
                break;
            }
            // A failed write does not end the run; it is counted and the first one named at the end.
            QString error;
            try {
                if (!SaveClient(place, &error) && failures++ == 0) {
                    firstPlace = place;
                    firstError = error.isEmpty() ? QStringLiteral("не е записан") : error;
                }
            } catch (const TKB32LinkLost& e) {
                if (failures++ == 0) {
                    firstPlace = place;
                    firstError = e.text();
                }
                failures += table_.rowCount() - row - 1; // the rest are not written either
                break;
            }
        }
        device_.messages().statusText(QString());
        if (failures > 0)
            reportFailures(failures, firstPlace, firstError, QStringLiteral("Записът"));
        else if (!stopped)
            device_.messages().information(kSavedText, crcaption::tallion);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "SaveAllClientInfo", e);
    }
}

void TKB32Clients::saveSelectedClients(const std::vector<int>& rows)
{
    try {
        if (!rowsSound(rows))
            return;
        const auto save = [this](int clientId) { return SaveClient(clientId); };
        if (forEachSelected(table_, QStringLiteral("ID"), rows, work_, save, TSelectedRows::keep))
            device_.messages().information(kSavedText, crcaption::tallion);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "saveSelectedClients", e);
    }
}

bool TKB32Clients::DeleteClient(int clientId)
{
    try {
        return device_.check(device_.command(kb32cmd::client, {QStringLiteral("D"), QString::number(clientId), QString()}),
                             QStringLiteral("фирма № %1").arg(clientId));
    } catch (const TKB32LinkLost&) {
        throw;
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "DeleteClient", e);
        return false;
    }
}

void TKB32Clients::delSelectedClients(const std::vector<int>& rows)
{
    try {
        const auto del = [this](int clientId) { return DeleteClient(clientId); };
        if (forEachSelected(table_, QStringLiteral("ID"), rows, work_, del, TSelectedRows::remove))
            device_.messages().information(kDeletedText, crcaption::tallion);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "delSelectedClients", e);
    }
}

void TKB32Clients::DellAllClients()
{
    try {
        if (!device_.messages().question(QStringLiteral("Изтриване на всички клиенти. Сигурни ли сте?"), false,
                                         crcaption::attention))
            return;
        if (clientPlaces() > 1000) {
            deleteAllByPlaces();
            return;
        }
        if (!device_.check(device_.command(kb32cmd::client, {QStringLiteral("D"), QStringLiteral("A"), QString()})))
            return;
        table_.clear();
        device_.messages().information(kDeletedText, crcaption::tallion);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "DellAllClients", e);
    }
}

// The model with 100000 places deletes place by place, from the last one down. Every
// answer is looked at: a free place is fine, a device error is counted, a failed
// exchange (no answer) ends the run; the outcome is reported.
void TKB32Clients::deleteAllByPlaces()
{
    const int places = clientPlaces();
    TLongWork::Run run(work_, places);
    if (!run)
        return;
    run.setDone(places);
    int failures = 0, firstPlace = 0;
    QString firstError;
    int n = places;
    bool stopped = false, broken = false;
    for (; n >= 1; --n) {
        const TToolReply reply = device_.command(kb32cmd::client, {QStringLiteral("D"), QString::number(n), QString()});
        if (reply.code != 0 && reply.code != TKB32Device::kNoClient && failures++ == 0) {
            firstPlace = n;
            firstError = reply.message;
        }
        if (TKB32Device::linkLost(reply)) {
            broken = true;
            break;
        }
        if (n % 100 == 1) {
            run.setDone(n);
            if (counterText)
                counterText(nineDigits(n));
            if (run.next()) {
                stopped = true;
                break;
            }
        }
    }
    // A disconnect the technician asked for ends the run without a word, as a stop does:
    // the places that failed then are the link's going, not the device's.
    if (device_.disconnected())
        return;
    if (failures > 0) {
        reportFailures(failures, firstPlace, firstError, QStringLiteral("Изтриването"));
    } else if (stopped || broken) {
        device_.messages().information(QStringLiteral("Изтриването на клиентите е прекъснато при фирма № %1").arg(n),
                                       crcaption::tallion);
    } else {
        table_.clear();
        device_.messages().information(kDeletedText, crcaption::tallion);
    }
}

QString TKB32Clients::lostAt(int place, const TToolReply& reply)
{
    return QStringLiteral("Четенето на клиентите е прекъснато при фирма № %1: %2").arg(place).arg(reply.message);
}

bool TKB32Clients::CreateCSV_clients(const QString& path)
{
    try {
        std::vector<int> rows;
        for (int row = 0; row < table_.rowCount(); ++row)
            rows.push_back(row);
        return TCrCsv::exportFile(table_, kb32columns::clientsCsv(), rows, path, device_.messages());
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "CreateCSV_clients", e);
        return false;
    }
}

void TKB32Clients::importFromCsv_clients(const QString& path)
{
    try {
        TCrCsv::importFile(table_, kb32columns::clientsCsv(), path, device_.messages(), work_, TCsvRows::NumberedClients);
    } catch (const std::exception& e) {
        device_.messages().plainMessage(QString::fromUtf8(e.what()));
    }
}
