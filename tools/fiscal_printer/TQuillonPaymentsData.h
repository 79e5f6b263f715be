#pragma once
// What the additional payments page (jvpg_10_Other_03_ExtPayments) holds: the eleven
// names. The page copies its edits into it before an operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonPaymentsData {
    std::array<QString, 11> names; // ed_ADDPAYMENT_1 .. ed_ADDPAYMENT_11
    int refused = -1; // the name refused by the last check (its edit takes the focus); -1 none
};
