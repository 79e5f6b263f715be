#pragma once
#include <QByteArray>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace sim {

// The programming tables of a comma-framed cash register behind command 255: rows
// of ";"-separated fields addressed by table and row number, in the device's code
// page (Windows-1251), stateful so that a written row reads back. The three forms:
//   0x84 T;R;[...]      read:      "T;R;f1;f2;...;"  or "E6" for a row not programmed
//   0x89 T;R;           find next: the first programmed row at or after R in the
//                                  read form, or "D" when none follows
//   0x86 T;R;f1;f2;...; write:     stores f1;f2;...; and answers "T;R;"
// Anything else (an unknown mark, a table or row that is no number) is "E1" / "E2".
// A test may force the answer of one form for one row (an "E" and digit, an empty
// answer) with forceAnswer.
class SimTableSide {
public:
    static constexpr std::uint8_t kRead = 0x84;
    static constexpr std::uint8_t kFindNext = 0x89;
    static constexpr std::uint8_t kWrite = 0x86;

    // The answer DATA of a command-255 request.
    QByteArray answer(const QByteArray& data);

    // Rows as stored: their fields each followed by ";".
    void setRow(int table, std::int64_t row, const QByteArray& fields);
    std::optional<QByteArray> row(int table, std::int64_t row) const;
    std::map<std::int64_t, QByteArray> rows(int table) const;
    // The first programmed row at or after `row` / the last at or before it.
    std::optional<std::int64_t> firstAtOrAfter(int table, std::int64_t row) const;
    std::optional<std::int64_t> lastAtOrBefore(int table, std::int64_t row) const;
    void removeRow(int table, std::int64_t row);
    void removeRows(int table, std::int64_t from, std::int64_t to);
    void clearTable(int table);
    void clear();

    // The answer to that form for that row, in place of the stored data.
    void forceAnswer(std::uint8_t form, int table, std::int64_t row, const QByteArray& answer);
    void clearForced();

private:
    struct Key {
        std::uint8_t form;
        int table;
        std::int64_t row;
        bool operator<(const Key& o) const
        {
            return std::tie(form, table, row) < std::tie(o.form, o.table, o.row);
        }
    };

    mutable std::mutex mutex_;
    std::map<int, std::map<std::int64_t, QByteArray>> tables_;
    std::map<Key, QByteArray> forced_;
};

} // namespace sim
