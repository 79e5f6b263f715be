#pragma once
// The emergency page (jvpg_11_PanickOperation): the state of the receipt open in
// the printer (command 76), its recovery by the emergency button, and a test fiscal
// receipt with a generated unique sale number (UNP), run through the bound
// description's named receipt commands.
#include "tools/fiscal_printer/TQuillon_DailyReports.h"
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>

class TQuillon_Receipt {
public:
    TQuillon_Receipt(TQuillon_Exchange& io, TQuillon_Decimals& decimals) : io_(io), decimals_(decimals) {}

    // What the page shows.
    QString lb_FTRAN_OPEN = QStringLiteral("Неизвестно състояние.");
    QString lb_FTRAN_ITEMS = QStringLiteral("0");
    QString lb_FTRAN_AMOUNT = QStringLiteral("0.00"), lb_FTRAN_TENDER = QStringLiteral("0.00");
    bool btn_PANIC_enabled = false;

    // ---- Transaction status -----------------------------------------------------
    bool read_TransactionStatus();
    void show_TransactionStatus();

    // ---- Recovery (btn_PANIC) ---------------------------------------------------
    void recover_OpenReceipt();
    void finish_OpenFiscalReceipt();
    bool pay_RestInCash();
    bool close_FiscalReceipt();
    bool cancel_FiscalReceipt();

    // ---- Test receipt (btn_TESTBON_2) --------------------------------------------
    void print_TestReceipt();
    // serial "-" operator (4 digits) "-" sequence (7 digits); longer numbers whole.
    static QString build_UNP(const QString& serialNumber, int operatorNumber, qlonglong sequence);
    int open_TestReceipt(const QString& unp);
    int sell_TestItem(const QString& price);
    int pay_TestReceipt(const QString& amount);
    int close_TestReceipt();
    // The UNP last built (for the page and the tests).
    QString lastUNP;

private:
    // Inputs of one named command set one by one, the command run, outputs read.
    int run_Named(const QString& command, const std::vector<std::pair<QString, QString>>& inputs,
                  const QStringList& outputs);
    // The longest UNP the bound description's receipt opening takes; 0 when unknown.
    int max_UNPLength() const;

    TQuillon_Exchange& io_;
    TQuillon_Decimals& decimals_;
};
