#include "tools/cash_register/ka21/TKA21Clients.h"

#include <algorithm>

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/common/TToolMessages.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"

#include "tools/common/TToolFields.h"

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");
const QString kTab = QStringLiteral("\t");

// The kind takes the leading digit of an entered or picked text; anything else is 0.
QString kindFromText(const QString& text)
{
    const QChar c = text.isEmpty() ? QChar() : text[0];
    return c >= u'0' && c <= u'3' ? QString(c) : QStringLiteral("0");
}

} // namespace

std::vector<TFieldDef> TKA21Clients::fields()
{
    std::vector<TFieldDef> fields = ka21columns::fields(ka21columns::clients());
    for (TFieldDef& f : fields)
        if (f.name == QLatin1String("EIK_Type")) {
            f.pickList = TKA21Clients::kindPickList();
            f.setTextFilter = kindFromText;
        }
    return fields;
}

TKA21Clients::TKA21Clients(TKA21Context& context) : c_(context), table_(context.clientTable) {}

QStringList TKA21Clients::kindPickList()
{
    return {QStringLiteral("0 - ЕИК Булстат"), QStringLiteral("1 - ЕГН"), QStringLiteral("2 - Личен номер"),
            QStringLiteral("3 - Служебен номер")};
}

void TKA21Clients::mniAllClients(Action action)
{
    try {
        if (action == Write)
            SaveAllClientInfo();
        else
            DellAllClients();
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("Range1Click"), QString::fromUtf8(e.what()));
    }
}

void TKA21Clients::mniSelectedClients(Action action, const std::vector<int>& rows)
{
    try {
        if (action == Write)
            saveSelectedClients(rows);
        else
            delSelectedClients(rows);
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("mniSelectedItemsClick"), QString::fromUtf8(e.what()));
    }
}

void TKA21Clients::appendRecord(QString record)
{
    if (!c_.state.NewDevice) {
        // the older models send no kind: it is 0
        const qsizetype tab = record.indexOf(u'\t');
        record = tab < 0 ? record + QStringLiteral("\t0") : record.left(tab) + QStringLiteral("\t0") + record.mid(tab);
    }
    // An answer short of a column's field reads nothing of the client.
    int last = 0;
    for (const TKA21Column* c : ka21columns::rowOrder(ka21columns::clients()))
        last = std::max(last, c->rowPosition);
    if (const qsizetype fields = record.count(u'\t') + 1; fields <= last)
        throw TRecordError(QStringLiteral("Грешен отговор за клиент: %1 полета вместо %2").arg(fields).arg(last + 1));
    TRecordTable::Record r = table_.newRecord();
    for (const TKA21Column* c : ka21columns::rowOrder(ka21columns::clients())) // a kind outside 0..3 is refused
        table_.setStoredText(r, QLatin1String(c->name), ExtractDelimitedField(u'\t', c->rowPosition, record));
    table_.append(r);
}

bool TKA21Clients::linkLost(const TToolReply& reply, int read)
{
    if (reply.exchanged || !reply.linkFailed())
        return false;
    // the clients this reading got, not the rows the grid held before it
    c_.access.tellLinkLost(read > 0 ? QStringLiteral("Четенето на клиентите е прекъснато след клиент № %1: %2")
                                          .arg(read)
                                          .arg(reply.message)
                                    : QStringLiteral("Четенето на клиентите е прекъснато, преди да е прочетен "
                                                     "клиент: %1")
                                          .arg(reply.message));
    return true;
}

void TKA21Clients::readClientInfo()
{
    molRead = false;
    try {
        const TToolReply mol = c_.access.checked(kCommand, QStringLiteral("$"), ka21codec::kClientSeparator);
        if (linkLost(mol, 0))
            return; // nothing reached the device: the grid and the typed МОЛ stay
        if (mol.ok()) {
            edMOL = mol.field(0).left(36);
            molRead = true;
        }
        TLongWork::Run run(c_.work, 0);
        const TToolReply first = c_.access.checked(kCommand, QStringLiteral("~"), ka21codec::kClientSeparator);
        if (linkLost(first, 0))
            return;
        table_.clear(); // the device has answered: its clients replace the grid
        const TRecordBatch batch(table_, c_.work);
        if (first.ok()) {
            if (first.answer.startsWith(QLatin1Char('F'))) {
                c_.access.showInfo(QStringLiteral("Няма данни за клиенти."));
                return;
            }
            appendRecord(first.answer);
        }
        for (;;) {
            if (run.next())
                return;
            // the loop's answers get no status check: an empty or "F" answer ends it
            const TToolReply next = c_.access.exchange(kCommand, QStringLiteral("@"), ka21codec::kClientSeparator);
            if (linkLost(next, table_.rowCount()))
                return;
            if (next.answer.isEmpty() || next.answer.startsWith(QLatin1Char('F')))
                break;
            appendRecord(next.answer);
            run.setDone(table_.rowCount());
        }
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("readClientInfo"), QString::fromUtf8(e.what()));
    }
}

void TKA21Clients::checkRows(const std::vector<int>& rows) const
{
    for (int row : rows) {
        if (row < 0 || row >= table_.rowCount())
            continue;
        for (const TKA21Column* c : ka21columns::rowOrder(ka21columns::clients())) {
            const QString text = table_.text(row, QLatin1String(c->name));
            if (const QString refusal = toolFieldRefusal({QString::fromUtf16(c->caption), text}, kTab); !refusal.isEmpty())
                throw TRecordError(refusal + QStringLiteral(" (ЕИК %1)").arg(table_.text(row, QStringLiteral("EIK"))));
        }
    }
}

bool TKA21Clients::SaveClient(int row)
{
    checkRows({row});
    const QString input = QStringLiteral("+") + ka21columns::rowFields(table_, row, ka21columns::clients(), false).join(kTab);
    QString answer;
    return c_.access.command(kCommand, input, answer);
}

void TKA21Clients::SaveAllClientInfo()
{
    if (table_.rowCount() == 0)
        return;
    std::vector<int> all(static_cast<size_t>(table_.rowCount()));
    for (int row = 0; row < table_.rowCount(); ++row)
        all[static_cast<size_t>(row)] = row;
    checkRows(all); // a refused field in any row sends nothing
    TLongWork::Run run(c_.work, table_.rowCount());
    if (!run)
        return;
    for (int row = 0; row < table_.rowCount(); ++row) {
        if (run.next() || !SaveClient(row))
            return;
        run.step();
    }
    c_.access.showInfo(kSaved);
}

void TKA21Clients::saveSelectedClients(const std::vector<int>& rows)
{
    checkRows(rows);
    TLongWork::Run run(c_.work, int(rows.size()));
    if (!run)
        return;
    for (int row : rows) {
        if (run.next() || row < 0 || row >= table_.rowCount() || !SaveClient(row))
            return;
        run.step();
    }
    c_.access.showInfo(kSaved);
}

bool TKA21Clients::DeleteClient(const QString& EIK)
{
    if (const QString refusal = toolFieldRefusal({QStringLiteral("ЕИК"), EIK}, kTab); !refusal.isEmpty())
        throw TRecordError(refusal);
    QString answer;
    return c_.access.command(kCommand, QStringLiteral("-") + EIK, answer);
}

void TKA21Clients::DellAllClients()
{
    if (!c_.messages.question(QStringLiteral("Изтриване на всички клиенти. Сигурни ли сте?"), false,
                              crcaption::attention))
        return;
    QString answer;
    if (c_.access.command(kCommand, QStringLiteral("!"), answer)) {
        table_.clear();
        c_.access.showInfo(kSaved);
    }
}

void TKA21Clients::delSelectedClients(const std::vector<int>& rows)
{
    QStringList eiks;
    for (int row : rows)
        if (row >= 0 && row < table_.rowCount())
            eiks << table_.text(row, QStringLiteral("EIK"));
    TLongWork::Run run(c_.work, int(eiks.size()));
    if (!run)
        return;
    for (const QString& eik : eiks) {
        if (run.next() || !DeleteClient(eik))
            return;
        table_.removeAt(table_.findRow(QStringLiteral("EIK"), eik));
        run.step();
    }
    c_.access.showInfo(QStringLiteral("Клиентите са изтрити"));
}

bool TKA21Clients::CreateCSV_clients(const QString& path)
{
    std::vector<int> rows;
    for (int row = 0; row < table_.rowCount(); ++row)
        rows.push_back(row);
    return c_.exportCsv(table_, ka21columns::csv(ka21columns::clients()), rows, path,
                        QStringLiteral("CreateCSV_clients"));
}

void TKA21Clients::importFromCsv_clients(const QString& path)
{
    c_.importCsv(table_, ka21columns::csv(ka21columns::clients()), path, QStringLiteral("importFromCsv_clients"));
}
