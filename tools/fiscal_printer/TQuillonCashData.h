#pragma once
// What the cash in and out page (jvpg_10_Other_07_CashInOut) holds: the amount typed.
// The page copies its edit into it before an operation and back afterwards.
#include <QString>

struct TQuillonCashData {
    QString amount; // ed_46H; empty: the cash in hand alone
    bool refused = false; // the amount was refused: its edit takes the focus
};
