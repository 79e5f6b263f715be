/*
 * Keeps records as rows of QVariants, one per field definition, and offers them to Qt views as an
 * editable table model. Texts from defaults and calling code go through valueFromText, which
 * throws TRecordError for a value the field refuses; grid edits enter by setData, which checks
 * typed strings and amounts by rules of their own and reports a refusal by signal. While a
 * TRecordBatch holds the table, appended rows are stored at once but announced to the views later,
 * as one block. Removing, replacing or inserting rows calls showHeldRows first, so that a row
 * number means the same to the views and the table.
 */
#include "tools/cash_register/TRecordTable.h"

#include "tools/common/TLongWork.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"

#include "support/IntegerText.h"
#include "support/NumberRefusal.h"
#include "tools/cash_register/CrRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

QString rangeText(const TFieldDef& f)
{
    return QStringLiteral("%1..%2").arg(f.min).arg(f.max);
}

// A currency column holds four decimals in 64 bits, as the Currency type does.
constexpr double kCurrencyLimit = 922337203685477.5807;
constexpr const char16_t* kCurrencyRange = u"-922337203685477.5807..922337203685477.5807";
// The same bounds for a typed amount, whose 15 digits reach no further than the whole units.
constexpr const char16_t* kTypedCurrencyMin = u"-922337203685477";
constexpr const char16_t* kTypedCurrencyMax = u"922337203685477";

// A plain decimal amount ("-12.50", "5.", ".5": ASCII digits, one point, a sign) read
// straight from its digits, correctly rounded as QString::toDouble reads it; false for
// any other text (exponents, "inf", overlong digit runs), which goes the long way.
bool plainDecimal(QStringView t, double& value)
{
    // Bounds the stack buffer below; a longer text is left to the caller's slower reading.
    constexpr qsizetype kLongest = 64;
    if (t.isEmpty() || t.size() > kLongest)
        return false;
    char digits[kLongest];
    int length = 0;
    qsizetype i = 0;
    const bool negative = t[0] == u'-';
    // The sign is skipped here and put back at the end, as from_chars takes no plus. "-12.50" is
    // read as 12.5 and then negated; a second sign fails in the loop.
    if (t[0] == u'+' || negative)
        ++i;
    bool point = false, digit = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'.' || std::exchange(point, true))
            return false;
        digits[length++] = char(c);
    }
    double magnitude = 0;
    const std::from_chars_result read = std::from_chars(digits, digits + length, magnitude);
    // A lone sign or point has no digit and is refused, and the end pointer must show that the
    // whole text was read.
    if (!digit || read.ec != std::errc() || read.ptr != digits + length)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

// 1.23456 becomes 12345.6, rounds to 12346 and is kept as 1.2346; halves go away from zero.
double currencyValue(double v)
{
    return std::round(v * 10000.0) / 10000.0; // four decimals kept
}

// A text taken from a file or set by the tool: a separator of the device's rows or a
// control character would break the row; the code page is judged where it is written.
QString separatorRefusal(const QString& value, const QString& title, const QString& separators)
{
    // The first offending character decides the message; an empty result means that the text is
    // accepted.
    for (QChar c : value) {
        if (separators.contains(c))
            return QStringLiteral("Полето \"%1\" не може да съдържа знака \"%2\"").arg(title, c);
        if (c.unicode() < 0x20)
            return QStringLiteral("Полето \"%1\" не може да съдържа управляващ знак").arg(title);
    }
    return {};
}

} // namespace

TFieldDef intField(const QString& name, const QString& title, qint64 min, qint64 max, const QString& defaultExpr)
{
    TFieldDef f;
    f.name = name;
    f.title = title;
    f.type = TFieldType::Integer;
    f.min = min;
    f.max = max;
    f.defaultExpr = defaultExpr;
    return f;
}

TFieldDef int64Field(const QString& name, const QString& title, qint64 min, qint64 max)
{
    TFieldDef f = intField(name, title, min, max);
    f.type = TFieldType::Int64;
    return f;
}

TFieldDef textField(const QString& name, const QString& title, int size, const QString& refusedChars)
{
    TFieldDef f;
    f.name = name;
    f.title = title;
    f.size = size;
    f.refusedChars = refusedChars;
    return f;
}

TFieldDef currencyField(const QString& name, const QString& title, int decimals, const QString& defaultExpr)
{
    TFieldDef f;
    f.name = name;
    f.title = title;
    f.type = TFieldType::Currency;
    f.min = 1; // no range of its own: what the currency holds
    f.max = 0;
    f.decimals = decimals;
    f.defaultExpr = defaultExpr;
    return f;
}

TRecordTable::TRecordTable(std::vector<TFieldDef> fields, int rowLimit, QObject* parent)
    : QAbstractTableModel(parent), fields_(std::move(fields)), rowLimit_(rowLimit)
{
}

int TRecordTable::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// For callers that index with the result: an unknown name throws here, so that -1 never becomes a
// huge unsigned index.
int TRecordTable::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw TRecordError(QStringLiteral("Няма поле \"%1\"").arg(name));
    return i;
}

QString TRecordTable::limitMessage() const
{
    return QStringLiteral("Таблицата може да съдържа най-много %1 реда.").arg(rowLimit_);
}

// Clearing defaultsRead_ makes the next newRecord() read all defaults again; rows already in the
// table keep their values.
void TRecordTable::setDefaultExpr(const QString& field, const QString& expr)
{
    fields_[static_cast<size_t>(requireField(field))].defaultExpr = expr;
    defaultsRead_ = false;
}

// Reads the default texts once and afterwards returns copies of the kept record. A field without a
// default stays a null QVariant, which text() shows as blank.
TRecordTable::Record TRecordTable::newRecord() const
{
    if (!defaultsRead_) {
        // A default the column refuses raises here, each time, and nothing is kept.
        Record r(fields_.size());
        // Filled in a local record, so that an exception halfway leaves no partly read defaults
        // behind.
        for (size_t i = 0; i < fields_.size(); ++i)
            if (!fields_[i].defaultExpr.isEmpty())
                r[i] = valueFromText(static_cast<int>(i), fields_[i].defaultExpr);
        defaults_ = std::move(r);
        defaultsRead_ = true;
    }
    return defaults_;
}

QVariant TRecordTable::valueFromText(int field, const QString& entered) const
{
    return valueFromText(field, entered, true);
}

// Turns a text into the value its column stores: a string, a double for currency, a qint64 for
// both integer types, or null for a blank in a numeric column. `filtered` says whether the field's
// own setTextFilter runs first.
QVariant TRecordTable::valueFromText(int field, const QString& entered, bool filtered) const
{
    const TFieldDef& f = fields_.at(static_cast<size_t>(field));
    const QString text = filtered && f.setTextFilter ? f.setTextFilter(entered) : entered;
    if (f.type == TFieldType::String) {
        // The whole text is checked before it is cut to size, so a refused character beyond the
        // cut still refuses it. Excess length itself is no error: the text is shortened.
        if (const QString refusal = separatorRefusal(text, f.title, f.refusedChars); !refusal.isEmpty())
            throw TRecordError(refusal);
        return f.size > 0 ? text.left(f.size) : text;
    }
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    if (f.type == TFieldType::Currency) {
        double v = 0;
        ok = plainDecimal(t, v);
        if (!ok)
            v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw TRecordError(numtext::notANumber(f.title, t));
        // Checked before the rounding, whose v * 10000 would overflow to infinity.
        if (std::fabs(v) > kCurrencyLimit)
            throw TRecordError(QStringLiteral("Стойността %1 е извън обхвата на полето \"%2\" (%3)")
                                   .arg(t, f.title, QString::fromUtf16(kCurrencyRange)));
        return currencyValue(v);
    }
    const std::optional<qint64> read = numtext::toInt64(t);
    if (!read)
        throw TRecordError(numtext::notAnInteger(f.title, t));
    const qint64 v = *read;
    // The field's own range comes first because its message can name the bounds; the 32-bit check
    // after it still holds for an Integer field without a range.
    if (f.ranged() && (v < f.min || v > f.max))
        throw TRecordError(QStringLiteral("Стойността %1 е извън обхвата на полето \"%2\" (%3)").arg(t, f.title, rangeText(f)));
    if (f.type == TFieldType::Integer && (v < INT32_MIN || v > INT32_MAX))
        throw TRecordError(QStringLiteral("Стойността %1 е извън обхвата на полето \"%2\"").arg(t, f.title));
    return v;
}

void TRecordTable::setText(Record& record, const QString& field, const QString& text) const
{
    setText(record, requireField(field), text);
}

void TRecordTable::setText(Record& record, int field, const QString& text) const
{
    record.at(static_cast<size_t>(field)) = valueFromText(field, text);
}

// Skips the field's setTextFilter, while the checks for type, range and refused characters still
// apply.
void TRecordTable::setStoredText(Record& record, const QString& field, const QString& text) const
{
    const int i = requireField(field);
    record[static_cast<size_t>(i)] = valueFromText(i, text, false);
}

// Sends the value through its text form, so that it meets the same checks as a typed or imported
// one. Null is stored directly and clears the field.
void TRecordTable::setValue(Record& record, const QString& field, const QVariant& value) const
{
    const int i = requireField(field);
    const TFieldDef& f = fields_[static_cast<size_t>(i)];
    if (value.isNull()) {
        record[static_cast<size_t>(i)] = QVariant();
        return;
    }
    if (f.type == TFieldType::Currency) {
        // Written with the four decimals the column keeps: 2.5 goes in as "2.5000".
        record[static_cast<size_t>(i)] = valueFromText(i, QString::number(value.toDouble(), 'f', 4));
        return;
    }
    record[static_cast<size_t>(i)] = valueFromText(i, value.toString());
}

// Reads an amount by the stricter rules for typed input, within the field's range or, without one,
// the whole units a currency can hold. Fields of other types allow no decimals.
TToolDecimal TRecordTable::typedAmount(int field, const QString& text) const
{
    const TFieldDef& f = fields_.at(static_cast<size_t>(field));
    const int decimals = f.type == TFieldType::Currency ? f.decimals : 0;
    const QString min = f.ranged() ? QString::number(f.min) : QString::fromUtf16(kTypedCurrencyMin);
    const QString max = f.ranged() ? QString::number(f.max) : QString::fromUtf16(kTypedCurrencyMax);
    try {
        return TToolDecimal::readAmount(f.title, text, decimals, min, max);
    } catch (const TToolError& e) {
        // Rethrown as the table's own error type, the one setData catches and turns into the
        // refused signal.
        throw TRecordError(e.text());
    }
}

TToolDecimal TRecordTable::typedAmount(const QString& field, const QString& text) const
{
    return typedAmount(requireField(field), text);
}

void TRecordTable::append(const Record& record)
{
    append(Record(record));
}

// Takes the record's values as they are, without checking them again; callers fill it through
// setText or setValue for that. A full table throws before anything is moved out of the record.
void TRecordTable::append(Record&& record)
{
    if (isFull())
        throw TRecordError(limitMessage());
    Record r = std::move(record);
    // Every row has exactly one value per field, which the column indexing elsewhere relies on; a
    // short record is filled up with nulls.
    r.resize(fields_.size());
    // No model signal while rows are held: showHeldRows announces them later.
    if (holding_) {
        rows_.push_back(std::move(r));
        return;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.push_back(std::move(r));
    endInsertRows();
}

void TRecordTable::holdRows(bool hold)
{
    if (hold == holding_)
        return;
    // Must run before holding_ is cleared, as showHeldRows does nothing once the table is no
    // longer holding.
    if (!hold)
        showHeldRows();
    holding_ = hold;
    shown_ = rowCount();
}

void TRecordTable::showHeldRows()
{
    if (!holding_ || shown_ >= rowCount())
        return;
    // The held rows are in the table already; the views learn of them as one insert.
    beginInsertRows({}, shown_, rowCount() - 1);
    // Changed between begin and end, so that the views find the new count when the insert ends.
    // With 40 rows shown and 100 stored, rows 40 to 99 are announced.
    shown_ = rowCount();
    endInsertRows();
}

// Holds the table's rows for the lifetime of this object; each time the work emits showing, the
// rows gathered so far appear in the views.
TRecordBatch::TRecordBatch(TRecordTable& table, TLongWork& work) : table_(table)
{
    table_.holdRows(true);
    showing_ = QObject::connect(&work, &TLongWork::showing, &table, [&table] { table.showHeldRows(); });
}

TRecordBatch::~TRecordBatch()
{
    // Disconnected before the hold ends, since the connection belongs to this batch and would
    // otherwise outlive it.
    QObject::disconnect(showing_);
    table_.holdRows(false);
}

void TRecordTable::removeAt(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    showHeldRows(); // the views know every row before one goes
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    // Keeps the count right for a table that is still holding; otherwise rowCount(parent) does not
    // use shown_.
    shown_ = rowCount();
    endRemoveRows();
}

// A reset makes the views drop all they know, so held rows need no announcement first. A hold in
// progress goes on from zero rows.
void TRecordTable::clear()
{
    beginResetModel();
    rows_.clear();
    shown_ = 0;
    endResetModel();
}

void TRecordTable::replaceRecord(int row, const Record& record)
{
    // dataChanged may only name rows the views already know, so held ones are announced first. The
    // record's values are stored unchecked, and a row out of range throws from at().
    showHeldRows();
    rows_.at(static_cast<size_t>(row)) = record;
    rows_[static_cast<size_t>(row)].resize(fields_.size());
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QVariant TRecordTable::value(int row, const QString& field) const
{
    return value(row, requireField(field));
}

QString TRecordTable::text(int row, const QString& field) const
{
    return text(row, requireField(field));
}

// Null gives an empty text. Currency is written with the field's decimals, so 2.5 with two
// decimals is "2.50", while the stored value may hold up to four.
QString TRecordTable::text(int row, int field) const
{
    const QVariant& v = rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(field));
    if (v.isNull())
        return {};
    const TFieldDef& f = fields_[static_cast<size_t>(field)];
    if (f.type == TFieldType::Currency)
        return QString::number(v.toDouble(), 'f', f.decimals);
    return v.toString();
}

// Searches from the top and returns the first match, or -1. Held rows are searched too.
int TRecordTable::findRow(const QString& field, const QVariant& value) const
{
    const size_t i = static_cast<size_t>(requireField(field));
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r][i] == value)
            return static_cast<int>(r);
    return -1;
}

// Returns row indexes ordered by the field's value, not by position; bounds given the wrong way
// round are swapped. Rows holding 7, 5, null and 3, asked for 5..3, give indexes 3 and 1.
std::vector<int> TRecordTable::rowsInRange(const QString& field, qint64 from, qint64 to) const
{
    if (from > to)
        std::swap(from, to);
    const size_t i = static_cast<size_t>(requireField(field));
    std::vector<std::pair<qint64, int>> found;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const QVariant& v = rows_[r][i];
        if (!v.isNull() && v.toLongLong() >= from && v.toLongLong() <= to)
            found.emplace_back(v.toLongLong(), static_cast<int>(r));
    }
    // Stable, so that rows with equal values stay in table order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> rows;
    rows.reserve(found.size());
    for (const auto& f : found)
        rows.push_back(f.second);
    return rows;
}

// The count the views see: during a hold only the announced rows, though rowCount() already counts
// all. A valid parent has no children, as the table is flat.
int TRecordTable::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return holding_ ? shown_ : rowCount();
}

int TRecordTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant TRecordTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Editors receive the same formatted text as the display, so editing starts from what the cell
    // shows.
    return text(index.row(), index.column());
}

// Stores a grid edit, or leaves the old value and emits refused. The error is caught here because
// the caller is a Qt view, which expects false and not an exception.
bool TRecordTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || fields_[static_cast<size_t>(index.column())].readOnly)
        return false;
    try {
        const TFieldDef& f = fields_[static_cast<size_t>(index.column())];
        // a text typed in the grid is checked as every field of a write is, also in a
        // column without separators: the device's code page 1251 must carry it
        if (f.type == TFieldType::String)
            if (const QString refusal = refusedFieldText(value.toString(), f.title, f.refusedChars); !refusal.isEmpty())
                throw TRecordError(refusal);
        // an amount typed in the grid is read as every typed amount is ("4,50", no exponents)
        const QString typed = value.toString();
        QVariant stored;
        // A blank amount takes the other branch, where valueFromText turns it into null and so
        // clears the cell.
        if (f.type == TFieldType::Currency && !typed.trimmed().isEmpty())
            stored = currencyValue(typedAmount(index.column(), typed).toDouble());
        else
            stored = valueFromText(index.column(), typed);
        // Reached only when every check has passed, so a refused edit never touches the row.
        rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())] = stored;
    } catch (const TRecordError& e) {
        Q_EMIT refused(e.text());
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant TRecordTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1, while model rows count from 0.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < columnCount() ? fields_[static_cast<size_t>(section)].title : QVariant();
}

Qt::ItemFlags TRecordTable::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !fields_[static_cast<size_t>(index.column())].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TRecordTable::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount())
        return false;
    // Counts held rows as well and refuses the whole insert when it would pass the limit; no
    // smaller part is added.
    if (rowCount() + count > rowLimit_) {
        Q_EMIT refused(limitMessage());
        return false;
    }
    showHeldRows(); // the views know every row before one joins them
    beginInsertRows({}, row, row + count - 1);
    // Each new record goes in at the same position; as all are equal default records, their order
    // does not matter.
    for (int i = 0; i < count; ++i)
        rows_.insert(rows_.begin() + row, newRecord());
    shown_ = rowCount();
    endInsertRows();
    return true;
}

bool TRecordTable::removeRows(int row, int count, const QModelIndex& parent)
{
    // A range reaching past the last row is refused whole, not cut down to the rows that exist.
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    showHeldRows();
    beginRemoveRows({}, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    shown_ = rowCount();
    endRemoveRows();
    return true;
}
