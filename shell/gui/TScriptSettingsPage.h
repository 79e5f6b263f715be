#pragma once
// The settings page "Скрипт машина": what a script run does before it starts,
// on an error, on a status-bit error and on an error of the script engine.
#include "shell/TTilset_GlobalSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

class TScriptSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit TScriptSettingsPage(QWidget* parent = nullptr);

    void set_FromSettings(const TScryptBehaviour& b);
    void set_ToSettings(TScryptBehaviour& b) const;

    QComboBox* cbx_GotoPageAfterScriptStart;
    QCheckBox* chbx_ClearHumanLogBeforeStart;
    QCheckBox* chbx_ClearHEXLogBeforeStart;
    QCheckBox* chbx_TrimLineBeforeExecution;
    QCheckBox* chbx_ClearScriptWithoutQuestion;
    QCheckBox* chbx_stopOnError;
    QCheckBox* chbx_ShowStatusError;
    QCheckBox* chbx_AddStatusErrorToLog;
    QComboBox* cbx_OnStatusErrorGotoPage;
    QCheckBox* chbx_ShowScriptEngineError;
    QCheckBox* chbx_GotoScriptPageOnError;
};
