#pragma once
// What the automatic Z-report page (jvpg_12_AutoZReports) holds. The page copies its
// controls into it before an operation and shows it afterwards.
#include <array>

struct TQuillonAutoZData {
    int print = 0; // cbx_GrA_Enable_AutoZReports: 0 off, 1 on, -1 none
    bool printOn = false; // the list and its label enabled (after a reading)
    // chbx_GrA_{p,a,d,N,AA,DD}_AutoZReports, in the order of the option text.
    std::array<bool, 6> boxes{};
    bool boxesOn = false;
    bool busy = false; // a read or write runs: both buttons off
    bool refused = false; // the list was refused: it takes the focus
    bool operator==(const TQuillonAutoZData&) const = default;
};
