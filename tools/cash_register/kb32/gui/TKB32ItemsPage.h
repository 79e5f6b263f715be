#pragma once
// The items page `jvpg_Sub__Root_03_Items` wired to its logic: the grid over the item
// table, the gauge on the tool's long work, the buttons, the pop-up menu and the
// quantity pop-up. The controls are the page's Designer form; this only connects them.
#include "tools/cash_register/kb32/TKB32Items.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class TfmKB32;
namespace Ui {
class jvpg_Sub__Root_03_Items;
}

class TKB32ItemsPage : public QObject {
    Q_OBJECT
public:
    enum Action { Read = 1, Write = 2, Delete = 4 };

    TKB32ItemsPage(TfmKB32& tool, QWidget* page, TLongWork& work);

    TKB32Items& items() { return items_; }
    void formShow();
    void ArticlesControls();

    QMenu* pmItems = nullptr;
    QAction* mniAllItems = nullptr;
    QAction* mniRangeItems = nullptr;
    QAction* mniSelectedItems = nullptr;
    int PopActionItems = 0;
    // A file name the next save or open dialog gives instead of asking (tests).
    QString nextFileName;

private:
    void openMenu(int action, bool offerSelected);
    void run(const char* reportName, const std::function<void()>& body);
    void mniAllItemsClick();
    void mniRangeItemsClick();
    void mniSelectedItemsClick();
    void btnChangeQTYClick();
    void bbtnExportClick();
    void bbtnImportClick();

    TfmKB32& tool_;
    QWidget* page_;
    Ui::jvpg_Sub__Root_03_Items& ui_; // the page's typed controls
    TKB32Items items_;
};
