#pragma once
// The pages of the single settings: header, footer and clock; tax rates; parameters;
// receipt format; service data. Each copies its controls into the values of its
// logic class and back.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21_Exchange.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ClichePage;
class TKA21VatsPage;
class TKA21ParamsPage;
class TKA21ReceiptFormatPage;
class TKA21ServicePage;
} // namespace Ui

class TKA21ClichePage : public TKA21Page {
public:
    explicit TKA21ClichePage(Tfm_Tallion_KA21& tool);
    ~TKA21ClichePage() override;
    void read() override; // readCliche
    void formShow() override;

private:
    void toGrids();
    void fromGrids();
    void align(int how); // 0 left, 1 centre, 2 right; the tab shown
    void centerAll();
    void exportCliche();
    void importCliche();

    std::unique_ptr<Ui::TKA21ClichePage> ui_;
    TKA21_Exchange x_;
    TKA21_Cliche logic_;
    TKA21_ClicheValues v_;
};

class TKA21VatsPage : public TKA21Page {
public:
    explicit TKA21VatsPage(Tfm_Tallion_KA21& tool);
    ~TKA21VatsPage() override;
    void read() override; // readVATs

private:
    void show(const TKA21_VatValues& v);
    TKA21_VatValues values() const;
    void cbxVAT1Change(int group);

    std::unique_ptr<Ui::TKA21VatsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Settings logic_;
};

class TKA21ParamsPage : public TKA21Page {
public:
    explicit TKA21ParamsPage(Tfm_Tallion_KA21& tool);
    ~TKA21ParamsPage() override;
    void read() override; // readParamsTab
    void formShow() override;

private:
    void show(const TKA21_ParamValues& v);
    TKA21_ParamValues values() const;

    std::unique_ptr<Ui::TKA21ParamsPage> ui_;
    TKA21_Exchange x_;
    TKA21_Settings logic_;
};

class TKA21ReceiptFormatPage : public TKA21Page {
public:
    explicit TKA21ReceiptFormatPage(Tfm_Tallion_KA21& tool);
    ~TKA21ReceiptFormatPage() override;
    void read() override; // readBONFormat

private:
    void show(const TKA21_FormatValues& v);
    TKA21_FormatValues values() const;

    std::unique_ptr<Ui::TKA21ReceiptFormatPage> ui_;
    TKA21_Exchange x_;
    TKA21_Settings logic_;
};

class TKA21ServicePage : public TKA21Page {
public:
    explicit TKA21ServicePage(Tfm_Tallion_KA21& tool);
    ~TKA21ServicePage() override;
    void read() override; // readServiceTab

private:
    TKA21_ServiceValues values() const;
    void readService(bool refreshCycle);

    std::unique_ptr<Ui::TKA21ServicePage> ui_;
    TKA21_Exchange x_;
    TKA21_Settings logic_;
};
