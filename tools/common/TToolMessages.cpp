#include "tools/common/TToolMessages.h"

#include "support/MessageBoxes.h"
#include "support/TFDMisc.h"

void TToolMessages::alert(const QString& text)
{
    if (misc_) {
        misc_->show_MyAlert(text);
        return;
    }
    TFDMisc().show_MyAlert(text);
}

void TToolMessages::information(const QString& text)
{
    if (misc_) {
        misc_->show_MyInfo(text);
        return;
    }
    TFDMisc().show_MyInfo(text);
}

bool TToolMessages::question(const QString& text, bool defaultYes)
{
    const TFDMisc fallback;
    const TFDMisc& m = misc_ ? *misc_ : fallback;
    return defaultYes ? m.show_MyQuestion_Def_Yes(text) : m.show_MyQuestion_Def_No(text);
}

void TToolMessages::plainMessage(const QString& text)
{
    TMessageBoxRequest request;
    request.text = text;
    request.platformInformation = true;
    MessageBoxes::show(request);
}

void TToolMessages::statusText(const QString&) {}

void TToolMessages::exceptionIn(const QString& methodName, const QString& message)
{
    plainMessage(QStringLiteral("Exception in method \"") + methodName + QStringLiteral("\": ") + message);
}
