#pragma once
// Enumerations shared by the whole device core. They are plain enums on purpose:
// their values carry their own prefixes and read as the system names them.
#include "support/SnifferFileFormats.h"

#include <cstdint>
#include <initializer_list>

enum TParameterType : std::uint8_t { ptInteger, ptString, ptRealForCurrency, ptRealForQuantity, ptRealForExchange };

enum TCheckParamOption : std::uint8_t {
    Presence,
    ParamType,
    UpperLimit,
    LowLimit,
    MaxLength,
    MinLength,
    EnumeratedList
};

// A set of TCheckParamOption held in one byte, bit n for the option of ordinal n,
// so the byte values the descriptions pass (3, 14, 15, 33, 48, 49, 51, 64) keep
// their meaning.
class TCheckOptions {
public:
    constexpr TCheckOptions() = default;
    constexpr TCheckOptions(std::initializer_list<TCheckParamOption> options)
    {
        for (TCheckParamOption o : options)
            bits_ |= bitOf(o);
    }
    static constexpr TCheckOptions fromByte(std::uint8_t bits)
    {
        TCheckOptions o;
        o.bits_ = bits & 0x7F;
        return o;
    }
    constexpr std::uint8_t toByte() const { return bits_; }
    constexpr bool contains(TCheckParamOption o) const { return (bits_ & bitOf(o)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr TCheckOptions operator+(TCheckParamOption o) const { return fromByte(bits_ | bitOf(o)); }
    constexpr TCheckOptions operator+(TCheckOptions o) const { return fromByte(bits_ | o.bits_); }
    constexpr bool operator==(const TCheckOptions&) const = default;

private:
    static constexpr std::uint8_t bitOf(TCheckParamOption o) { return std::uint8_t(1u << o); }
    std::uint8_t bits_ = 0;
};

enum TDelimiterPositionStyle : std::uint8_t { BeforeParameter, AfterParameter };
enum TDelimiterType : std::uint8_t { Character, SomeText, Position };
enum TParamCase : std::uint8_t { inputParam, outputParam, pedalOutput_FirstSymbol, pedalOutput_RestData };
enum TPedalOutputCase : std::uint8_t { noIndirectPedalData, pedalDataAsFirstSymbol, pedalDataAsRestData };
enum TParsingCaseType : std::uint8_t { pct_WithoutParsing, pct_StandartDelimiters, pct_BGKLEN_02, pct_BGKLEN_03 };
enum TPacketFormat : std::uint8_t { protocol_Type1, protocol_Type2 };
enum TTargetSize : std::uint8_t { tsByte, tsWord };
enum TErrorChecking : std::uint8_t { ccProduction, ccDevelopmentAndTest, ccService, ccEndUser };
enum TStatusFileFormats : std::uint8_t { sft_INI, sft_XML, sft_JSN };
enum TFiscalDeviceType : std::uint8_t { FiscalPrinter, ElectronicCashRegister };
enum TCommunicationType : std::uint8_t { ct_RS232, ct_TCPIP, ct_Bluetooth, ct_Linea_RS, ct_Unknown };
enum TErrorStyle : std::uint8_t { errorCode, pfStyle };

// Country names are bare words, so they live in a scope of their own to keep
// `Unknown` or `Poland` from clashing with other enumerations.
namespace TSCountriesNS {
enum TSCountries : std::uint8_t {
    Unknown,
    Bulgaria,
    Georgia,
    Moldova,
    Romania,
    Austria,
    Kosovo,
    Ethiopia,
    Malawi,
    Kenya,
    Russia,
    Kazakhstan,
    Belarus,
    FederationBosniaAndHerzegovina,
    Poland,
    Albania
};
}
using TSCountriesNS::TSCountries;

enum TMayUseAfter : std::uint8_t {
    mua_NotSupported,
    mua_Deprecated,
    mua_Always,
    mua_Open,
    mua_OpenClaim,
    mua_OpenClaimEnable
};
enum TRWType : std::uint8_t { rwt_ReadWrite, rwt_ReadOnly };
enum TPacValueType : std::uint8_t { pvt_String, pvt_Integer, pvt_Boolean };
enum TKorvel_ItIsType : std::uint8_t { st_Constant, st_StatusBit, st_oParam, st_Calculation };
enum TDataDirection : std::uint8_t { toDevice, fromDevice };
enum TSnifferByteCursor : std::uint8_t { sbcHeader, sbcData, sbcFooter };
