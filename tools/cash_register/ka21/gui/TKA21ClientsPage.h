#pragma once
// The clients page ("Данни за клиента"): the person responsible, the client grid,
// the write and delete menu, import and export.
#include "tools/cash_register/ka21/TKA21Clients.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ClientsPage;
}
class QAction;
class QMenu;

class TKA21ClientsPage : public TKA21Page {
public:
    explicit TKA21ClientsPage(Tfm_Tallion_KA21& tool);
    ~TKA21ClientsPage() override;

    TKA21Clients& clients() { return clients_; }
    void read() override; // readClientInfo
    void formShow() override;
    void ClientsControls();
    void controlsSwitched(bool value) override;

    QMenu* popmClients = nullptr;
    QAction* mniAllClients = nullptr;
    QAction* mniSelectedClients = nullptr;

private:
    void openMenu(int action);
    void exportClients();
    void importClients();

    std::unique_ptr<Ui::TKA21ClientsPage> ui_;
    TKA21Clients clients_;
};
