#include "shell/ModelFamilies.h"

// Rows of the model table for this family (see ModelFamilies.h); none yet.
std::span<const TModelRow> cashRegisterModelRows()
{
    return {};
}
