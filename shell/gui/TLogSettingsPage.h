#pragma once
// The settings page "Лог машина": the logging switch, automatic saving, folders,
// the log-header columns with their colours, the packet colours, separators and
// brackets, all in the scroll box scrlbx_Log. It copies itself to and from the
// settings record; the column handlers that only touch its own controls live here.
#include "shell/TTilset_GlobalSettings.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TColorPanel;

// One log-header column: add box, add-description box, description edit, colour.
struct TLogColumnControls {
    QCheckBox* add = nullptr;
    QCheckBox* addDescription = nullptr;
    QLineEdit* description = nullptr;
    TColorPanel* color = nullptr;
};

class TLogSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit TLogSettingsPage(QWidget* parent = nullptr);

    // Settings record into the controls and back (the log rows of the settings table).
    void set_FromSettings(const TTilset_GlobalSettings& s);
    void set_ToSettings(TTilset_GlobalSettings& s) const;

    // The log options as the controls show them now (the settings record's form).
    TScryptLog scryptLog() const;

    // Column handlers: a column whose add box is off has its description box off
    // and disabled and its edit disabled.
    void handle_Column(const TLogColumnControls& column);
    void handle_AllColumns();
    // Own header colours: the column panels shown (and four of them enabled) only when on.
    void chbx_UseOwnColorsForHeaderHandler();
    // The separator edit follows the separator type; only "Custom symbol" leaves it editable.
    void cbx_HeaderDataSeparatorTypeChange();
    // The defaults button: logging on, every header column on without its
    // description, tab separators, square brackets and the default colours.
    void set_DefaultLogValues();
    // The switch's look: caption and thumb colour.
    void set_SwitchLook(bool on);

    QScrollArea* scrlbx_Log;
    QPushButton* tsw_EnableLogging;
    QCheckBox* chbx_SaveHLOn;
    QLineEdit* ed_SaveHLOn;
    QCheckBox* chbx_SaveHEXLogOn;
    QLineEdit* ed_SaveHEXLogOn;
    QLineEdit* ed_LogFolder;
    QLineEdit* ed_ScriptFolder;
    QLineEdit* ed_LastScript;
    QCheckBox* chbx_LoadLastScript;

    TLogColumnControls unicID, repeatIndex, command, dateTime, type;
    QCheckBox* chbxAddcHEXDescription;
    TColorPanel* pnlAddcHEXDescription;
    QCheckBox* chbxAddcTextDescription;
    TColorPanel* pnlAddcTextDescription;

    TColorPanel* pnlHexHeaderColor;
    TColorPanel* pnlDataColor;
    TColorPanel* pnlHexFooterColor;
    TColorPanel* pnlErrorColor;
    TColorPanel* pnlTypeDescription_R;
    TColorPanel* pnlTypeDescription_A;

    QCheckBox* chbx_UseOwnColorsForHeader;
    QCheckBox* chbx_AddSeparatorInHeader;
    QComboBox* cbx_HeaderDataSeparatorType;
    QLineEdit* ed_HeaderData_CustomSeparator;
    QCheckBox* chbx_AddBracketsInHeader;
    QComboBox* cbx_BracketsType;
    QPushButton* btn_DefaultLogValues;

    // The five columns with a description, in the settings' order.
    std::vector<const TLogColumnControls*> columns() const
    {
        return {&unicID, &repeatIndex, &command, &dateTime, &type};
    }
    // The colour panels.
    std::vector<TColorPanel*> colorPanels() const;
    // The seven header boxes calculateHeaderExisting tests, in its order.
    std::vector<QCheckBox*> headerBoxes() const;

    static int rowCountOf(const QLineEdit* edit, int fallback);
};
