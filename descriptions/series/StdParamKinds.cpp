#include "descriptions/series/StdParamKinds.h"

bool add_StdParam(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, TStdParamKind kind)
{
    (void)series;
    (void)core;
    (void)targetCommand;
    return kind <= lastStdParamKind;
}

bool add_Std_Write255(TFiscalDevice&, std::uint16_t, std::uint16_t, const QString&, int, const QString&, TParameterType,
                      const QString&, const QString&, std::uint16_t, std::uint16_t, TCheckOptions)
{
    return false;
}

bool add_Std_Read255(TFiscalDevice&, std::uint16_t, std::uint16_t, const QString&, int)
{
    return false;
}
