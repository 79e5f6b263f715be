#pragma once
// What the journal check page (jvpg_09_KLEN_01) holds: the general information, the Z
// report number to check and what its check found. The page copies its controls into it
// before an operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonJournalInfoData {
    // lb_119I_TOT, lb_119I_USED, lb_119I_C1, lb_119I_C2, lb_119I_D1, lb_119I_D2.
    std::array<QString, 6> info;
    QString zNumber; // ed_119CRZ
    // lb_119CRZ_FDOCS, lb_119CRZ_DT, lb_119CRZ_DOCSNUM, lb_119CRZ_BUFSIZE, lb_119CRZ_SK, lb_119CRZ_SZ.
    std::array<QString, 6> check;
    bool checksumShown = false; // lb_119CRZ_SZ_0 and lb_119CRZ_SZ: the checksum found invalid
    bool infoIdle = true; // btn_119I, btn_119_CP
    bool formatEnabled = true; // btn_FORMAT_KLEN: off from the start and after each reading (the tool never formats)
    bool checkIdle = true; // btn_119_CRZ
    bool zNumberRefused = false; // the number was refused: its edit takes the focus
};
