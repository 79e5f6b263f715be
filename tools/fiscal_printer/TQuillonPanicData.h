#pragma once
// What the emergency page (jvpg_11_PanickOperation) shows: the state of the open
// receipt and whether the emergency button may finish it. The logic writes it; the
// page shows it.
#include <QString>

struct TQuillonPanicData {
    QString open; // lb_FTRAN_OPEN
    QString items; // lb_FTRAN_ITEMS
    QString amount; // lb_FTRAN_AMOUNT
    QString tender; // lb_FTRAN_TENDER
    bool panicEnabled = false; // btn_PANIC: only while a receipt is found open
};
