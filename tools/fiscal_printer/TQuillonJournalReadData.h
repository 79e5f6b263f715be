#pragma once
// What the journal reading page (jvpg_09_KLEN_03) holds: the document type
// (cbx_119R_TYPE), the tab (by date-times or by numbers) with its range
// (dtp_119R_START_D11 and _D12, dtp_119R_END_D11 and _D12) or numbers (chbx_119RZNUM,
// ed_119R_ZNUM, ed_119R_D1, ed_119R_D2), and which of its controls take input. The lines
// read are the logic's (TQuillonJournal::lines). The page copies its controls into it
// before an operation and shows it afterwards.
#include "tools/fiscal_printer/TQuillonJournalChoice.h"

struct TQuillonJournalReadData : TQuillonJournalChoice {
    int tab = 0; // pc_GET_KLEN: 0 by date-times, 1 by numbers
    bool idle = true; // the read, save and delete buttons, the type and the date-times
};
