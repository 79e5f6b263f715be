#include "support/gui/TMessageBoxAlerts.h"
#include "support/gui/TQtTranslation.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString caption = "Fiscal devices - support center";

} // namespace

TEST(MessageBoxAlerts, RealBoxHasTheRequestedButtonsAndDefault)
{
    TMessageBoxRequest r;
    r.text = "Close?";
    r.caption = caption;
    r.buttons = TBoxButtons::YesNo;
    r.defaultButton = idNo;
    r.icon = TBoxIcon::Question;
    const std::unique_ptr<QMessageBox> box(TMessageBoxAlerts::build(r));
    EXPECT_EQ(box->windowTitle(), caption);
    EXPECT_EQ(box->text(), "Close?");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->icon(), QMessageBox::Question);

    r.buttons = TBoxButtons::Ok;
    r.icon = TBoxIcon::None;
    r.text = "<b>Answer</b> <1B> & more";
    const std::unique_ptr<QMessageBox> alert(TMessageBoxAlerts::build(r));
    EXPECT_EQ(alert->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(alert->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(alert->textFormat(), Qt::PlainText); // shown as it stands, never as markup
    EXPECT_EQ(alert->text(), r.text);
}

TEST(MessageBoxAlerts, TheOwnerFormOwnsTheBox)
{
    QWidget form;
    TMessageBoxRequest r;
    r.text = "Done";
    r.owner = &form;
    const std::unique_ptr<QMessageBox> box(TMessageBoxAlerts::build(r));
    EXPECT_EQ(box->parentWidget(), &form);
}

TEST(MessageBoxAlerts, StandardButtonsSpeakBulgarianWhileQtsTranslationIsInstalled)
{
    TMessageBoxRequest r;
    r.text = "Close?";
    r.buttons = TBoxButtons::YesNo;
    {
        const TQtTranslation bulgarian;
        ASSERT_TRUE(bulgarian.isInstalled()) << "qt6-translations-l10n in " << TQtTranslation::folder().toStdString();
        const std::unique_ptr<QMessageBox> box(TMessageBoxAlerts::build(r));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&Не"));
        r.buttons = TBoxButtons::Ok;
        const std::unique_ptr<QMessageBox> alert(TMessageBoxAlerts::build(r));
        EXPECT_EQ(alert->button(QMessageBox::Ok)->text(), QStringLiteral("Добре"));
    }
    r.buttons = TBoxButtons::YesNo;
    const std::unique_ptr<QMessageBox> english(TMessageBoxAlerts::build(r));
    EXPECT_EQ(english->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes")); // removed with the object
}
