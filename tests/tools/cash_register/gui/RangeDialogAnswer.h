#pragma once
// The items pages' range dialog in a window test: answered as the technician fills it in.
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/cash_register/gui/TfmSelect.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace crgui {

// Answers the next range dialog with `from` in "От ПЛУ:", `to` in "До ПЛУ:" and "OK".
inline void answerRange(QObject* owner, const char* from, const char* to)
{
    tooltest::answerNext<TfmSelect>(owner, [from, to](TfmSelect& dialog) {
        dialog.ledFromPLU()->setText(QLatin1String(from));
        dialog.ledToPLU()->setText(QLatin1String(to));
        dialog.accept();
    });
}

// Answers the next range dialog as the technician types into it: what the edit named
// `edit` ("ledFromPLU" or "ledToPLU") holds deleted, `text` typed, then a mouse click on
// "OK".
inline void typeRange(QObject* owner, const char* edit, const char* text)
{
    tooltest::answerNext<TfmSelect>(owner, [edit, text](TfmSelect& dialog) {
        auto* line = dialog.findChild<QLineEdit*>(QLatin1String(edit));
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, QString::fromUtf8(text));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

} // namespace crgui
