#pragma once
// An in-memory table of records with typed columns, the way the tools keep their
// items, clients, header lines and the like: each column has its type, range or
// size, default on insert, display format, read-only flag and pick list, and the
// table has a row limit. A grid (QTableView) only shows it.
//
// Values are checked when they are set: a value the column refuses raises
// TRecordError before anything changes, and a record joins the table whole or not
// at all, so a refused insert never leaves half a row behind.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

class TToolDecimal;
#include <vector>

// A value or an insert the table refuses; what() is the user's text in UTF-8.
class TRecordError : public std::runtime_error {
public:
    explicit TRecordError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

enum class TFieldType { Integer, Int64, String, Currency };

struct TFieldDef {
    QString name; // the field's name in code (`PLU`, `Name`, ...)
    QString title; // the grid's column title, also the CSV header
    TFieldType type = TFieldType::String;
    qint64 min = 0, max = 0; // the range of a number column; none when min > max
    int size = 0; // the length of a text column (longer texts are cut); 0: any
    QString defaultExpr; // the value of a new record, as text; empty: none
    int decimals = 2; // the display of a currency column ("0.00", "0.000")
    bool readOnly = false;
    QStringList pickList; // the grid's choices for the column
    QString refusedChars; // characters a text may not hold (a separator of the device's rows)
    // Turns an entered text into the stored text before the checks (the client kind
    // takes the leading digit of a pick-list entry); none when empty.
    std::function<QString(const QString&)> setTextFilter;

    bool ranged() const { return min <= max; }
};

// Column makers, so that a table's columns read as one line each.
TFieldDef intField(const QString& name, const QString& title, qint64 min, qint64 max, const QString& defaultExpr = {});
TFieldDef int64Field(const QString& name, const QString& title, qint64 min, qint64 max);
TFieldDef textField(const QString& name, const QString& title, int size, const QString& refusedChars = {});
TFieldDef currencyField(const QString& name, const QString& title, int decimals, const QString& defaultExpr = {});

class TRecordTable : public QAbstractTableModel {
    Q_OBJECT
public:
    using Record = std::vector<QVariant>; // one value per column; null is empty

    TRecordTable(std::vector<TFieldDef> fields, int rowLimit, QObject* parent = nullptr);

    const std::vector<TFieldDef>& fields() const { return fields_; }
    int fieldIndex(const QString& name) const; // -1 when the table has no such column
    int rowLimit() const { return rowLimit_; }
    // "Таблицата може да съдържа най-много N реда."
    QString limitMessage() const;
    void setDefaultExpr(const QString& field, const QString& expr);

    // A record with the columns' defaults.
    Record newRecord() const;
    // Converts text into the column's value (throws TRecordError when refused).
    QVariant valueFromText(int field, const QString& text) const;
    QVariant valueFromText(int field, const QString& text, bool filtered) const;
    void setText(Record& record, const QString& field, const QString& text) const;
    // The same by the column's place (fieldIndex): a reader that fills many records
    // looks its columns up once.
    void setText(Record& record, int field, const QString& text) const;
    // A text as a device or a file holds it: the field's checks without its entry filter
    // (a client kind 5 is refused, not typed as 0).
    void setStoredText(Record& record, const QString& field, const QString& text) const;
    void setValue(Record& record, const QString& field, const QVariant& value) const;
    // An amount the user typed for a currency column (a grid cell, a page's pop-up or
    // edit): digits with "." or "," as the decimal mark, no more decimals that matter
    // than the column shows, within the column's range (else what the column holds); throws
    // TRecordError naming the column.
    TToolDecimal typedAmount(int field, const QString& text) const;
    TToolDecimal typedAmount(const QString& field, const QString& text) const;

    // Adds the record at the end; throws TRecordError with limitMessage() when the
    // table is full (nothing is added then).
    void append(const Record& record);
    void append(Record&& record);
    // While held, appended rows join the table at once (rowCount() and the logic see them)
    // but the views are told only by showHeldRows(): a shown grid relays out once per
    // batch instead of once per row. Until then the model's row count (the views' one)
    // stays at the rows they were told of, so a grid laid out meanwhile shows no row it
    // is told of again later. Ending the hold shows what is held.
    void holdRows(bool hold);
    void showHeldRows();
    bool isFull() const { return rowCount() >= rowLimit_; }
    void removeAt(int row);
    void clear();
    void replaceRecord(int row, const Record& record);

    const Record& record(int row) const { return rows_.at(static_cast<size_t>(row)); }
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int field) const { return rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(field)); }
    // The value as the device and the files write it: integers in decimal, currency
    // with its decimals and a point, texts as they are, empty for null.
    QString text(int row, const QString& field) const;
    QString text(int row, int field) const;
    // The first row whose column holds the value, -1 when none.
    int findRow(const QString& field, const QVariant& value) const;
    // The rows whose number column lies in from..to (either order), by ascending number.
    std::vector<int> rowsInRange(const QString& field, qint64 from, qint64 to) const;

    // The rows of the table, held ones included.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The model's rows, as the views know them: while rows are held, those shown so far.
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A row added in the grid: refused (refused() with limitMessage()) when the table is full.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

Q_SIGNALS:
    // A value or a row the grid tried to put into the table was refused.
    void refused(const QString& text);

private:
    int requireField(const QString& name) const;

    std::vector<TFieldDef> fields_;
    // newRecord()'s defaults, read from the columns' texts once until one changes.
    mutable Record defaults_;
    mutable bool defaultsRead_ = false;
    int rowLimit_;
    std::vector<Record> rows_;
    bool holding_ = false;
    int shown_ = 0; // rows the views were told of while holding
};

class TLongWork;

// Holds the rows of a table back while it lives and shows them whenever the long work
// shows what it has (a few times a second), and at its end.
class TRecordBatch {
public:
    TRecordBatch(TRecordTable& table, TLongWork& work);
    ~TRecordBatch();
    TRecordBatch(const TRecordBatch&) = delete;
    TRecordBatch& operator=(const TRecordBatch&) = delete;

private:
    TRecordTable& table_;
    QMetaObject::Connection showing_;
};
