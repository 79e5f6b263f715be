#include "core/model/TLowLevel.h"

namespace {
constexpr TErrorChecking kAllCases[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};
}

TLowLevel::TLowLevel(TFiscalDevice* owner) : fStatusBytes(owner)
{
}

void TLowLevel::set_ProtocolType(TPacketFormat value)
{
    table().set_StatusPacketFormat(value);
    fStatusBytes.refresh_StatusObjects();
}

bool TLowLevel::init_Statuses()
{
    table().init_Statuses();
    fStatusBytes.refresh_StatusObjects();
    return true;
}

bool TLowLevel::set_sBytesStatusPacketFormat(TPacketFormat targetPacketFormat)
{
    return table().set_StatusPacketFormat(targetPacketFormat);
}

bool TLowLevel::get_sBytesState(int byteIndex, int bitIndex) const
{
    return table().get_State(byteIndex, bitIndex);
}

bool TLowLevel::set_sBytesState(int byteIndex, int bitIndex, bool toValue)
{
    const bool result = table().set_State(byteIndex, bitIndex, toValue);
    fStatusBytes.set_MirrorState(byteIndex, bitIndex, toValue);
    return result;
}

bool TLowLevel::get_sBytesBitInUse(int byteIndex, int bitIndex) const
{
    return table().get_BitInUse(byteIndex, bitIndex);
}

bool TLowLevel::set_sBytesBitInUse(int byteIndex, int bitIndex, bool toValue)
{
    return table().set_BitInUse(byteIndex, bitIndex, toValue);
}

bool TLowLevel::get_sBytesCheckingFor(int byteIndex, int bitIndex, TErrorChecking targetErrorCheckType) const
{
    return table().get_CheckingFor(byteIndex, bitIndex, targetErrorCheckType);
}

bool TLowLevel::set_sBytesChecking(int byteIndex, int bitIndex, TErrorChecking errorCheckType, bool toValue)
{
    return table().set_CheckingFor(byteIndex, bitIndex, toValue, errorCheckType);
}

bool TLowLevel::set_sBytesCheckingForAll(int byteIndex, int bitIndex, bool toValue)
{
    for (TErrorChecking c : kAllCases) {
        if (!set_sBytesChecking(byteIndex, bitIndex, c, toValue))
            return false;
    }
    return true;
}

QString TLowLevel::get_sBytesDescription(int byteIndex, int bitIndex, int languageIndex) const
{
    return table().get_Description(byteIndex, bitIndex, languageIndex);
}

QString TLowLevel::get_sBytesDescription(int byteIndex, int bitIndex) const
{
    return table().get_Description(byteIndex, bitIndex);
}

bool TLowLevel::set_sBytesDescription(int byteIndex, int bitIndex, int languageIndex, const QString& toValue)
{
    return table().set_Description(byteIndex, bitIndex, languageIndex, toValue);
}

bool TLowLevel::set_sBytesDescription(int byteIndex, int bitIndex, const QString& toValue)
{
    return table().set_Description(byteIndex, bitIndex, toValue);
}

// Before every attempt: all bits of the bytes in use at once, in the table and its mirror.
void TLowLevel::reset_StatusBits()
{
    const int bytes = table().statusBytesCount();
    table().clear_States(bytes);
    fStatusBytes.clear_MirrorStates(bytes);
}

void TLowLevel::calculate_StatusBits(int byteIndex, std::uint8_t value)
{
    if (byteIndex < 0 || byteIndex > 7)
        return;
    fStatusBytes.Byte(byteIndex).set_Value(value);
    for (int bitIndex = 7; bitIndex >= 0; --bitIndex) {
        if (value & (1u << bitIndex))
            set_sBytesState(byteIndex, bitIndex, true);
    }
}

bool TLowLevel::check_DeviceForStatusErrors(TStatusErrorBit* first) const
{
    for (int byteIndex = 0; byteIndex < table().statusBytesCount(); ++byteIndex) {
        for (int bitIndex = 7; bitIndex >= 0; --bitIndex) {
            if (table().get_Checking(byteIndex, bitIndex) && table().get_State(byteIndex, bitIndex)) {
                if (first)
                    *first = {byteIndex, bitIndex};
                return true;
            }
        }
    }
    return false;
}
