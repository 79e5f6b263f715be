#include "tools/fiscal_printer/TQuillonTransaction.h"

#include "shell/Tsdm.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

bool TQuillonTransaction::read_TransactionStatus()
{
    bool ok = false;
    try {
        TFTransactionStatus& t = c.sdm.myFTransactionStatus;
        c.panic.panicEnabled = false;
        t = TFTransactionStatus{};
        c.panic.open = QStringLiteral("Неизвестно състояние.");
        c.panic.items = QStringLiteral("0");
        c.panic.amount = QStringLiteral("0.00");
        c.panic.tender = QStringLiteral("0.00");
        if (!raw(command::kFTransactionStatus, QStringLiteral("T"))) {
            alert_Failure();
        } else {
            int n = 0;
            long double x = 0;
            if (!field(0).isEmpty() && toInt(field(0), n))
                t.vOpen = n;
            if (!field(1).isEmpty() && toInt(field(1), n))
                t.vItems = n;
            if (!field(2).isEmpty() && toNumber(field(2), x))
                t.vAmount = x / 100;
            if (!field(3).isEmpty() && toNumber(field(3), x))
                t.vTender = x / 100;
            show_TransactionStatus();
            ok = true;
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    repaint();
    return ok;
}

void TQuillonTransaction::show_TransactionStatus()
{
    TFTransactionStatus& t = c.sdm.myFTransactionStatus;
    QString& open = c.panic.open;
    if (t.vOpen == 0) {
        open = QStringLiteral("Няма отворен бон.");
        t.vBON_TARGET = 0;
    } else if (t.vOpen == 1) {
        c.panic.panicEnabled = true;
        if (statusBit(2, 3)) {
            open = QStringLiteral("Отворен е фискален бон.");
            t.vBON_TARGET = 2;
        }
        if (statusBit(2, 5)) {
            open = QStringLiteral("Отворен е нефискален бон.");
            t.vBON_TARGET = 1;
        }
    }
    c.panic.items = QString::number(t.vItems);
    int decimals = 0;
    if (!toInt(state().cDecimals, decimals)) {
        state().cDecimals = QStringLiteral("2");
        decimals = 2;
    }
    c.panic.amount = fixed(t.vAmount, decimals);
    c.panic.tender = fixed(t.vTender, decimals);
}
