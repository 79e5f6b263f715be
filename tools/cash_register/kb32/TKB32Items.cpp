#include "tools/cash_register/kb32/TKB32Items.h"

#include "shell/TTilset_GlobalSettings.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/kb32/TKB32Columns.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Page.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/cash_register/kb32/TKB32Selected.h"
#include "tools/common/TToolMessages.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace {

QString number(const QVariant& v)
{
    return QString::number(v.toLongLong());
}

} // namespace

const QString TKB32Items::kDeletedText = QStringLiteral("Артикулите са изтрити");

TKB32Items::TKB32Items(TKB32Device& device, TLongWork& work)
    : device_(device), work_(work), table_(kb32columns::fields(kb32columns::items()), INT_MAX)
{
    for (const TKB32Column* c : kb32columns::answerOrder(kb32columns::items()))
        answerColumns_.push_back({c, table_.fieldIndex(QLatin1String(c->name))});
}

void TKB32Items::set_Defaults(const TTallionSett& t)
{
    const auto set = [this](const char* field, int value) {
        try {
            table_.setDefaultExpr(QLatin1String(field), QString::number(value));
            table_.newRecord(); // a default outside the column's range is not taken
        } catch (const TRecordError&) {
            table_.setDefaultExpr(QLatin1String(field), QString());
        }
    };
    set("VAT", t.X_Items_DefVAT);
    set("Stock", t.X_Items_DefStock);
    set("Dept", t.X_Items_DefDepartment);
    set("PriceType", t.X_Items_DefTypePrice);
    set("mUnit", t.X_Items_DefmUnit);
}

bool TKB32Items::readItem(int id)
{
    const TToolReply reply = device_.command(kb32cmd::item, {QStringLiteral("R"), QString::number(id)});
    if (TKB32Device::linkLost(reply))
        throw TKB32LinkLost(QStringLiteral("Четенето на артикулите е прекъснато при ПЛУ %1: %2").arg(id).arg(reply.message));
    const bool showErr = device_.ShowErr;
    device_.ShowErr = false;
    try {
        const bool ok = device_.check(reply);
        device_.ShowErr = showErr;
        if (!ok)
            return false;
        // An answer short of a written column's field reads nothing of the item: its row
        // would hold an empty value that "Запиши" sends.
        int last = 0;
        for (const AnswerColumn& a : answerColumns_)
            if (a.column->writePosition >= 0)
                last = std::max(last, a.column->answerField);
        if (const QString problem = TKB32Device::missingFieldsProblem(reply, last); !problem.isEmpty())
            throw TKB32Error(problem);
        // Amounts and quantities the device sends are whole decimal numbers of at most 18 digits.
        for (const AnswerColumn& a : answerColumns_)
            if (a.column->type == TFieldType::Currency && !reply.field(a.column->answerField).isEmpty())
                (void)TKB32Page::scaledDown(QString::fromUtf16(a.column->caption), reply.field(a.column->answerField),
                                            a.column->size);
        TRecordTable::Record r = table_.newRecord();
        for (const AnswerColumn& a : answerColumns_) {
            QString value = reply.field(a.column->answerField);
            // The grid keeps the unit code plus one; an answer without it gives 0, which the column refuses.
            if (a.column->wire == TKB32Wire::UnitCode)
                value = value.isEmpty() ? QStringLiteral("0") : QString::number(value.toInt() + 1);
            table_.setText(r, a.field, value);
        }
        table_.append(std::move(r));
        return true;
    } catch (const std::exception& e) {
        device_.ShowErr = showErr;
        // The answer the row could not take: named by its number.
        raiseIn("readItem", TKB32Error(QStringLiteral("ПЛУ %1: %2").arg(id).arg(QString::fromUtf8(e.what()))));
    }
}

void TKB32Items::ReadItems_inRange(int fromPlu, int toPlu)
{
    table_.clear();
    TLongWork::Run run(work_, std::max(0, toPlu - fromPlu + 1));
    if (!run)
        return;
    try {
        const TRecordBatch batch(table_, work_);
        for (int id = fromPlu; id <= toPlu; ++id) {
            if (run.next())
                break;
            readItem(id);
            run.step();
        }
    } catch (const std::exception& e) {
        // No answer at all (a lost link) ends it too: the numbers after it would each wait in vain.
        reportIn(device_.messages(), "ReadItems_inRange", e);
    }
}

bool TKB32Items::items_findFirstAndLast(qint64& first, qint64& last)
{
    first = 1;
    last = 99999;
    try {
        const TToolReply firstReply = device_.command(kb32cmd::item, {QStringLiteral("f"), QStringLiteral("1")});
        const std::optional<qint64> firstFound =
            device_.check(firstReply, QStringLiteral("ПЛУ 1")) ? numtext::toInt64(firstReply.field(1)) : std::nullopt;
        if (!firstFound)
            return false;
        first = *firstFound;
        const TToolReply lastReply = device_.command(kb32cmd::item, {QStringLiteral("l"), QStringLiteral("99999")});
        if (device_.check(lastReply, QStringLiteral("ПЛУ 99999"))) {
            if (const std::optional<qint64> lastFound = numtext::toInt64(lastReply.field(1)))
                last = *lastFound;
        }
        return true;
    } catch (const TKB32LinkLost& e) {
        device_.messages().alert(e.text());
        return false;
    } catch (const std::exception& e) {
        device_.messages().plainMessage(QStringLiteral("findFirstAndLast") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TKB32Items::readAll()
{
    qint64 first = 0, last = 0;
    // No first item: the device has none, and walking every number would find none either.
    if (items_findFirstAndLast(first, last))
        ReadItems_inRange(int(first), int(last));
}

QString TKB32Items::writeText(int row, QString& problem) const
{
    problem.clear();
    const std::vector<const TKB32Column*> columns = kb32columns::writeOrder(kb32columns::items());
    for (const TKB32Column* c : columns)
        if (c->wire == TKB32Wire::Text) {
            problem = TKB32Device::fieldProblem(QString::fromUtf16(c->caption), text(row, c->name));
            if (!problem.isEmpty())
                return {};
        }
    QStringList fields{QStringLiteral("P")};
    for (const TKB32Column* c : columns) {
        const QVariant v = table_.value(row, QLatin1String(c->name));
        switch (c->wire) {
        case TKB32Wire::Number:
            fields << number(v);
            break;
        case TKB32Wire::Fixed:
            fields << QString::number(v.toDouble(), 'f', c->size);
            break;
        case TKB32Wire::Text:
            fields << text(row, c->name);
            break;
        case TKB32Wire::Empty:
            fields << QString();
            break;
        case TKB32Wire::UnitCode:
            if (!v.isNull() && v.toInt() != 0)
                fields << QString::number(v.toInt() - 1);
            break;
        case TKB32Wire::None:
            break;
        }
    }
    return TKB32Device::fieldsText(fields);
}

bool TKB32Items::SaveItem(int row)
{
    try {
        QString problem;
        const QString request = writeText(row, problem);
        if (!problem.isEmpty()) {
            device_.messages().alert(QStringLiteral("ПЛУ %1: %2").arg(plu(row)).arg(problem));
            return false;
        }
        return device_.check(device_.exchange(kb32cmd::item, request), QStringLiteral("ПЛУ %1").arg(plu(row)));
    } catch (const std::exception& e) {
        raiseIn("SaveItem", e);
    }
}

bool TKB32Items::rowsSound(const std::vector<int>& rows) const
{
    return device_.rowsSound(rows, [this](int row) {
        QString problem;
        (void)writeText(row, problem);
        return problem.isEmpty() ? problem : QStringLiteral("ПЛУ %1: %2").arg(plu(row)).arg(problem);
    });
}

void TKB32Items::saved()
{
    device_.messages().information(QStringLiteral("Данните записани успешно"), crcaption::tallion);
}

void TKB32Items::SaveAllInGrid()
{
    try {
        if (!rowsSound(allRows(table_)))
            return;
        TLongWork::Run run(work_, table_.rowCount());
        if (!run)
            return;
        for (int row = 0; row < table_.rowCount(); ++row) {
            if (run.next() || !SaveItem(row))
                return;
            run.step();
        }
        saved();
    } catch (const std::exception& e) {
        raiseIn("SaveAllInGrid", e);
    }
}

void TKB32Items::SaveInRange(int fromID, int toID)
{
    try {
        if (table_.rowCount() == 0)
            return;
        QHash<int, int> rows; // PLU -> first row
        for (int row = table_.rowCount() - 1; row >= 0; --row)
            rows[plu(row)] = row;
        if (!rows.contains(fromID))
            fromID = plu(0);
        if (!rows.contains(toID))
            toID = plu(table_.rowCount() - 1);
        std::vector<int> inRange;
        for (int id = fromID; id <= toID; ++id)
            if (const auto r = rows.constFind(id); r != rows.cend())
                inRange.push_back(*r);
        if (!rowsSound(inRange))
            return;
        TLongWork::Run run(work_, std::max(0, toID - fromID + 1));
        if (!run)
            return;
        for (int id = fromID; id <= toID; ++id) {
            if (run.next())
                return;
            if (const auto r = rows.constFind(id); r != rows.cend() && !SaveItem(*r))
                return;
            run.step();
        }
        saved();
    } catch (const std::exception& e) {
        raiseIn("SaveInRange", e);
    }
}

void TKB32Items::SaveSelected_inGrid(const std::vector<int>& rows)
{
    try {
        if (!rowsSound(rows))
            return;
        const auto save = [this](int id) { return SaveItem(table_.findRow(QStringLiteral("PLU"), qint64(id))); };
        if (forEachSelected(table_, QStringLiteral("PLU"), rows, work_, save, TSelectedRows::keep))
            saved();
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "SaveSelected_inGrid", e);
    }
}

bool TKB32Items::DeleteItem(int id)
{
    try {
        return device_.check(device_.command(kb32cmd::item, {QStringLiteral("D"), QString::number(id), QString()}),
                             QStringLiteral("ПЛУ %1").arg(id));
    } catch (const std::exception& e) {
        raiseIn("DeleteItem", e);
    }
}

void TKB32Items::DelAll()
{
    try {
        if (!device_.check(device_.command(kb32cmd::item, {QStringLiteral("D"), QStringLiteral("A"), QString()})))
            return;
        table_.clear();
        device_.messages().information(kDeletedText, crcaption::tallion);
    } catch (const std::exception& e) {
        raiseIn("DelAll", e);
    }
}

void TKB32Items::DelInRange(int fromID, int toID)
{
    try {
        // The range the user typed, whatever rows the grid holds.
        const int low = std::min(fromID, toID), high = std::max(fromID, toID);
        if (!device_.check(device_.command(kb32cmd::item, {QStringLiteral("D"), QString::number(low), QString::number(high)})))
            return;
        TLongWork::Run run(work_, table_.rowCount());
        for (int row = table_.rowCount() - 1; row >= 0; --row) {
            if (plu(row) >= low && plu(row) <= high)
                table_.removeAt(row);
            if (run)
                run.step();
        }
        device_.messages().information(kDeletedText, crcaption::tallion);
    } catch (const std::exception& e) {
        raiseIn("DelInRange", e);
    }
}

void TKB32Items::DelSelectedInGrid(const std::vector<int>& rows)
{
    try {
        const auto del = [this](int id) { return DeleteItem(id); };
        if (forEachSelected(table_, QStringLiteral("PLU"), rows, work_, del, TSelectedRows::remove))
            device_.messages().information(kDeletedText, crcaption::tallion);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "DelSelectedInGrid", e);
    }
}

bool TKB32Items::changeQuantity(int row, double q)
{
    // The amount the grid adds is rounded to two decimals (1.256 adds 1.26); taken
    // first, so that what cannot be rounded (an infinity) never goes to the device.
    const double added = RoundToDecimals(q, 2);
    if (!device_.check(device_.command(kb32cmd::item,
                                       {QStringLiteral("A"), QString::number(plu(row)), QString::number(q, 'f', 3)})))
        return false;
    TRecordTable::Record r = table_.record(row);
    table_.setValue(r, QStringLiteral("StockQty"), table_.value(row, QStringLiteral("StockQty")).toDouble() + added);
    table_.replaceRecord(row, r);
    return true;
}

bool TKB32Items::CreateCSV(const QString& path, ExportChoice choice, int from, int to, const std::vector<int>& selected)
{
    try {
        const std::vector<int> rows = TCrCsv::exportRows(table_, choice, selected, QStringLiteral("PLU"), from, to);
        return TCrCsv::exportFile(table_, kb32columns::itemsCsv(), rows, path, device_.messages());
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "CreateCSV", e);
        return false;
    }
}

void TKB32Items::importFromCsv(const QString& path)
{
    try {
        TCrCsv::importFile(table_, kb32columns::itemsCsv(), path, device_.messages(), work_);
    } catch (const std::exception& e) {
        reportIn(device_.messages(), "importFromXml", e);
    }
}
