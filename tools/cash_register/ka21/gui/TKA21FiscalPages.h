#pragma once
// The pages of the fiscal state and the single values: invoice range, date-check
// interval and warning time, fiscalisation with the identifier, cash in and out,
// the emergency command and the logo.
#include "tools/cash_register/ka21/TKA21_Exchange.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21InvoicesPage;
class TKA21IntervalPage;
class TKA21FiscalPage;
class TKA21CashPage;
class TKA21PanicPage;
class TKA21LogoPage;
} // namespace Ui

class TKA21InvoicesPage : public TKA21Page {
public:
    explicit TKA21InvoicesPage(Tfm_Tallion_KA21& tool);
    ~TKA21InvoicesPage() override;
    void read() override; // readInvoice

private:
    void show(const TKA21_InvoiceValues& v);
    TKA21_InvoiceValues values() const;
    std::unique_ptr<Ui::TKA21InvoicesPage> ui_;
    TKA21_Exchange x_;
    TKA21_Singles logic_;
};

class TKA21IntervalPage : public TKA21Page {
public:
    explicit TKA21IntervalPage(Tfm_Tallion_KA21& tool);
    ~TKA21IntervalPage() override;
    void read() override; // readIntervalDate, then read_WarningTime

private:
    void show(const TKA21_IntervalValues& v);
    TKA21_IntervalValues values() const;
    void chbxDisableIntervalDateClick();
    std::unique_ptr<Ui::TKA21IntervalPage> ui_;
    TKA21_Exchange x_;
    TKA21_Singles logic_;
};

class TKA21FiscalPage : public TKA21Page {
public:
    explicit TKA21FiscalPage(Tfm_Tallion_KA21& tool);
    ~TKA21FiscalPage() override;
    void read() override; // readFiscTab
    void controlsSwitched(bool value) override;

private:
    TKA21_FiscalValues values() const;
    bool validate_EIK();
    std::unique_ptr<Ui::TKA21FiscalPage> ui_;
    TKA21_Exchange x_;
    TKA21_Fiscal logic_;
    TKA21_Singles singles_;
};

class TKA21CashPage : public TKA21Page {
public:
    explicit TKA21CashPage(Tfm_Tallion_KA21& tool);
    ~TKA21CashPage() override;
    void read() override; // read_CashInOut

private:
    void show(const TKA21_CashValues& v);
    TKA21_CashValues values() const;
    std::unique_ptr<Ui::TKA21CashPage> ui_;
    TKA21_Exchange x_;
    TKA21_Fiscal logic_;
};

class TKA21PanicPage : public TKA21Page {
public:
    explicit TKA21PanicPage(Tfm_Tallion_KA21& tool);
    ~TKA21PanicPage() override;

private:
    std::unique_ptr<Ui::TKA21PanicPage> ui_;
    TKA21_Exchange x_;
    TKA21_Fiscal logic_;
};

class TKA21LogoPage : public TKA21Page {
public:
    explicit TKA21LogoPage(Tfm_Tallion_KA21& tool);
    ~TKA21LogoPage() override;
    // Chooses a picture and writes it (also from the receipt-format page).
    void btnLogoClick();
    void btnReadLogoClick();
    const QImage& image() const { return image_; }

private:
    void showImage();
    std::unique_ptr<Ui::TKA21LogoPage> ui_;
    TKA21_Exchange x_;
    TKA21_Logo logic_;
    QImage image_;
};
