#pragma once
#include "core/CoreTypes.h"
#include "core/model/TListPlace.h"
#include "core/model/TOwnerRef.h"

#include <QString>

class TFiscalDevice;

// One property record: a reportable device property with its nine-digit code,
// name and the source of its value. Assigning a record copies every field; the
// record keeps its owner and its place. A copy of a record keeps the owner and is
// in no list.
class TPCRItem {
public:
    explicit TPCRItem(TFiscalDevice* owner = nullptr, const TItemList<TPCRItem>* list = nullptr)
        : fOwner(owner), fList(list)
    {
    }

    TFiscalDevice* owner() const { return fOwner.get(); }
    // Position in the list that made the record; -1 outside one.
    int Index() const;
    // The name; a blank name is first set to "Item" and the position.
    QString GetDisplayName();

    QString Version = QStringLiteral("1.0.0");
    QString Name;
    int SourceIndex_2 = -1;
    int SourceIndex_1 = -1;
    TRWType rwType = rwt_ReadOnly;
    TPacValueType ValueType = pvt_String;
    QString CodeTxt;
    int CodeInt = -1; // -1 when CodeTxt is not an integer
    QString Value;
    TMayUseAfter MayUseAfter = mua_OpenClaimEnable;
    TKorvel_ItIsType ItIs = st_Constant;
    QString ValueForTrue = QStringLiteral("1");

    bool set_PCRValues(const QString& t_StrCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                       TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                       const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2, const QString& t_Version);

private:
    TOwnerRef<TFiscalDevice> fOwner;
    TListPlace<TPCRItem> fList;
};
