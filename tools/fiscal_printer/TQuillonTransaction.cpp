#include "tools/fiscal_printer/TQuillonTransaction.h"

#include "shell/Tsdm.h"

bool TQuillonTransaction::read_TransactionStatus()
{
    bool ok = false;
    try {
        TFTransactionStatus& t = c.sdm.myFTransactionStatus;
        v().setEnabled(QStringLiteral("btn_PANIC"), false);
        t = TFTransactionStatus{};
        v().setText(QStringLiteral("lb_FTRAN_OPEN"), QStringLiteral("Неизвестно състояние."));
        v().setText(QStringLiteral("lb_FTRAN_ITEMS"), QStringLiteral("0"));
        v().setText(QStringLiteral("lb_FTRAN_AMOUNT"), QStringLiteral("0.00"));
        v().setText(QStringLiteral("lb_FTRAN_TENDER"), QStringLiteral("0.00"));
        if (!raw(76, QStringLiteral("T"))) {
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
    const QString open = QStringLiteral("lb_FTRAN_OPEN");
    if (t.vOpen == 0) {
        v().setText(open, QStringLiteral("Няма отворен бон."));
        t.vBON_TARGET = 0;
    } else if (t.vOpen == 1) {
        v().setEnabled(QStringLiteral("btn_PANIC"), true);
        if (statusBit(2, 3)) {
            v().setText(open, QStringLiteral("Отворен е фискален бон."));
            t.vBON_TARGET = 2;
        }
        if (statusBit(2, 5)) {
            v().setText(open, QStringLiteral("Отворен е нефискален бон."));
            t.vBON_TARGET = 1;
        }
    }
    v().setText(QStringLiteral("lb_FTRAN_ITEMS"), QString::number(t.vItems));
    int decimals = 0;
    if (!toInt(state().cDecimals, decimals)) {
        state().cDecimals = QStringLiteral("2");
        decimals = 2;
    }
    v().setText(QStringLiteral("lb_FTRAN_AMOUNT"), fixed(t.vAmount, decimals));
    v().setText(QStringLiteral("lb_FTRAN_TENDER"), fixed(t.vTender, decimals));
}
