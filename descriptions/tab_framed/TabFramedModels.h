#pragma once
// The TAB-framed model descriptions: three fiscal printers on one table (KC-46 KL
// with its differences) and the cash register KB-32 KL.
#include "descriptions/common/TOlderModelDescription.h"
#include "descriptions/tab_framed/TabFramedCommands.h"

class TTabFramedDescription : public TOlderModelDescription {
public:
    // The command tables, then for the fiscal printers the device variables.
    void add_DDCommands() override;

protected:
    TTabFramedDescription(TOlderModel model, tab_framed::TTabFramedTable table);
    std::vector<std::span<const TCommandRow>> commandTables() const override;

private:
    bool add_DeviceVariables();
    tab_framed::TTabFramedTable fTable;
};

class TBGR_KC46 : public TTabFramedDescription {
public:
    TBGR_KC46();
};
class TBGR_KD63_D : public TTabFramedDescription {
public:
    TBGR_KD63_D();
};
class TBGR_KD64 : public TTabFramedDescription {
public:
    TBGR_KD64();
};
class TBGR_KB32 : public TTabFramedDescription {
public:
    TBGR_KB32();
};
