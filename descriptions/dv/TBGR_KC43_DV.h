#pragma once
#include "descriptions/dv/TDvDescription.h"

// The model "KC-43 DV".
class TBGR_KC43_DV : public TDvDescription {
public:
    TBGR_KC43_DV();

protected:
    std::span<const TCommandRow> commandRows() const override;
};
