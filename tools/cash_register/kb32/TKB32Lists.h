#pragma once
// The grid pages of numbered device records of the X-series tool below their forms:
// operators (names, passwords, counters of command 112), payments, departments,
// programmable keys and stock groups.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct TKB32OperatorRow {
    int ID = 0;
    QString Name, NewPass;
    std::optional<QString> OldPass; // the password the device holds; none while not read
    // cnt_FReceipts, sum_Sales, cnt_Discounts, sum_Discounts, cnt_Surcharges, sum_Surcharges, cnt_Voids, sum_Voids
    std::array<QString, 8> counters;
};
struct TKB32PaymentRow {
    int ID = 0;
    QString Text;
    std::optional<bool> Forbidden; // none while not read
    std::optional<int> NAPfields; // none while not read
};
struct TKB32DepartmentRow {
    int ID = 0;
    QString Text;
    QString Price; // the currency field as text; empty while not read
    QString VAT; // the tax group 1..8 as text, as typed; empty while not read
};
struct TKB32KeyRow {
    int key = 0; // "Клавиш"
    QString plu; // "Код на артикул"
};
struct TKB32StockRow {
    int ID = 0;
    QString Name;
};

class TKB32Lists : public TKB32Page {
public:
    static constexpr int kOperators = 30, kPayments = 6, kDepartments = 99, kStockGroups = 99;
    using TKB32Page::TKB32Page;

    bool readOperator(std::vector<TKB32OperatorRow>& rows);
    // What is wrong with the counters of command 112 (empty when nothing).
    static QString countersProblem(const TToolReply& stats);
    // Copies NewPass into OldPass of each row written. A row whose password was not read
    // refuses the write before anything is sent (the device wants the old one).
    bool bbtnSaveOperClick(std::vector<TKB32OperatorRow>& rows);
    bool readPayments(std::vector<TKB32PaymentRow>& rows);
    // A written row (payments 1..5) whose flag or revenue-agency type was not read
    // refuses the write before anything is sent, named with its payment.
    bool bbtnSavePaymentClick(const std::vector<TKB32PaymentRow>& rows);
    // fdmtPaymentsNAPfieldsSetText: the leading digits of the text, 0 without any.
    static int napFieldsOf(const QString& text);
    static const QStringList& napPickList();
    bool readDepartment(std::vector<TKB32DepartmentRow>& rows);
    // Every row's price and tax group is read before anything is written: the first
    // that is none ends the write unsent, named with its department.
    bool bbtnSetDeptClick(const std::vector<TKB32DepartmentRow>& rows);
    bool readKeys(int maxProgrammableKeys, std::vector<TKB32KeyRow>& rows);
    bool bbtnSaveDkeysClick(const std::vector<TKB32KeyRow>& rows);
    bool readStockGrps(std::vector<TKB32StockRow>& rows);
    bool btnSaveStockClick(const std::vector<TKB32StockRow>& rows);
};
