#include "core/model/TCommandsItem.h"

#include "core/TFiscalDevice.h"
#include "core/model/NumberText.h"
#include "core/model/SecretParameterNames.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TDeviceDependent.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <algorithm>
#include <exception>

namespace {

// Per type: decimal places the limit checks ask for, the places the input type
// check asks for (-1: none), and the limit codes of inputs and outputs.
struct TTypeRule {
    TParameterType type;
    int limitPlaces;
    int inputTypePlaces;
    int inUpper, inLower, outUpper, outLower;
};

constexpr TTypeRule kTypeRules[] = {
    {ptInteger, 0, 0, rc::InputAboveIntLimit, rc::InputBelowIntLimit, rc::InputAboveIntLimit, rc::InputBelowIntLimit},
    {ptString, 0, 0, 0, 0, 0, 0},
    {ptRealForCurrency, 2, 2, rc::InputAboveCurrencyLimit, rc::InputBelowCurrencyLimit, rc::InputAboveCurrencyLimit,
     rc::InputBelowCurrencyLimit},
    {ptRealForQuantity, 3, -1, rc::InputAboveQuantityLimit, rc::InputBelowQuantityLimit, rc::InputAboveQuantityLimit,
     rc::InputBelowQuantityLimit},
    {ptRealForExchange, 4, 4, rc::InputAboveCurrencyLimit, rc::InputBelowCurrencyLimit, rc::InputAboveQuantityLimit,
     rc::InputBelowQuantityLimit},
};

const TTypeRule& ruleOf(TParameterType type)
{
    for (const TTypeRule& rule : kTypeRules) {
        if (rule.type == type)
            return rule;
    }
    return kTypeRules[1];
}

bool isReal(TParameterType type)
{
    return type == ptRealForCurrency || type == ptRealForQuantity || type == ptRealForExchange;
}

// 1-based position of `sub` in `s`, 0 when absent; an empty text is never found.
qsizetype pos(const QString& sub, const QString& s)
{
    return sub.isEmpty() ? 0 : s.indexOf(sub) + 1;
}

enum class Direction { input, output };

// An empty limit text checks nothing; text values have no limits. Returns 0 or the code.
int checkLimit(const TIOItem& item, bool upper, Direction direction)
{
    const TParamAttribute& p = item.Properties;
    const QString& limitText = upper ? p.UpperLimitValue : p.LowLimitValue;
    if (limitText.isEmpty() || p.ValueType == ptString)
        return 0;
    const TTypeRule& rule = ruleOf(p.ValueType);
    const int limitCode =
        direction == Direction::input ? (upper ? rule.inUpper : rule.inLower) : (upper ? rule.outUpper : rule.outLower);
    if (p.ValueType == ptInteger) {
        const auto value = numtext::toInt64(item.Value);
        if (!value)
            return rc::InputNotInteger;
        const auto limit = numtext::toInt64(limitText);
        if (!limit || (upper ? *value > *limit : *value < *limit))
            return limitCode;
        return 0;
    }
    const auto value = numtext::toReal(item.Value);
    if (!value || !numtext::hasDecimalPlaces(item.Value, rule.limitPlaces))
        return rc::InputNotReal;
    const auto limit = numtext::toReal(limitText);
    if (!limit || (upper ? *value > *limit : *value < *limit))
        return limitCode;
    return 0;
}

int checkInputType(const TIOItem& item)
{
    const TParameterType type = item.Properties.ValueType;
    if (type == ptString)
        return 0;
    if (type == ptInteger)
        return numtext::toInt32(item.Value) ? 0 : rc::InputNotInteger;
    const int places = ruleOf(type).inputTypePlaces;
    if (!numtext::toReal(item.Value) || (places >= 0 && !numtext::hasDecimalPlaces(item.Value, places)))
        return rc::InputNotReal;
    return 0;
}

int checkLength(const TIOItem& item, bool maximum)
{
    const TParamAttribute& p = item.Properties;
    if (p.ValueType != ptString)
        return 0;
    if (maximum)
        return item.Value.size() > p.MaxLengthValue ? rc::InputTooLong : 0;
    return item.Value.size() < p.MinLengthValue ? rc::InputTooShort : 0;
}

// An empty list of allowed values allows every value.
int checkEnumerated(const TIOItem& item)
{
    const TEnumeratedValues& values = item.Properties.EnumeratedValues;
    return (values.isEmpty() || values.contains(item.Value)) ? 0 : rc::InputNotInList;
}

// Outputs are typed as a whole: text lengths are tested only with ParamType.
int checkOutputType(const TIOItem& item)
{
    const TParameterType type = item.Properties.ValueType;
    const TCheckOptions options = item.Properties.CheckOptions;
    if (type == ptInteger)
        return numtext::toInt64(item.Value) ? 0 : rc::InputNotInteger;
    if (type == ptString) {
        const int tooLong = options.contains(MaxLength) ? checkLength(item, true) : 0;
        return tooLong ? tooLong : options.contains(MinLength) ? checkLength(item, false) : 0;
    }
    const bool real = numtext::toReal(item.Value) && numtext::hasDecimalPlaces(item.Value, ruleOf(type).limitPlaces);
    return real ? 0 : rc::InputNotReal;
}

// One check an option names; 0 or the failing code.
struct TOptionCheck {
    TCheckParamOption option;
    int (*check)(const TIOItem&);
};

// In the order the checks run.
constexpr TOptionCheck kInputChecks[] = {
    {ParamType, checkInputType},
    {UpperLimit, [](const TIOItem& i) { return checkLimit(i, true, Direction::input); }},
    {LowLimit, [](const TIOItem& i) { return checkLimit(i, false, Direction::input); }},
    {MaxLength, [](const TIOItem& i) { return checkLength(i, true); }},
    {MinLength, [](const TIOItem& i) { return checkLength(i, false); }},
    {EnumeratedList, checkEnumerated},
};

constexpr TOptionCheck kOutputChecks[] = {
    {ParamType, checkOutputType},
    {UpperLimit, [](const TIOItem& i) { return checkLimit(i, true, Direction::output); }},
    {LowLimit, [](const TIOItem& i) { return checkLimit(i, false, Direction::output); }},
    {EnumeratedList, checkEnumerated},
};

template <std::size_t N>
int runChecks(const TOptionCheck (&checks)[N], const TIOItem& item)
{
    for (const TOptionCheck& c : checks) {
        if (item.Properties.CheckOptions.contains(c.option)) {
            if (const int code = c.check(item))
                return code;
        }
    }
    return 0;
}

} // namespace

TCommandsItem::TCommandsItem(TCustomCommands* table)
    : iParams(table ? table->owner() : nullptr), oParams(iParams.owner()), AdditionalDelimiters(iParams.owner()),
      fTable(table)
{
}

TCommandsItem& TCommandsItem::operator=(const TCommandsItem& other)
{
    if (this == &other)
        return *this;
    iParams = other.iParams;
    oParams = other.oParams;
    AdditionalDelimiters = other.AdditionalDelimiters;
    GroupName = other.GroupName;
    CheckOutput = other.CheckOutput;
    CheckInput = other.CheckInput;
    VisibleForExport = other.VisibleForExport;
    ParsingCase = other.ParsingCase;
    LastOutputTakesRest = other.LastOutputTakesRest;
    iString = other.iString;
    oString = other.oString;
    fPrepared = false;
    fHumanName = other.fHumanName;
    fHumanName2 = other.fHumanName2;
    fHumanName3 = other.fHumanName3;
    fVersion = other.fVersion;
    fVariant = other.fVariant;
    fValue = other.fValue;
    nameChanged();
    return *this;
}

TFiscalDevice* TCommandsItem::core() const
{
    return fTable ? fTable->owner() : nullptr;
}

void TCommandsItem::nameChanged()
{
    if (fTable)
        fTable->invalidateIndex();
}

void TCommandsItem::set_HumanName(const QString& value)
{
    fHumanName = value;
    nameChanged();
}

void TCommandsItem::set_HumanName2(const QString& value)
{
    fHumanName2 = value;
    nameChanged();
}

void TCommandsItem::set_HumanName3(const QString& value)
{
    fHumanName3 = value;
    nameChanged();
}

void TCommandsItem::rename_FromNumbers()
{
    set_HumanName(QLatin1String("command") + QString::number(fValue) + QLatin1String("Variant") +
                  QString::number(fVariant) + QLatin1String("Version") + QString::number(fVersion));
}

void TCommandsItem::set_Value(int value)
{
    fValue = value;
    rename_FromNumbers();
}

void TCommandsItem::set_Variant(std::uint16_t value)
{
    fVariant = value;
    rename_FromNumbers();
}

void TCommandsItem::set_Version(std::uint16_t value)
{
    fVersion = value;
    rename_FromNumbers();
}

void TCommandsItem::set_Numbers(int value, std::uint16_t variant, std::uint16_t version, bool rename)
{
    fValue = value;
    fVariant = variant;
    fVersion = version;
    if (rename)
        rename_FromNumbers();
    else
        nameChanged();
}

// Secret values in every form they may take on the wire: as typed, with their
// special symbols expanded, and through the custom letter map.
QStringList TCommandsItem::secretTexts() const
{
    QStringList secrets;
    const TFiscalDevice* c = core();
    const bool custom = c && c->dd().CustomCodePage();
    // The variable a command 255 names may have been set after the table was built.
    const QString variable = iParams.isEmpty() ? QString() : iParams[0].Value;
    for (const TIOItem& item : iParams) {
        const bool secret = item.Properties.Secret || isSecretVariableValue(fValue, variable, item.Name);
        if (!secret || item.Value.isEmpty())
            continue;
        const QString expanded = expandSymbols(item.Value);
        for (const QString& form :
             {item.Value, expanded,
              custom ? encode_CustomCodePage(expanded, c->dd().CustomCodePageCode()) : QString()}) {
            if (!form.isEmpty() && !secrets.contains(form))
                secrets.append(form);
        }
    }
    return secrets;
}

// Mirrors parse_Answer. What is located before the answer arrives: a field of the
// answer as the core splits it, or characters at fixed places. An output whose place
// depends on the answer's text (the second and third of pct_BGKLEN_03, a character
// or text delimited output next to position ones) hides the span it is cut from.
std::optional<TAnswerSecret> TCommandsItem::answerPartOf(int output) const
{
    const TAnswerSecret whole{};
    const TAnswerSecret status{-1, 0, 1}; // the "P" or "F" of pct_BGKLEN
    switch (ParsingCase) {
    case pct_WithoutParsing:
        return output == 0 ? std::optional(whole) : std::nullopt;
    case pct_BGKLEN_02:
    case pct_BGKLEN_03:
        if (output == 0)
            return status;
        return output == 1 || (output == 2 && ParsingCase == pct_BGKLEN_03) ? std::optional(TAnswerSecret{-1, 2, -1})
                                                                            : std::nullopt;
    case pct_StandartDelimiters:
        break;
    }
    if (has_PositionDelimiter()) {
        const TDelimiterAttribute& d = oParams[output].Delimiter;
        if (d.DelimiterType != Position)
            return whole;
        const bool before = d.RelativePosition == BeforeParameter;
        if (output == 0)
            return TAnswerSecret{-1, 0, std::max(before ? d.Length : d.Position, 0)};
        if (before)
            return TAnswerSecret{-1, std::max(d.Position - 1, 0), std::max(d.Length, 0)};
        const int from = std::max(oParams[output - 1].Delimiter.Position - 1, 0);
        return TAnswerSecret{-1, from, output == oParams.Count() - 1 ? -1 : std::max(d.Position, 0)};
    }
    if (has_PedalOutput()) {
        if (output < 2)
            return TAnswerSecret{0, output, output == 0 ? 1 : -1};
        return TAnswerSecret{output - 1, 0, -1};
    }
    return TAnswerSecret{output, 0, -1};
}

std::vector<TAnswerSecret> TCommandsItem::secretAnswerParts() const
{
    std::vector<TAnswerSecret> parts;
    const QString variable = iParams.isEmpty() ? QString() : iParams[0].Value;
    for (int i = 0; i < oParams.Count(); ++i) {
        const TIOItem& item = oParams[i];
        if (!item.Properties.Secret && !isSecretVariableValue(fValue, variable, item.Name))
            continue;
        if (const std::optional<TAnswerSecret> part = answerPartOf(i))
            parts.push_back(*part);
    }
    return parts;
}

// ---- access to the core ------------------------------------------------------

void TCommandsItem::setCode(int code) const
{
    if (TFiscalDevice* c = core(); c && c->errContainer())
        c->errContainer()->set_LastErrorCode(code);
}

int TCommandsItem::code() const
{
    TFiscalDevice* c = core();
    return (c && c->errContainer()) ? c->errContainer()->LastErrorCode() : 0;
}

QString TCommandsItem::expandSymbol(const QString& text) const
{
    return TFDMisc::prepare_SpecialSymbol(text);
}

QString TCommandsItem::expandSymbols(const QString& text) const
{
    return TFDMisc::prepare_InputForSpecialSymbols(text);
}

QStringList* TCommandsItem::delimiters() const
{
    TFiscalDevice* c = core();
    return c ? &c->delimitersList : nullptr;
}

QStringList* TCommandsItem::answerFields() const
{
    TFiscalDevice* c = core();
    return c ? &c->answerFieldsList : nullptr;
}

// ---- input ---------------------------------------------------------------------

bool TCommandsItem::Prepare()
{
    iString.clear();
    oString.clear();
    fPrepared = false;
    if (!core())
        return false;
    if (CheckInput && !check_InputParams())
        return false;
    fPrepared = build_InputString();
    return fPrepared;
}

bool TCommandsItem::check_Input(const TIOItem& item)
{
    if (item.Properties.CheckOptions.contains(Presence) && item.Value.isEmpty()) {
        setCode(rc::MissingInput);
        return false;
    }
    // An empty value skips every further check.
    const int result = item.Value.isEmpty() ? 0 : runChecks(kInputChecks, item);
    if (result)
        setCode(result);
    return result == 0;
}

bool TCommandsItem::check_InputParams()
{
    if (!core())
        return false;
    setCode(rc::GeneralError);
    for (const TIOItem& item : iParams) {
        if (!check_Input(item))
            return false;
    }
    setCode(0);
    return true;
}

bool TCommandsItem::build_InputString()
{
    QString text;
    for (const TIOItem& item : iParams) {
        QString value = item.Value;
        if (isReal(item.Properties.ValueType))
            value.replace(QLatin1Char(','), QLatin1Char('.'));
        const QString delimiter = expandSymbol(item.Delimiter.Value);
        if (item.Delimiter.RelativePosition == BeforeParameter)
            text += delimiter + value;
        else
            text += value + delimiter;
    }
    iString = expandSymbols(text);
    return true;
}

// ---- output --------------------------------------------------------------------

bool TCommandsItem::prepare_OutputParams()
{
    QStringList* list = delimiters();
    if (!list)
        return false;
    list->clear();
    for (TIOItem& item : oParams) {
        item.Value.clear();
        const QString delimiter = expandSymbol(item.Delimiter.Value);
        if (!list->contains(delimiter))
            list->append(delimiter);
    }
    return true;
}

bool TCommandsItem::has_PositionDelimiter() const
{
    for (const TIOItem& item : oParams) {
        if (item.Delimiter.DelimiterType == Position)
            return true;
    }
    return false;
}

bool TCommandsItem::has_PedalOutput() const
{
    for (const TIOItem& item : oParams) {
        if (item.Properties.PedalData != noIndirectPedalData)
            return true;
    }
    return false;
}

void TCommandsItem::parse_FromAnswerList()
{
    const QStringList* fields = answerFields();
    for (int i = 0; fields && i < oParams.Count() && i < fields->size(); ++i)
        oParams[i].Value = fields->at(i);
    const int last = oParams.Count() - 1;
    if (LastOutputTakesRest && fields && last >= 0 && fields->size() > oParams.Count())
        oParams[last].Value = answerFrom(last);
}

// The answer from the start of its field `field` (counted from 0) to the end, the
// fields counted as the answer split cuts them: at every delimiter character.
QString TCommandsItem::answerFrom(int field) const
{
    const QStringList* list = delimiters();
    if (!list || field <= 0)
        return field <= 0 ? oString : QString();
    QString cuts;
    for (const QString& d : *list) {
        if (!d.isEmpty())
            cuts += d.at(0).toCaseFolded();
    }
    int seen = 0;
    for (qsizetype i = 0; i < oString.size(); ++i) {
        if (cuts.contains(oString.at(i).toCaseFolded()) && ++seen == field)
            return oString.mid(i + 1);
    }
    return {};
}

// The first field carries a one-character status and the rest.
void TCommandsItem::parse_PedalOutput()
{
    const QStringList* fields = answerFields();
    if (!fields || fields->isEmpty())
        return;
    for (int i = 0; i < oParams.Count(); ++i) {
        if (i == 0)
            oParams[i].Value = fields->at(0).left(1);
        else if (i == 1)
            oParams[i].Value = fields->at(0).mid(1);
        else if (i - 1 < fields->size())
            oParams[i].Value = fields->at(i - 1);
    }
}

namespace {

// The answer being cut by per-output delimiter rules: the whole text, and the
// text left after the outputs taken so far.
struct TAnswerCut {
    const QString& whole;
    QString rest;
};

// Position outputs are cut from the whole answer. A first output read by position
// is also taken off the rest, so the outputs behind it start after its characters.
void cutByPosition(TAnswerCut& cut, TIOParameters& outputs, int i)
{
    TIOItem& item = outputs[i];
    const TDelimiterAttribute& d = item.Delimiter;
    const bool before = d.RelativePosition == BeforeParameter;
    if (i == 0) {
        item.Value = cut.whole.left(std::max(before ? d.Length : d.Position, 0));
        cut.rest = cut.rest.mid(item.Value.size());
    } else if (before) {
        item.Value = cut.whole.mid(std::max(d.Position - 1, 0), std::max(d.Length, 0));
    } else {
        const int from = std::max(outputs[i - 1].Delimiter.Position - 1, 0);
        item.Value = i == outputs.Count() - 1 ? cut.whole.mid(from) : cut.whole.mid(from, std::max(d.Position, 0));
    }
}

// Answers whether parsing goes on.
bool cutBySomeText(TAnswerCut& cut, TIOItem& item)
{
    const TDelimiterAttribute& d = item.Delimiter;
    QString& s = cut.rest;
    const qsizetype p = pos(d.Value, s);
    if (d.RelativePosition == AfterParameter) {
        item.Value = p > 0 ? s.left(p - 1) : s;
        if (p > 0)
            s.remove(0, p - 1 + d.Length);
        return true;
    }
    if (p == 0) {
        item.Value = s;
        return false;
    }
    if (p == 1) {
        s.remove(0, d.Length);
        const qsizetype next = pos(d.Value, s);
        item.Value = next > 0 ? s.left(next - 1) : s;
        return false;
    }
    item.Value = s.left(p - 1);
    s.remove(0, p - 1 + d.Length);
    return true;
}

// A separator before an output is taken off first, also before the last output.
void cutByCharacter(TAnswerCut& cut, TIOParameters& outputs, int i)
{
    TIOItem& item = outputs[i];
    const QString& delimiter = item.Delimiter.Value;
    QString& s = cut.rest;
    if (item.Delimiter.RelativePosition == AfterParameter) {
        const qsizetype p = pos(delimiter, s);
        item.Value = p > 0 ? s.left(p - 1) : s;
        s = p > 0 ? s.mid(p - 1 + delimiter.size()) : QString();
        return;
    }
    if (!delimiter.isEmpty() && s.startsWith(delimiter))
        s.remove(0, delimiter.size());
    if (i == outputs.Count() - 1) {
        item.Value = s;
        return;
    }
    const qsizetype p = pos(outputs[i + 1].Delimiter.Value, s);
    item.Value = p >= 2 ? s.left(p - 1) : s;
    if (p >= 2)
        s.remove(0, p - 1);
}

} // namespace

void TCommandsItem::parse_ByDelimiters()
{
    if (QStringList* fields = answerFields())
        fields->clear();
    TAnswerCut cut{oString, oString};
    for (int i = 0; i < oParams.Count(); ++i) {
        switch (oParams[i].Delimiter.DelimiterType) {
        case Position:
            cutByPosition(cut, oParams, i);
            break;
        case SomeText:
            if (!cutBySomeText(cut, oParams[i]))
                return;
            break;
        case Character:
            cutByCharacter(cut, oParams, i);
            break;
        default:
            // A delimiter of no known type: the answer stays whole.
            if (QStringList* fields = answerFields())
                fields->append(oString);
            return;
        }
    }
}

// "P" or "F", then "," and one or two more fields.
bool TCommandsItem::parse_BGKLEN(bool threeFields)
{
    if (oString.isEmpty())
        return true;
    const int count = oParams.Count();
    if (count > 0)
        oParams[0].Value = oString.left(1);
    if (oString.size() == 1) {
        if (threeFields && count > 2)
            oParams[2].Value.clear();
        return true;
    }
    if (oString.at(1) != QLatin1Char(',')) {
        setCode(rc::AnswerNotByProtocol);
        return false;
    }
    QString rest = oString.mid(2);
    if (!threeFields) {
        if (count > 1)
            oParams[1].Value = rest;
        return true;
    }
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0) {
        setCode(rc::AnswerNotByProtocol);
        return false;
    }
    if (count > 1)
        oParams[1].Value = rest.left(comma);
    if (count > 2)
        oParams[2].Value = rest.mid(comma + 1);
    return true;
}

bool TCommandsItem::check_Output(const TIOItem& item)
{
    const TCheckOptions options = item.Properties.CheckOptions;
    if (options.contains(Presence) && item.Value.isEmpty()) {
        setCode(rc::MissingOutput);
        return false;
    }
    // Without ParamType an output is not examined further.
    const int result = options.contains(ParamType) ? runChecks(kOutputChecks, item) : 0;
    if (result)
        setCode(result);
    return result == 0;
}

bool TCommandsItem::check_OutputParams()
{
    setCode(rc::GeneralError);
    if (oParams.isEmpty()) {
        setCode(rc::AnswerIndexOutOfRange);
        return false;
    }
    for (const TIOItem& item : oParams) {
        if (!check_Output(item))
            return false;
    }
    setCode(0);
    return true;
}

bool TCommandsItem::parse_Answer()
{
    switch (ParsingCase) {
    case pct_WithoutParsing:
        if (!oParams.isEmpty()) {
            if (QStringList* fields = answerFields())
                *fields = QStringList{oString};
            oParams[0].Value = oString;
        }
        return true;
    case pct_BGKLEN_02:
        return parse_BGKLEN(false);
    case pct_BGKLEN_03:
        return parse_BGKLEN(true);
    case pct_StandartDelimiters:
        break;
    }
    if (has_PositionDelimiter())
        parse_ByDelimiters();
    else if (has_PedalOutput())
        parse_PedalOutput();
    else
        parse_FromAnswerList();
    return CheckOutput ? check_OutputParams() : true;
}

// ---- the whole road ------------------------------------------------------------

bool TCommandsItem::Execute()
{
    TFiscalDevice* c = core();
    if (!c || !c->add_DefaultDelimiters())
        return false;
    bool result = false;
    try {
        if (prepare_OutputParams() && (fPrepared || Prepare())) {
            if (const QStringList secrets = secretTexts(); !secrets.isEmpty())
                c->mask_InTraffic(secrets);
            c->mask_AnswerInTraffic(secretAnswerParts());
            result = c->customCommand(std::uint16_t(fValue & 0xFFFF), iString, oString);
            if (const int exchangeCode = code(); exchangeCode != 0) {
                if (c->dd().LowLevel().ProtocolType() == protocol_Type2 && !oParams.isEmpty())
                    oParams[0].Value = QString::number(exchangeCode);
            } else if (!parse_Answer()) {
                // An answer not in the protocol's form (-33028) fails the command like a
                // failed output check, so no caller takes its half-filled outputs for data.
                result = false;
            }
        }
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        result = false;
    }
    c->delimitersList.clear();
    c->add_DefaultDelimiters();
    fPrepared = false;
    return result;
}
