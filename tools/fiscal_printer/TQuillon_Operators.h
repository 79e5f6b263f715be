#pragma once
// One operator of the printer (1 to 16): name, password and the day's counters
// read with command 112; name (102) and password (101) written. Page
// jvpg_10_Other_04_Operators. Passwords go to the device only: the traffic shows
// them as '*'.
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>
#include <array>

class TQuillon_Operators {
public:
    static constexpr int kMaxOperator = 16;

    explicit TQuillon_Operators(TQuillon_Exchange& io) : io_(io) {}

    QString cbx_OP_CODE = QStringLiteral("1");
    QString ed_OP_NAME_1, ed_OP_PASS_1, ed_OP_NEWPASS_1;
    bool chbx_ShowPasswords = false;
    // lb_OP_BONS_1, lb_OP_SALES_NUMB_1, lb_OP_SALES_SUM_1, lb_OP_OTST_NUMB_1, lb_OP_OTST_SALES_1,
    // lb_OP_NADB_NUMB_1, lb_OP_NADB_SALES_1, lb_OP_KOREK_NUMB_1, lb_OP_KOREK_SALES_1
    std::array<QString, 9> counters;
    static const std::array<const char*, 9> kCounterLabels;
    QString focus;

    // The mask character of both password fields: none when shown, '*' otherwise.
    QChar passwordChar() const { return chbx_ShowPasswords ? QChar() : QChar(u'*'); }

    bool read_Operator();
    bool check_OperatorCode();
    void clear_OperatorView();
    bool check_OperatorInput();
    bool write_Operator();
    // The button: check, confirmation, write.
    bool save_Operator();

private:
    bool refuse(const QString& text, const char* control);

    TQuillon_Exchange& io_;
};
