#pragma once
// The per-row runs over the rows selected in a grid (`TByIDFunction` applied to each):
// the rows' ids taken first, then `op` for each id in selection order under one long
// work, removing the row after a successful op when asked. Stops at a stop request or
// at the first false; true when every row was done.
#include "tools/common/TLongWork.h"
#include "tools/cash_register/TRecordTable.h"

#include <functional>
#include <vector>

enum class TSelectedRows { keep, remove };

// Every row of the table, in its order (a write of the whole grid).
inline std::vector<int> allRows(const TRecordTable& table)
{
    std::vector<int> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(row);
    return rows;
}

inline bool forEachSelected(TRecordTable& table, const QString& idField, const std::vector<int>& rows,
                            TLongWork& work, const std::function<bool(int id)>& op, TSelectedRows afterwards)
{
    std::vector<int> ids;
    for (const int row : rows)
        ids.push_back(table.value(row, idField).toInt());
    TLongWork::Run run(work, int(ids.size()));
    if (!run)
        return false;
    for (const int id : ids) {
        if (run.next() || !op(id))
            return false;
        if (afterwards == TSelectedRows::remove)
            table.removeAt(table.findRow(idField, qint64(id)));
        run.step();
    }
    return true;
}
