#pragma once
// What the invoice numbers page (jvpg_10_Other_02_Invoices) holds: the range and the
// current number. The page copies its edits into it before an operation and back afterwards.
#include <QString>

struct TQuillonInvoicesData {
    enum Field { None, Start, End };

    QString start, end, current; // ed_FAKTURI_START, ed_FAKTURI_END, ed_FAKTURI_CURRENT
    Field refused = None; // the field refused by the last check: its edit takes the focus
};
