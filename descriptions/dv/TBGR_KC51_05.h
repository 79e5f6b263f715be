#pragma once
#include "descriptions/common/TOlderModelDescription.h"

// The model "KC-51 05".
class TBGR_KC51_05 : public TOlderModelDescription {
public:
    TBGR_KC51_05();

protected:
    std::span<const TCommandRow> commandRows() const override;
};
