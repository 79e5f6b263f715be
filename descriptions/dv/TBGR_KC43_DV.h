#pragma once
#include "descriptions/common/TOlderModelDescription.h"

// The model "KC-43 DV".
class TBGR_KC43_DV : public TOlderModelDescription {
public:
    TBGR_KC43_DV();

protected:
    std::span<const TCommandRow> commandRows() const override;
};
