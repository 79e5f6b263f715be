#pragma once
#include "descriptions/dv/TDvDescription.h"

// The model "KC-41DV": its own table, whose two sale families are added as
// families of commands.
class TBGR_KC41_DV : public TDvDescription {
public:
    TBGR_KC41_DV();

    void add_DDCommands() override;
};
