#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include "tools/cash_register/kb32/gui/TKB32Files.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include <QAbstractButton>

TKB32PageLogic::TKB32PageLogic(TKB32Device& device, TLongWork& work, QString& fileName)
    : cliche(device, nullptr),
      params(device, nullptr),
      comms(device, nullptr),
      lists(device, nullptr),
      singles(device, nullptr),
      reports(device, nullptr, work),
      logo(device, nullptr),
      nextFileName(fileName)
{
}

TKB32SettingsPage::TKB32SettingsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : tool_(tool), logic_(logic), page_(page)
{
}

void TKB32SettingsPage::onClick(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, name = button->objectName() + QStringLiteral("Click"), handler = std::move(handler)] {
                tool_.run(name, handler);
            });
}

void TKB32SettingsPage::readWith(std::function<void()> reader)
{
    tool_.set_PageReader(page_->objectName(), std::move(reader));
}

QString TKB32SettingsPage::fileToSave(const QString& filter)
{
    return kb32FileToSave(&tool_, logic_.nextFileName, QString(), filter);
}

QString TKB32SettingsPage::fileToOpen(const QString& filter)
{
    return kb32FileToOpen(&tool_, logic_.nextFileName, QString(), filter);
}
