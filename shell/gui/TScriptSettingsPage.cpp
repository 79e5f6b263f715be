/*
 * Builds the settings page for script runs and copies its values to and from a TScryptBehaviour.
 * The check boxes go through one table that pairs each box with its field, so loading and saving
 * cannot disagree about which belongs to which. The two combo boxes are copied separately, by
 * index. No control is connected to anything here: edits stay in the widgets until
 * set_ToSettings() is called.
 */
#include "shell/gui/TScriptSettingsPage.h"

#include "shell/gui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Pairs a check box of the page with a flag of the settings. Both are pointers to members, not to
// objects, so one constant table serves any page and any settings value. A new check box needs a
// row in the table; without one it would be shown but neither loaded nor saved.
struct TBehaviourRow {
    QCheckBox* TScriptSettingsPage::*box;
    bool TScryptBehaviour::*field;
};

// clang-format off
const TBehaviourRow kRows[] = {
    {&TScriptSettingsPage::chbx_stopOnError,                &TScryptBehaviour::stopOnError},
    {&TScriptSettingsPage::chbx_ShowStatusError,            &TScryptBehaviour::ShowStatusError},
    {&TScriptSettingsPage::chbx_AddStatusErrorToLog,        &TScryptBehaviour::AddStatusErrorToLog},
    {&TScriptSettingsPage::chbx_ClearHumanLogBeforeStart,   &TScryptBehaviour::ClearHumanLogBeforeStart},
    {&TScriptSettingsPage::chbx_ClearHEXLogBeforeStart,     &TScryptBehaviour::ClearHEXLogBeforeStart},
    {&TScriptSettingsPage::chbx_GotoScriptPageOnError,      &TScryptBehaviour::GotoScriptPageOnError},
    {&TScriptSettingsPage::chbx_ShowScriptEngineError,      &TScryptBehaviour::ShowScriptEngineError},
    {&TScriptSettingsPage::chbx_TrimLineBeforeExecution,    &TScryptBehaviour::TrimLineBeforeExecution},
    {&TScriptSettingsPage::chbx_ClearScriptWithoutQuestion, &TScryptBehaviour::ClearScriptWithoutQuestion},
};
// clang-format on

const QString kShowAsPopup = QStringLiteral("Покажи последната грешка, като \"Изскачащо\" съобщение");
// Used both as the second entry of cbx_OnStatusErrorGotoPage and as the label of
// chbx_GotoScriptPageOnError, so the same choice reads alike for both kinds of error.
const QString kShowFailingLine = QStringLiteral("Покажи линията от скрипта, предизвикала грешката");

} // namespace

TScriptSettingsPage::TScriptSettingsPage(QWidget* parent) : QWidget(parent)
{
    cbx_GotoPageAfterScriptStart = named<QComboBox>("cbx_GotoPageAfterScriptStart");
    // The entry's index is the value kept in the settings: 0 is the script page, 1 the human log,
    // 2 the HEX log, the same order as the first three tabs of TScriptPage. Reordering the entries
    // would change the meaning of values already stored.
    cbx_GotoPageAfterScriptStart->addItems({QStringLiteral("Скрипт страница"),
                                            QStringLiteral("Страница - \"Човешко - ориентиран лог\""),
                                            QStringLiteral("Страница - \"HEX лог\"")});
    chbx_ClearHumanLogBeforeStart =
        named<QCheckBox>("chbx_ClearHumanLogBeforeStart", QStringLiteral("Изчисти \"Човешко - ориентиран лог\""));
    chbx_ClearHEXLogBeforeStart =
        named<QCheckBox>("chbx_ClearHEXLogBeforeStart", QStringLiteral("Изчисти \"HEX лог\""));
    chbx_TrimLineBeforeExecution = named<QCheckBox>(
        "chbx_TrimLineBeforeExecution", QStringLiteral("\"Trim\" на линията от текст - преди изпълнението"));
    chbx_ClearScriptWithoutQuestion =
        named<QCheckBox>("chbx_ClearScriptWithoutQuestion", QStringLiteral("Бутон \"Изтриване\" - без въпроси"));
    chbx_stopOnError = named<QCheckBox>("chbx_stopOnError", QStringLiteral("Спри изпълнението на скрипта"));
    chbx_ShowStatusError = named<QCheckBox>("chbx_ShowStatusError", kShowAsPopup);
    chbx_AddStatusErrorToLog =
        named<QCheckBox>("chbx_AddStatusErrorToLog", QStringLiteral("Добави тази грешка в \"Лог изключения\""));
    cbx_OnStatusErrorGotoPage = named<QComboBox>("cbx_OnStatusErrorGotoPage");
    // Here too the index is the stored value: 0 shows the device status page, 1 the failing script
    // line.
    cbx_OnStatusErrorGotoPage->addItems(
        {QStringLiteral("Покажи страница \"Статус на устройството\""), kShowFailingLine});
    chbx_ShowScriptEngineError = named<QCheckBox>("chbx_ShowScriptEngineError", kShowAsPopup);
    chbx_GotoScriptPageOnError = named<QCheckBox>("chbx_GotoScriptPageOnError", kShowFailingLine);

    // The controls get their place and their parent here, whatever order they were created in. The
    // labels alone mark the groups; no control is enabled or disabled by another.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Преди изпълнението на скрипт:")));
    layout->addWidget(new QLabel(QStringLiteral("Отиди на страница:")));
    // The list type is spelled out because the braces mix combo box and check box pointers, from
    // which the compiler could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{cbx_GotoPageAfterScriptStart, chbx_ClearHumanLogBeforeStart,
                                                      chbx_ClearHEXLogBeforeStart, chbx_TrimLineBeforeExecution,
                                                      chbx_ClearScriptWithoutQuestion})
        layout->addWidget(w);
    layout->addWidget(new QLabel(QStringLiteral("Ако възникне грешка:")));
    layout->addWidget(chbx_stopOnError);
    layout->addWidget(new QLabel(QStringLiteral("Ако грешката е вдигане на флаг в статус-байтовете:")));
    for (QWidget* w :
         std::initializer_list<QWidget*>{chbx_ShowStatusError, chbx_AddStatusErrorToLog, cbx_OnStatusErrorGotoPage})
        layout->addWidget(w);
    layout->addWidget(new QLabel(QStringLiteral("При грешка, възникнала в скрипт машината:")));
    layout->addWidget(chbx_ShowScriptEngineError);
    layout->addWidget(chbx_GotoScriptPageOnError);
    // Takes up the spare height, so the controls stay together at the top of a tall page.
    layout->addStretch(1);
}

// Each table row is applied to this page and to b: the first one sets chbx_stopOnError from
// b.stopOnError. The constructor must have created every box named in the table, since the
// pointers are followed unchecked.
void TScriptSettingsPage::set_FromSettings(const TScryptBehaviour& b)
{
    for (const TBehaviourRow& r : kRows)
        (this->*r.box)->setChecked(b.*r.field);
    // An index beyond the entries leaves the combo box with nothing selected, and set_ToSettings()
    // would then read back -1.
    cbx_GotoPageAfterScriptStart->setCurrentIndex(b.GotoPageAfterScriptStart);
    cbx_OnStatusErrorGotoPage->setCurrentIndex(b.OnStatusErrorGotoPage);
}

// The reverse of set_FromSettings(), over the same table. It writes only the fields in the table
// and the two page indexes; anything else in b keeps its value, so the caller can pass in settings
// that are already filled.
void TScriptSettingsPage::set_ToSettings(TScryptBehaviour& b) const
{
    for (const TBehaviourRow& r : kRows)
        b.*r.field = (this->*r.box)->isChecked();
    b.GotoPageAfterScriptStart = cbx_GotoPageAfterScriptStart->currentIndex();
    b.OnStatusErrorGotoPage = cbx_OnStatusErrorGotoPage->currentIndex();
}
