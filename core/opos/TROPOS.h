#pragma once
#include "core/opos/TProps.h"

#include <QString>

class TFiscalDevice;

// The UnifiedPOS fiscal-printer properties the bound model supports.
class TROPOS {
public:
    explicit TROPOS(TFiscalDevice* owner = nullptr) : fOwner(owner), fProps(this) { }
    explicit TROPOS(TFiscalDevice& owner) : TROPOS(&owner) { }
    TROPOS(const TROPOS&) = delete;
    TROPOS& operator=(const TROPOS&) = delete;

    TFiscalDevice* owner() const { return fOwner; }
    QString Version() const { return QStringLiteral("1.0.0.0"); }
    TProps& Props() { return fProps; }
    const TProps& Props() const { return fProps; }

    // Files the property by the form of its value text: integer, Boolean, or text.
    bool opos_AddProperties(int tDCode, const QString& tName, const QString& tValue, const QString& tVersion,
                            TMayUseAfter tUseAfter, TRWType tMutability);
    void oposProperties_Clear();

private:
    TFiscalDevice* fOwner;
    TProps fProps;
};
