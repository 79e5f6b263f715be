#pragma once
// The page "Лого" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21LogoPage;
} // namespace Ui

class TKA21LogoPage : public TKA21Page {
public:
    explicit TKA21LogoPage(Tfm_Tallion_KA21& tool);
    ~TKA21LogoPage() override;
    // Chooses a picture and writes it (also from the receipt-format page).
    void btnLogoClick();
    void btnReadLogoClick();
    const QImage& image() const { return image_; }
    // Both buttons off while an operation of the page runs.
    void controlsSwitched(bool value) override;

private:
    void showImage();
    std::unique_ptr<Ui::TKA21LogoPage> ui_;
    TKA21_Logo logic_;
    QImage image_;
};
