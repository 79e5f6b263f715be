/*
 * Declares the logic behind the extra payment names, which are read, checked and written in the
 * order of one fixed table.
 */
#pragma once
// The names of the eleven additional payment types (command 85; page
// jvpg_10_Other_03_ExtPayments).
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <array>

class TQuillonPayments : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    // Must equal the size of names in TQuillonPaymentsData, which is indexed with it.
    static constexpr int kCount = 11;
    // Longer names are cut to this many characters, not refused.
    static constexpr int kNameLength = 24;
    struct Payment {
        char letter; // ExtraPaymentLetter
        const char* defaultName;
    };
    static const std::array<Payment, kCount> kPayments;

    void btn_GET_ADDPAYMENTClick();
    void btn_SAVE_ADDPAYMENTClick();
    void btn_DEF_ADDPAYMENTClick();
    void clear_PaymentView();
    bool read_ExtraPayments();
    bool check_ExtraPaymentTexts();
    QString build_ExtraPaymentInput(int index);
    bool write_ExtraPayments();

private:
    // No range check: index must lie in 0 to kCount - 1.
    QString& name(int index) { return c.payments.names[std::size_t(index)]; }
};
