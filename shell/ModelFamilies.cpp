#include "shell/ModelFamilies.h"

std::vector<std::span<const TModelRow>> programModelFamilies()
{
    return {currentModelRows(), tabFramedModelRows(), fiscalPrinterModelRows(), cashRegisterModelRows(), dvModelRows()};
}
