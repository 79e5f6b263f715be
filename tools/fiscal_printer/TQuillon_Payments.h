#pragma once
// The names of the eleven additional payment types (command 85; page
// jvpg_10_Other_03_ExtPayments).
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>
#include <array>

class TQuillon_Payments {
public:
    static constexpr int kCount = 11;
    static constexpr int kNameLength = 24;
    struct Payment {
        char letter; // ExtraPaymentLetter
        const char* defaultName;
    };
    static const std::array<Payment, kCount> kPayments;

    explicit TQuillon_Payments(TQuillon_Exchange& io) : io_(io) {}

    std::array<QString, kCount> ed_ADDPAYMENT; // ed_ADDPAYMENT_1 .. _11
    QString focus;

    void clear_PaymentView() { ed_ADDPAYMENT.fill(QString()); }
    bool read_ExtraPayments();
    bool check_ExtraPaymentTexts();
    QString build_ExtraPaymentInput(int index) const;
    bool write_ExtraPayments();
    bool save_ExtraPayments(); // the button: check, confirmation, write
    bool default_ExtraPayments(); // the button: confirmation, the default names

private:
    TQuillon_Exchange& io_;
};
