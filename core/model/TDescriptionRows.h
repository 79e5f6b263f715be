#pragma once
// Row structs of the declarative model tables. One command row per command, one
// parameter row per parameter, in the order the table gives them; a loader feeds
// them through the core's building operations.
//
//   const TCommandRow kDisplay[] = {
//       {.code = 35, .group = u"display", .name = u"Show_LowerLine",
//        .params = {in(u"Text", ptString, 1, 20, chk("PTX")), out(u"ErrorCode", ptString, 1, 1, chk("P"))}},
//   };
#include "core/CoreTypes.h"

#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

class TFiscalDevice;
class TCommandsItem;

// The check letters of the tables: P Presence, T ParamType, U UpperLimit,
// L LowLimit, X MaxLength, N MinLength, E EnumeratedList; "-" for none.
consteval TCheckOptions chk(std::string_view letters)
{
    constexpr std::string_view kLetters = "PTULXNE";
    TCheckOptions options;
    if (letters == "-")
        return options;
    for (char c : letters) {
        const auto at = kLetters.find(c);
        if (at == std::string_view::npos)
            throw std::invalid_argument("unknown check letter");
        options = options + TCheckParamOption(at);
    }
    return options;
}

// Which building operation adds a parameter: the first of a list and the ones
// after it (delimiter before the value), or add_DDParam with its own side.
enum class TParamAdder : std::uint8_t { FirstR, NextR, DDParam };

struct TSeparatorRow {
    TParamAdder adder = TParamAdder::DDParam;
    TDelimiterPositionStyle side = AfterParameter;
    TDelimiterType type = Character;
    QStringView text{};
    int position = 1;
    int length = 1;
};

// The usual separators: nothing before the first parameter of a list, "," (or
// another text) before the next ones, a TAB (or another text) after a parameter.
constexpr TSeparatorRow first(QStringView text = {})
{
    return {TParamAdder::FirstR, BeforeParameter, Character, text};
}
constexpr TSeparatorRow next(QStringView text = u",")
{
    return {TParamAdder::NextR, BeforeParameter, Character, text};
}
constexpr TSeparatorRow before(QStringView text)
{
    return {TParamAdder::DDParam, BeforeParameter, Character, text};
}
constexpr TSeparatorRow after(QStringView text = u"\t")
{
    return {TParamAdder::DDParam, AfterParameter, Character, text};
}
// A position delimiter: the output is read by its place in the answer, not cut at a text.
constexpr TSeparatorRow position(TDelimiterPositionStyle side)
{
    return {TParamAdder::DDParam, side, Position, {}};
}

// A builder of several parameters at once (a standard parameter kind of a series).
using TParamFragment = bool (*)(TFiscalDevice& core, TCommandsItem& command);

struct TParamRow {
    TParamCase list = inputParam;
    QStringView name{};
    TParameterType type = ptString;
    std::uint16_t minLength = 1;
    std::uint16_t maxLength = 255;
    TCheckOptions checks{};
    QStringView low{};
    QStringView upp{};
    QStringView value{}; // the preset value
    std::initializer_list<QStringView> enums{}; // allowed values, in the order added
    TSeparatorRow sep = after();
    int valueLength = 0;
    bool canBeGenerated = true;
    bool presetAllowed = false; // the preset is also the one allowed value
    TParamFragment fragment = nullptr; // when set, the row is this builder alone

    // Chained forms for the columns a row may add; allowed values are given with
    // the designated member `.enums = {...}` only, so their list lives as long as the table.
    constexpr TParamRow limits(QStringView lowText, QStringView uppText) const
    {
        TParamRow r = *this;
        r.low = lowText;
        r.upp = uppText;
        return r;
    }
    constexpr TParamRow preset(QStringView text) const
    {
        TParamRow r = *this;
        r.value = text;
        return r;
    }
    constexpr TParamRow with(TSeparatorRow separator) const
    {
        TParamRow r = *this;
        r.sep = separator;
        return r;
    }
    constexpr TParamRow vlen(int length) const
    {
        TParamRow r = *this;
        r.valueLength = length;
        return r;
    }
    constexpr TParamRow notGenerated() const
    {
        TParamRow r = *this;
        r.canBeGenerated = false;
        return r;
    }
};

constexpr TParamRow in(QStringView name, TParameterType type, std::uint16_t minLength, std::uint16_t maxLength,
                       TCheckOptions checks)
{
    return {.list = inputParam,
            .name = name,
            .type = type,
            .minLength = minLength,
            .maxLength = maxLength,
            .checks = checks};
}

constexpr TParamRow out(QStringView name, TParameterType type, std::uint16_t minLength, std::uint16_t maxLength,
                        TCheckOptions checks)
{
    return {.list = outputParam,
            .name = name,
            .type = type,
            .minLength = minLength,
            .maxLength = maxLength,
            .checks = checks};
}

// A fixed one-value input, `Option` fixed "0": str len 1..1 PXNE ="0" {0}.
constexpr TParamRow fixed(QStringView name, QStringView value)
{
    return {.list = inputParam,
            .name = name,
            .type = ptString,
            .minLength = 1,
            .maxLength = 1,
            .checks = chk("PXNE"),
            .value = value,
            .presetAllowed = true};
}

// A command: with a group it is named "<code>_<group>_<name>" (the named form),
// without one `name` is its second name and the first is built from the numbers.
struct TCommandRow {
    int code = 0;
    int variant = 0;
    int version = 0;
    QStringView group{};
    QStringView name{};
    bool visible = true;
    TParsingCaseType parsing = pct_StandartDelimiters;
    std::initializer_list<TParamRow> params{};
    // The last output takes the rest of the answer, separators included: its text
    // may hold the separator the fields before it are cut at.
    bool lastOutputTakesRest = false;
};

// A family of commands given as one set of parameter forms and its members: each
// member is a command whose inputs are some of the forms, in the order it lists
// them. The loader expands every member as if it were a command row.
struct TFamilyMember {
    int code = 0;
    int variant = 0;
    int version = 0;
    QStringView name{}; // the second name, as an ungrouped row's
    std::initializer_list<std::uint8_t> forms; // indexes into the family's forms
};

struct TCommandFamily {
    std::span<const TParamRow> forms;
    std::span<const TFamilyMember> members;
};

// A flag of a status-bit row: yes, no, or `kept`, where the row writes nothing and
// the bit keeps what an earlier binding or the application left in the table.
class TRowFlag {
public:
    constexpr TRowFlag(bool value) : fState(value ? State::yes : State::no) { }
    static constexpr TRowFlag keptFlag()
    {
        TRowFlag flag(false);
        flag.fState = State::kept;
        return flag;
    }
    constexpr bool isKept() const { return fState == State::kept; }
    constexpr bool value() const { return fState == State::yes; }

private:
    enum class State : std::uint8_t { no, yes, kept };
    State fState;
};

inline constexpr TRowFlag kept = TRowFlag::keptFlag();

struct TStatusBitRow {
    int byteIndex = 0;
    int bitIndex = 0;
    TRowFlag inUse = true;
    // Error at the levels ccProduction, ccDevelopmentAndTest, ccService, ccEndUser.
    TRowFlag errorFor[4] = {false, false, false, false};
    QStringView text0{}; // texts left out keep what the table holds
    QStringView text1{};
    QStringView text2{};
};

struct TPCRRow {
    QStringView code{};
    QStringView name{};
    TKorvel_ItIsType itIs = st_Constant;
    TMayUseAfter mayUseAfter = mua_OpenClaimEnable;
    TRWType rwType = rwt_ReadOnly;
    TPacValueType valueType = pvt_String;
    QStringView value{};
    int sourceIndex1 = -1;
    int sourceIndex2 = -1;
    QStringView version = u"1.0.0";
};

struct TOPOSRow {
    int dCode = 1;
    QStringView name{};
    QStringView value{};
    QStringView version{};
    TMayUseAfter useAfter = mua_OpenClaimEnable;
    TRWType mutability = rwt_ReadOnly;
};
