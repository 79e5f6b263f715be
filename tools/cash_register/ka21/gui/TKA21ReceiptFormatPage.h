/*
 * Declares a page that carries receipt-format settings between its widgets and a
 * TKA21_FormatValues record handed to TKA21_Settings.
 */
#pragma once
// The page "Формат на бона" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ReceiptFormatPage;
} // namespace Ui

class TKA21ReceiptFormatPage : public TKA21Page {
public:
    explicit TKA21ReceiptFormatPage(Tfm_Tallion_KA21& tool);
    // Ui::TKA21ReceiptFormatPage is only declared here, so the destructor has to be defined where
    // that type is complete.
    ~TKA21ReceiptFormatPage() override;
    void read() override; // readBONFormat

private:
    void show(const TKA21_FormatValues& v);
    TKA21_FormatValues values() const;

    std::unique_ptr<Ui::TKA21ReceiptFormatPage> ui_;
    TKA21_Settings logic_;
};
