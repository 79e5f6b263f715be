#pragma once
// The emergency page (jvpg_11_PanickOperation): the emergency button finishes the
// receipt left open in the printer (its state read by TQuillonTransaction, command
// 76), and a test fiscal receipt with a generated unique sale number (UNP) runs
// through the bound description's named receipt commands.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <utility>
#include <vector>

class TQuillonReceipt : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    void btn_PANICClick(); // recover_OpenReceipt
    void finish_OpenFiscalReceipt();
    bool pay_RestInCash();
    bool close_FiscalReceipt();
    bool cancel_FiscalReceipt();

    void btn_TESTBON_2Click();
    // serial "-" operator (4 digits) "-" sequence (7 digits); longer numbers are used whole.
    static QString build_UNP(const QString& serialNumber, int operatorNumber, qlonglong sequence);
    int open_TestReceipt(const QString& unp);
    int sell_TestItem(const QString& price);
    int pay_TestReceipt(const QString& amount);
    int close_TestReceipt();
    // The UNP of the last test receipt.
    QString lastUNP;

private:
    // The test receipt's steps: the question, the next number (refused when too long), the receipt.
    bool ask_TestReceipt();
    bool prepare_TestUNP();
    void print_TestReceipt();
    int run_Named(const QString& command, const std::vector<std::pair<QString, QString>>& inputs,
                  const QStringList& outputs);
    int max_UNPLength();
    bool send_Alone(uint16_t command, const QString& failure);
};
