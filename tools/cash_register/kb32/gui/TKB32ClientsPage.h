#pragma once
// The clients page `jvpg_Sub_27_Clients` wired to its logic: the grid over the client
// table, the gauge and counter label of the long runs, the stop box, the buttons and
// the pop-up menu; the refresh reads it through readClientInfo.
#include "tools/cash_register/kb32/TKB32Clients.h"

#include <QObject>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class TfmKB32;
namespace Ui {
class jvpg_Sub_27_Clients;
}

class TKB32ClientsPage : public QObject {
    Q_OBJECT
public:
    enum Action { Write = 2, Delete = 4 };

    TKB32ClientsPage(TfmKB32& tool, QWidget* page, TLongWork& work);

    TKB32Clients& clients() { return clients_; }
    void formShow();
    void ClientsControls();
    // The refresh's reader (inside the refresh's operation).
    void readClientInfo();

    QMenu* pmClients = nullptr;
    QAction* mniAllClients = nullptr;
    QAction* mniSelectedClients = nullptr;
    int PopActionItems = 0;
    // A file name the next save or open dialog gives instead of asking (tests).
    QString nextFileName;

private:
    void makeMenu();
    void openMenu(int action);
    void btnExportClientsClick();
    void btnImportClientsClick();
    // Through the tool's runner: the run's gauge and label shown, back in every case.
    void runLong(const char* reportName, const std::function<void()>& body);
    // The same inside an operation that runs already (the refresh).
    void longBody(const char* reportName, const std::function<void()>& body);
    void readBody();

    TfmKB32& tool_;
    QWidget* page_;
    Ui::jvpg_Sub_27_Clients& ui_; // the page's typed controls
    TKB32Clients clients_;
};
