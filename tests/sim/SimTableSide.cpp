/*
 * Plays a device's row store in memory: answer parses a request and reads, searches or writes
 * tables_, while the other methods let a test prepare and inspect the same rows directly. Answers
 * in forced_ take precedence over the stored rows, but only in answer. One mutex guards both maps,
 * and each public method holds it while it touches them.
 */
#include "tests/sim/SimTableSide.h"

#include <iterator>

namespace sim {

namespace {

// False for empty or non-numeric text; value is then 0.
bool number(const QByteArray& text, std::int64_t& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

QByteArray rowAnswer(int table, std::int64_t row, const QByteArray& fields)
{
    return QByteArray::number(table) + ';' + QByteArray::number(row) + ';' + fields;
}

} // namespace

QByteArray SimTableSide::answer(const QByteArray& data)
{
    if (data.isEmpty())
        return "E1";
    const std::uint8_t form = static_cast<std::uint8_t>(data[0]);
    const QByteArray text = data.mid(1);
    // For "7;12;" first is 1 and second is 4, giving table "7" and row "12". Without the second
    // ";" the request is E2, whatever its form.
    const qsizetype first = text.indexOf(';');
    const qsizetype second = first < 0 ? -1 : text.indexOf(';', first + 1);
    std::int64_t table = 0;
    std::int64_t row = 0;
    if (second < 0 || !number(text.left(first), table) || !number(text.mid(first + 1, second - first - 1), row))
        return "E2";
    std::lock_guard lock(mutex_);
    // Looked up before the form is acted on, so a forced write stores nothing and even an unknown
    // form can be given an answer.
    if (auto f = forced_.find(Key{form, int(table), row}); f != forced_.end())
        return f->second;
    auto& rows = tables_[int(table)];
    switch (form) {
    case kRead: {
        auto r = rows.find(row);
        return r == rows.end() ? QByteArray("E6") : rowAnswer(int(table), row, r->second);
    }
    case kFindNext: {
        // With rows 3 and 8, asking for 4 or 8 finds 8, and 9 gives "D"; a scan therefore goes on
        // from the found row plus one.
        auto r = rows.lower_bound(row);
        return r == rows.end() ? QByteArray("D") : rowAnswer(int(table), r->first, r->second);
    }
    case kWrite:
        // Replaces the whole row with the unparsed rest of the text. An empty rest still creates
        // the row, which then reads back without fields.
        rows[row] = text.mid(second + 1);
        return rowAnswer(int(table), row, {});
    default:
        return "E1";
    }
}

void SimTableSide::setRow(int table, std::int64_t row, const QByteArray& fields)
{
    std::lock_guard lock(mutex_);
    tables_[table][row] = fields;
}

std::optional<QByteArray> SimTableSide::row(int table, std::int64_t row) const
{
    std::lock_guard lock(mutex_);
    auto t = tables_.find(table);
    if (t == tables_.end())
        return std::nullopt;
    auto r = t->second.find(row);
    if (r == t->second.end())
        return std::nullopt;
    return r->second;
}

std::map<std::int64_t, QByteArray> SimTableSide::rows(int table) const
{
    std::lock_guard lock(mutex_);
    auto t = tables_.find(table);
    return t == tables_.end() ? std::map<std::int64_t, QByteArray>{} : t->second;
}

std::optional<std::int64_t> SimTableSide::firstAtOrAfter(int table, std::int64_t row) const
{
    std::lock_guard lock(mutex_);
    auto t = tables_.find(table);
    if (t == tables_.end())
        return std::nullopt;
    auto r = t->second.lower_bound(row);
    return r == t->second.end() ? std::nullopt : std::optional<std::int64_t>(r->first);
}

std::optional<std::int64_t> SimTableSide::lastAtOrBefore(int table, std::int64_t row) const
{
    std::lock_guard lock(mutex_);
    auto t = tables_.find(table);
    if (t == tables_.end())
        return std::nullopt;
    // upper_bound gives the first row past the wanted one, so the row before it is the answer.
    // With rows 3 and 8, 7 leads to 3; 2 leads to begin(), meaning none.
    auto r = t->second.upper_bound(row);
    return r == t->second.begin() ? std::nullopt : std::optional<std::int64_t>(std::prev(r)->first);
}

void SimTableSide::removeRows(int table, std::int64_t from, std::int64_t to)
{
    std::lock_guard lock(mutex_);
    auto& rows = tables_[table];
    // Both ends are included: 2 to 4 removes 2, 3 and 4. from must not be greater than to, or the
    // iterators do not form a range.
    rows.erase(rows.lower_bound(from), rows.upper_bound(to));
}

void SimTableSide::removeRow(int table, std::int64_t row)
{
    std::lock_guard lock(mutex_);
    tables_[table].erase(row);
}

void SimTableSide::clearTable(int table)
{
    std::lock_guard lock(mutex_);
    // Forced answers for this table stay in place; clear drops them too.
    tables_.erase(table);
}

void SimTableSide::clear()
{
    std::lock_guard lock(mutex_);
    tables_.clear();
    forced_.clear();
}

void SimTableSide::forceAnswer(std::uint8_t form, int table, std::int64_t row, const QByteArray& answer)
{
    std::lock_guard lock(mutex_);
    // Stays in force for every matching request until clearForced or clear.
    forced_[Key{form, table, row}] = answer;
}

void SimTableSide::clearForced()
{
    std::lock_guard lock(mutex_);
    forced_.clear();
}

} // namespace sim
