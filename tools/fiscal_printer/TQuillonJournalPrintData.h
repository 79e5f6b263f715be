#pragma once
// What the journal print page (jvpg_09_KLEN_02) holds: the document type (cbx_119PTYPE),
// the date-time range (dtp_119PSTART_D11 and _D12, dtp_119PEND_D21 and _D22), the
// numbers (chbx_119P_ZNUM, ed_119P_ZNUM, ed_119P_D1, ed_119P_D2) and the font. The page
// copies its controls into it before an operation and shows it afterwards.
#include "tools/fiscal_printer/TQuillonJournalChoice.h"

struct TQuillonJournalPrintData : TQuillonJournalChoice {
    bool smallFont = false; // chbx_119FONT
    bool datesIdle = true; // the type, the font, the pickers and btn_119PDATES
    bool numbersIdle = true; // the Z box, the font, the numbers and btn_119PNUMS
};
