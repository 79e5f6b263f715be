#pragma once
// The items pages' range dialog in a window test: answered as the technician fills it in.
#include "tests/tools/common/rig/ToolWindowRig.h"
#include "tools/cash_register/gui/TfmSelect.h"

#include <QLineEdit>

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

} // namespace crgui
