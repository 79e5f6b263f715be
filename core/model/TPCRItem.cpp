#include "core/model/TPCRItem.h"

#include "core/model/NumberText.h"

int TPCRItem::Index() const
{
    return fList.indexOf(*this);
}

QString TPCRItem::GetDisplayName()
{
    return fList.displayName(*this, Name);
}

bool TPCRItem::set_PCRValues(const QString& t_StrCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                             TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                             const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2, const QString& t_Version)
{
    Name = t_Name;
    ItIs = t_ItIs;
    Value = t_Value;
    MayUseAfter = t_MayUseAfter;
    rwType = t_ReadWriteType;
    ValueType = t_ValueType;
    SourceIndex_1 = t_SourceIndex_1;
    SourceIndex_2 = t_SourceIndex_2;
    CodeTxt = t_StrCode;
    CodeInt = numtext::toInt32(CodeTxt).value_or(-1);
    Version = t_Version;
    return true;
}
