/*
 * Moves item records between the register and the shared item table, in both directions, and
 * deletes them. The menu entries pick an operation and turn its exceptions into messages. A range
 * read walks the device with find-next and joins each returned row with the item's information
 * answer before appending it. Writes check all their rows first and then send them one at a time.
 * Loops over several items hold a TLongWork::Run, which may be refused at the start and is asked
 * before each item whether to stop.
 */
#include "tools/cash_register/ka21/TKA21Items.h"

#include "core/model/TCommandsItem.h"
#include "shell/TTilset_GlobalSettings.h"
#include "support/IntegerText.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"

#include <algorithm>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");
const QString kDeleted = QStringLiteral("Артикулите са изтрити");
// A row read back carries the table and the item number before the written fields.
constexpr int kRowHead = 2;
const QString kNothingInRange = QStringLiteral("В таблицата няма артикули в обхвата от %1 до %2: нищо не е записано.");

} // namespace

std::vector<TFieldDef> TKA21Items::fields()
{
    return ka21columns::fields(ka21columns::items());
}

namespace {

// "А" (0xC0 in Windows-1251) is group 1 ... "З" (0xC7) group 8; other letters give
// a group the table refuses.
QString groupOfLetter(const QString& letter)
{
    // An empty letter stays an empty text and is not turned into group 0.
    if (letter.isEmpty())
        return {};
    const char16_t c = letter[0].unicode();
    // The letters from "А" to "я" are contiguous in Unicode, so the distance from "А" gives the
    // number: "Б" is 1 + 1 = 2, and a small "а" is 32 + 1 = 33.
    if (c >= u'А' && c <= u'я')
        return QString::number(int(c - u'А') + 1);
    return QStringLiteral("0");
}

} // namespace

// Column positions are looked up once here, so that reading thousands of items does not search by
// name each time. Pointers to the column descriptions are kept, so those must live as long as this
// object.
TKA21Items::TKA21Items(TKA21Context& context)
    : c_(context), table_(context.itemTable), pluField_(table_.fieldIndex(QStringLiteral("PLU")))
{
    for (const TKA21Column& c : ka21columns::items())
        if (c.source == TKA21Source::Info || c.source == TKA21Source::InfoGroup)
            infoColumns_.push_back({&c, table_.fieldIndex(QLatin1String(c.name))});
    for (const TKA21Column* c : ka21columns::rowOrder(ka21columns::items()))
        if (c->source == TKA21Source::Row)
            rowColumns_.push_back({c, table_.fieldIndex(QLatin1String(c->name))});
}

void TKA21Items::setDefaults(const TTallionSett& s)
{
    const std::pair<const char*, int> defaults[] = {
        {"VAT", s.O_Items_DefVAT}, {"Stock", s.O_Items_DefStock}, {"Departament", s.O_Items_DefDepartment},
        {"TypePrice", s.O_Items_DefTypePrice}};
    for (const auto& [field, value] : defaults) {
        // The index is used directly, so a name added to the list above must be a column of the
        // table.
        const TFieldDef& f = table_.fields()[static_cast<size_t>(table_.fieldIndex(QLatin1String(field)))];
        if (value >= f.min && value <= f.max)
            table_.setDefaultExpr(QLatin1String(field), QString::number(value));
    }
}

QStringList TKA21Items::rowTitles()
{
    return ka21columns::rowTitles(ka21columns::items(), 1);
}

void TKA21Items::mniAllItems(Action action)
{
    try {
        switch (action) {
        case Read: {
            // The query below narrows these bounds when the device answers. If it does not, the
            // full range is still workable, because the read jumps from one existing item to the
            // next.
            qint64 first = 1, last = kMaxPlu;
            items_findFirstAndLast(first, last);
            ReadItems_inRange(first, last);
            break;
        }
        case Write:
            SaveAllInGrid();
            break;
        case Delete:
            DelAll();
            break;
        }
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("Range1Click"), QString::fromUtf8(e.what()));
    }
}

void TKA21Items::mniRangeItems(Action action, qint64 from, qint64 to)
{
    try {
        switch (action) {
        case Read:
            ReadItems_inRange(from, to);
            break;
        case Write:
            SaveInRange(from, to);
            break;
        case Delete:
            DelInRange(from, to);
            break;
        }
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("mniRangeItemsClick"), QString::fromUtf8(e.what()));
    }
}

void TKA21Items::mniSelectedItems(Action action, const std::vector<int>& rows)
{
    try {
        // Read is not handled for selected rows and does nothing.
        if (action == Write)
            Selected_function(rows);
        else if (action == Delete)
            delSelectedInGrid(rows);
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("mniSelectedItemsClick"), QString::fromUtf8(e.what()));
    }
}

bool TKA21Items::readItem(qint64 id)
{
    TKA21Access& a = c_.access;
    const bool showErr = a.ShowErr;
    a.ShowErr = false;
    QStringList row;
    const bool read = a.readRow(ka21table::kItems, id, row);
    a.ShowErr = showErr;
    // The row is only half of an item; the other overload fetches the information answer and
    // appends the record.
    return read && readItem(id, row);
}

bool TKA21Items::readItem(qint64 id, const QStringList& row)
{
    try {
        return takeItem(id, row);
    } catch (const std::exception& e) {
        // a row the table refuses is reported as this routine's
        throw TRecordError(TToolMessages::exceptionText(QStringLiteral("readItem"), QString::fromUtf8(e.what())));
    }
}

// Returns false when the device refuses the information command or answers without the leading
// "P", and throws when that answer is too short. The record is appended as the last step, so a
// failure on the way leaves no partly filled row in the table.
bool TKA21Items::takeItem(qint64 id, const QStringList& row)
{
    TKA21Access& a = c_.access;
    const bool showErr = a.ShowErr;
    a.ShowErr = false; // an item's error goes to the status bar; the run goes on
    // The code below can leave by return or by exception; the destructor puts ShowErr back in both
    // cases.
    struct Restore {
        TKA21Access& a;
        bool v;
        ~Restore() { a.ShowErr = v; }
    } restore{a, showErr};

    QString data;
    // For item 25 the command text is "R25".
    if (!a.command(ka21cmd::kItem, QStringLiteral("R") + QString::number(id), data) || !data.startsWith(QLatin1Char('P')))
        return false;
    const QStringList info = data.mid(1).split(u','); // split once for all its columns
    // An answer short of a column's field reads nothing of the item: its row would hold
    // an empty value that a write sends.
    int lastInfo = 0, lastRow = 0;
    // Only columns that also have a place in the written row raise the minimum length. Positions
    // count from 0, so a highest position of 7 requires 8 fields.
    for (const ReadColumn& c : infoColumns_)
        if (c.column->rowPosition >= 0) // the sums are shown, not written
            lastInfo = std::max(lastInfo, c.column->infoPosition);
    // Row positions are counted after the head: position 3 is element 5 of the answer, which
    // therefore needs at least 6 fields.
    for (const ReadColumn& c : rowColumns_)
        lastRow = std::max(lastRow, c.column->rowPosition + kRowHead);
    TKA21Access::needFields(row, ka21table::kItems, int(id), lastRow + 1);
    if (info.size() <= lastInfo)
        throw TKA21_Error(QStringLiteral("Грешен отговор за ПЛУ %1: %2 полета вместо %3")
                              .arg(id)
                              .arg(info.size())
                              .arg(lastInfo + 1));
    TRecordTable::Record r = table_.newRecord();
    table_.setText(r, pluField_, QString::number(id));
    for (const ReadColumn& c : infoColumns_) {
        // Out of range, value() gives an empty text, so an answer that lacks only the display
        // columns is still accepted.
        const QString value = info.value(c.column->infoPosition);
        table_.setText(r, c.field, c.column->source == TKA21Source::InfoGroup ? groupOfLetter(value) : value);
    }
    for (const ReadColumn& c : rowColumns_) {
        const QString value = row.value(c.column->rowPosition + kRowHead);
        // Text longer than the column's size is cut to fit, as this path bypasses setText.
        if (c.column->type == TFieldType::String) // read past its checks: the row's separator cannot be in it
            r[static_cast<size_t>(c.field)] = value.left(c.column->size);
        else
            table_.setText(r, c.field, value);
    }
    table_.append(std::move(r));
    return true;
}

// Asks for the next existing item from p on, so the number of exchanges follows the items present
// and not the width of the range. With items 5 and 40 in the range 1 to 100, p goes 1, 6, 41, and
// the next query finds nothing more. Bounds given in reverse are swapped.
void TKA21Items::ReadItems_inRange(qint64 fromPlu, qint64 toPlu)
{
    TLongWork::Run run(c_.work, 100);
    if (!run)
        return;
    // Opened after the run is granted, so a refused run leaves the table untouched.
    const TRecordBatch batch(table_, c_.work);
    if (fromPlu > toPlu)
        std::swap(fromPlu, toPlu);
    // The + 1 keeps the divisor above zero when both bounds are the same number. It is a double
    // because an integer division would hold the gauge at 0 until the end.
    const double width = double(toPlu - fromPlu + 1);
    qint64 p = fromPlu;
    bool answered = false; // the grid is emptied once the device has answered
    while (p <= toPlu) {
        if (run.next())
            return; // stopped: the rows read so far stay, the gauge where it was
        qint64 id = 0;
        QStringList answer;
        const TKA21Access::Next next = c_.access.findNext(ka21table::kItems, p, id, answer);
        // Tested before the grid is cleared, so a link that is dead from the start leaves the old
        // rows in place.
        if (linkLost(p))
            return;
        if (!answered) {
            table_.clear();
            answered = true;
        }
        // Other failures come after the clearing, so an error on the first query leaves an empty
        // grid.
        if (next == TKA21Access::Next::Failed)
            return; // the position cannot move past an error answer: the run ends with it
        if (next == TKA21Access::Next::End || id > toPlu)
            break; // no further item up to the bound
        // the answer is the item's row: no second read; a refused item leaves the run going
        if (!readItem(id, answer) && linkLost(id))
            return;
        // Moves past a refused item too; otherwise the next query would find the same one again.
        p = id + 1;
        // In the range 1 to 100, item 50 sets p to 51 and the gauge to (51 - 1) / 100 * 100 = 50.
        run.setDone(int((double(p - fromPlu) / width) * 100.0));
    }
    run.setDone(100);
}

// Both bounds are set to the full range first, so a refused query or one without a "P" answer
// leaves its bound usable. When the first query is refused, the second is not sent.
void TKA21Items::items_findFirstAndLast(qint64& first, qint64& last)
{
    first = 1;
    last = kMaxPlu;
    // The item number after the "P" of a first or last answer; a text that is none fails the query.
    const auto number = [](const QString& answer) {
        // "P12,5" loses its "P" and is cut at the first comma, giving 12.
        const QString text = ExtractDelimitedField(u',', 0, answer.mid(1));
        const std::optional<qint64> n = numtext::toInt64(text);
        if (!n)
            throw TToolError(QStringLiteral(": отговорът \"%1\" не е номер на артикул").arg(answer));
        return *n;
    };
    try {
        QString answer;
        if (!c_.access.command(ka21cmd::kItem, QStringLiteral("F1"), answer))
            return;
        if (answer.startsWith(QLatin1Char('P')))
            first = number(answer);
        if (c_.access.command(ka21cmd::kItem, QStringLiteral("L999999999999999"), answer) && answer.startsWith(QLatin1Char('P')))
            last = number(answer);
    } catch (const std::exception& e) {
        // A bound parsed before the exception keeps its value; the other stays at its default.
        c_.messages.plainMessage(QStringLiteral("findFirstAndLast") + QString::fromUtf8(e.what()));
    }
}

// Judges the most recent exchange, so it has to be called before another command replaces that
// reply. A refusal by the device is no lost link and returns false.
bool TKA21Items::linkLost(qint64 plu)
{
    const TToolReply& reply = c_.access.last();
    if (reply.exchanged || !reply.linkFailed())
        return false;
    // no answer at all: the numbers after it would each wait in vain
    c_.access.tellLinkLost(QStringLiteral("Четенето на артикулите е прекъснато при ПЛУ %1: %2").arg(plu).arg(reply.message));
    return true;
}

QStringList TKA21Items::rowFields(int row) const
{
    return ka21columns::rowFields(table_, row, ka21columns::items(), true, {QStringLiteral("0")});
}

QStringList TKA21Items::titlesOf(int row) const
{
    QStringList titles = rowTitles();
    for (QString& t : titles)
        t = QStringLiteral("%1 (ПЛУ %2)").arg(t).arg(table_.text(row, QStringLiteral("PLU")));
    return titles;
}

// Builds each row's write form only for the exception it may throw and drops the result. Indexes
// outside the table are skipped here; saveRows stops at them.
void TKA21Items::checkRows(const std::vector<int>& rows) const
{
    for (int row : rows)
        if (row >= 0 && row < table_.rowCount())
            (void)TKA21Access::writeForm(ka21table::kItems, 0, rowFields(row), titlesOf(row)); // throws on a refused field
}

// Takes a grid index, not an item number; the number comes from the row's PLU cell.
bool TKA21Items::SaveItem(int row)
{
    const qint64 plu = table_.value(row, QStringLiteral("PLU")).toLongLong();
    return c_.access.writeRow(ka21table::kItems, plu, rowFields(row), titlesOf(row));
}

std::vector<int> TKA21Items::allRows() const
{
    std::vector<int> rows(static_cast<size_t>(table_.rowCount()));
    for (int row = 0; row < table_.rowCount(); ++row)
        rows[static_cast<size_t>(row)] = row;
    return rows;
}

// Returns true only when the loop got through the whole list. Rows sent before a stop or a failure
// remain written on the device, as nothing here takes them back.
bool TKA21Items::saveRows(const std::vector<int>& rows)
{
    checkRows(rows); // a refused field in any row sends nothing
    TLongWork::Run run(c_.work, int(rows.size()));
    if (!run)
        return false;
    for (int row : rows) {
        // The index is checked again after run.next(), directly before the row is used, and not
        // just once at the start.
        if (run.next() || row < 0 || row >= table_.rowCount())
            return false;
        if (!SaveItem(row)) { // a write cut off is never taken for the whole
            c_.access.tellLinkLost(QStringLiteral("Записът на артикулите спря при ПЛУ %1: %2")
                                  .arg(table_.text(row, QStringLiteral("PLU")), c_.access.lastFailure()));
            return false;
        }
        run.step();
    }
    c_.access.showInfo(kSaved);
    return true;
}

void TKA21Items::SaveAllInGrid()
{
    saveRows(allRows());
}

void TKA21Items::SaveInRange(qint64 fromId, qint64 toId)
{
    if (fromId > toId)
        std::swap(fromId, toId);
    // Every row whose number lies in the range, whether the bounds are rows or not.
    const std::vector<int> rows = table_.rowsInRange(QStringLiteral("PLU"), fromId, std::min(toId, kMaxPlu));
    // An empty list would pass through saveRows without a single write and could still end with
    // the saved text, so it gets its own message here.
    if (rows.empty()) {
        c_.access.showInfo(kNothingInRange.arg(fromId).arg(toId));
        return;
    }
    saveRows(rows);
}

// Sends "D25" for item 25. Only the command's success counts; the answer text is not looked at.
// The grid row is left to the caller.
bool TKA21Items::DeleteItem(qint64 id)
{
    QString answer;
    return c_.access.command(ka21cmd::kItem, QStringLiteral("D") + QString::number(id), answer);
}

void TKA21Items::DelAll()
{
    TCommandsItem* command = c_.access.named(QStringLiteral("Delete_All_Items"));
    if (!command)
        return;
    // The grid is emptied only after the device has carried out the command, so a failure keeps
    // the rows on screen.
    if (c_.access.execute(*command)) {
        table_.clear();
        c_.access.showInfo(kDeleted);
    }
}

void TKA21Items::DelInRange(qint64 fromId, qint64 toId)
{
    // A bound without a grid row ends the call before anything is sent.
    if (rowOf(fromId) < 0 || rowOf(toId) < 0)
        return; // both bounds must be rows of the grid
    TCommandsItem* command = c_.access.named(QStringLiteral("Delete_ItemsInRange"));
    if (!command || !c_.access.execute(*command, {QString(), QString::number(fromId), QString::number(toId)}))
        return;
    if (fromId > toId)
        std::swap(fromId, toId);
    // Runs from the last row down because removeAt shifts the rows after it: with row 3 removed,
    // the old row 4 becomes row 3, and it has already been examined.
    for (int row = table_.rowCount() - 1; row >= 0; --row) {
        const qint64 plu = table_.value(row, QStringLiteral("PLU")).toLongLong();
        if (plu >= fromId && plu <= toId)
            table_.removeAt(row);
    }
    TLongWork::Run done(c_.work, 100); // the gauge shows the range deleted
    done.setDone(100);
    c_.access.showInfo(kDeleted);
}

void TKA21Items::Selected_function(const std::vector<int>& rows)
{
    saveRows(rows);
}

void TKA21Items::delSelectedInGrid(const std::vector<int>& rows)
{
    // Item numbers are collected before any deletion, since grid indexes go stale: once row 1 is
    // removed, the selected row 2 sits at index 1.
    std::vector<qint64> plus;
    for (int row : rows)
        if (row >= 0 && row < table_.rowCount())
            plus.push_back(table_.value(row, QStringLiteral("PLU")).toLongLong());
    TLongWork::Run run(c_.work, int(plus.size()));
    if (!run)
        return;
    for (qint64 plu : plus) {
        // A stop or a refused deletion ends the run without the final message; items handled so
        // far are gone from both the device and the grid.
        if (run.next() || !DeleteItem(plu))
            return;
        table_.removeAt(rowOf(plu));
        run.step();
    }
    c_.access.showInfo(kDeleted);
}

bool TKA21Items::CreateCSV(const QString& path, ExportChoice choice, qint64 from, qint64 to, const std::vector<int>& selected)
{
    try {
        // Inside the try because choosing the rows can throw as well; exportCsv reports its own
        // exceptions under the same handler name.
        const std::vector<int> rows = TCrCsv::exportRows(table_, choice, selected, QStringLiteral("PLU"), from, to);
        return c_.exportCsv(table_, ka21columns::csv(ka21columns::items()), rows, path, QStringLiteral("CreateCSV"));
    } catch (const std::exception& e) {
        c_.messages.exceptionIn(QStringLiteral("CreateCSV"), QString::fromUtf8(e.what()));
        return false;
    }
}

void TKA21Items::importFromCsv(const QString& path)
{
    c_.importCsv(table_, ka21columns::csv(ka21columns::items()), path, QStringLiteral("importFromCsv"));
}
