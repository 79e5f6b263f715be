#pragma once
// The pages of the small lists: stock groups, departments, payments, currency,
// operators, keys, surcharge and discount.
#include "tools/cash_register/ka21/TKA21_Exchange.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21StockPage;
class TKA21DepartmentsPage;
class TKA21PaymentsPage;
class TKA21CurrencyPage;
class TKA21OperatorsPage;
class TKA21KeysPage;
class TKA21CorrectionsPage;
} // namespace Ui

class TKA21StockPage : public TKA21Page {
public:
    explicit TKA21StockPage(Tfm_Tallion_KA21& tool);
    ~TKA21StockPage() override;
    void read() override; // readStockGrps
    void formShow() override;

private:
    void show();
    std::unique_ptr<Ui::TKA21StockPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
    std::vector<TKA21_StockGroup> rows_;
};

class TKA21DepartmentsPage : public TKA21Page {
public:
    explicit TKA21DepartmentsPage(Tfm_Tallion_KA21& tool);
    ~TKA21DepartmentsPage() override;
    void read() override; // readDepartment
    void formShow() override;

private:
    void show();
    std::vector<TKA21_Department> values() const;
    std::unique_ptr<Ui::TKA21DepartmentsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Department> rows_;
};

class TKA21PaymentsPage : public TKA21Page {
public:
    explicit TKA21PaymentsPage(Tfm_Tallion_KA21& tool);
    ~TKA21PaymentsPage() override;
    void read() override; // readPaymentsNew or readPayments
    void formShow() override;

private:
    void show();
    std::vector<TKA21_Payment> values() const;
    std::unique_ptr<Ui::TKA21PaymentsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Payment> rows_;
};

class TKA21CurrencyPage : public TKA21Page {
public:
    explicit TKA21CurrencyPage(Tfm_Tallion_KA21& tool);
    ~TKA21CurrencyPage() override;
    void read() override; // readCurrency

private:
    TKA21_Currency values() const;
    std::unique_ptr<Ui::TKA21CurrencyPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
};

class TKA21OperatorsPage : public TKA21Page {
public:
    explicit TKA21OperatorsPage(Tfm_Tallion_KA21& tool);
    ~TKA21OperatorsPage() override;
    void read() override; // readOperator
    void formShow() override;

private:
    void show();
    void takeEdits();
    std::unique_ptr<Ui::TKA21OperatorsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Operator> rows_;
};

class TKA21KeysPage : public TKA21Page {
public:
    explicit TKA21KeysPage(Tfm_Tallion_KA21& tool);
    ~TKA21KeysPage() override;
    void read() override; // readKeys
    void formShow() override;

private:
    void show();
    std::unique_ptr<Ui::TKA21KeysPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Key> rows_;
};

class TKA21CorrectionsPage : public TKA21Page {
public:
    explicit TKA21CorrectionsPage(Tfm_Tallion_KA21& tool);
    ~TKA21CorrectionsPage() override;
    void read() override; // readCorrections

private:
    void valueBoxes();
    TKA21_Corrections values() const;
    std::unique_ptr<Ui::TKA21CorrectionsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Lists logic_;
};
