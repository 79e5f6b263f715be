#pragma once
#include "core/CoreTypes.h"

#include <QString>

// One UnifiedPOS property a model supports.
class TOPItem {
public:
    QString Name;
    TMayUseAfter UseAfter = mua_OpenClaimEnable;
    TRWType Mutability = rwt_ReadOnly;
    QString Version = QStringLiteral("1.0");
    int dCode = -1;

    bool set_Item(int tDCode, const QString& tName, const QString& tVersion, TMayUseAfter tUseAfter,
                  TRWType tMutability)
    {
        dCode = tDCode;
        Name = tName;
        Version = tVersion;
        UseAfter = tUseAfter;
        Mutability = tMutability;
        return true;
    }
};
