// The pages of the comma-framed cash-register tool that are not empty. A new page
// adds its line here (the page list itself, with tree nodes and refresh rules, is
// TKA21PageTable.cpp below the form).
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

namespace {

const TKA21PageMaker kMakers[] = {
    {"jvpg_Root_03_Items", makeKA21Page<TKA21ItemsPage>},
    {"jvpg_Sub_18_ClientInfo", makeKA21Page<TKA21ClientsPage>},
};

} // namespace

std::span<const TKA21PageMaker> ka21PageMakers()
{
    return kMakers;
}
