#pragma once
#include "descriptions/common/TOlderModelDescription.h"

// The model "KC-41DV": its own table, whose two sale families are added as
// families of commands.
class TBGR_KC41_DV : public TOlderModelDescription {
public:
    TBGR_KC41_DV();

    void add_DDCommands() override;
};
