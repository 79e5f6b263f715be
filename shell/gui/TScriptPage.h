#pragma once
// The script page's controls: the editor with its buttons, the traffic panes
// with theirs, the exceptions log and the progress line. The main window drives them.
#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TRichLogPane;
class TScriptEditor;

class TScriptPage : public QWidget {
    Q_OBJECT
public:
    explicit TScriptPage(QWidget* parent = nullptr);

    QTabWidget* pc_ZSLMain;
    QWidget* ts_SimpleScript;
    QWidget* ts_HumanLog;
    QWidget* ts_HEXLog;
    QWidget* tsExceptions;

    TScriptEditor* SynEdit1;
    QComboBox* cbx_SelectionMode;
    QPushButton* btn_ClearScript;
    QPushButton* btn_LoadScriptFromFile;
    QPushButton* btn_SaveScriptAs;
    QPushButton* btn_SaveScript;
    QPushButton* btn_ExecuteScrypt;
    QPushButton* btn_ExecuteSelected;

    TRichLogPane* reHumanLog;
    QPushButton* btn_ClearHumanLog;
    QPushButton* btn_SaveHumanLogAs;
    QPushButton* btn_LoadHumanLog;
    TRichLogPane* reHEXLog;
    QPushButton* btn_ClearHEXLog;
    QPushButton* btn_SaveHEXLog;
    QPushButton* btn_LoadHEXLog;
    TRichLogPane* re_Exceptions;

    QWidget* pnl_ProgressBar;
    QLabel* lbMess;
    QProgressBar* prb_;

    void show_Tab(QWidget* tab);
    void set_TabVisible(QWidget* tab, bool visible);
    bool tabVisible(QWidget* tab) const;
};
