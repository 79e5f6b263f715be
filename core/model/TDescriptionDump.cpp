#include "core/model/TDescriptionDump.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TPCR.h"
#include "core/opos/TROPOS.h"

namespace {

const char* typeName(TParameterType type)
{
    switch (type) {
    case ptInteger:
        return "int";
    case ptString:
        return "str";
    case ptRealForCurrency:
        return "cur";
    case ptRealForQuantity:
        return "qty";
    case ptRealForExchange:
        return "exch";
    }
    return "?";
}

const char* parsingName(TParsingCaseType parsing)
{
    switch (parsing) {
    case pct_WithoutParsing:
        return "pct_WithoutParsing";
    case pct_StandartDelimiters:
        return "pct_StandartDelimiters";
    case pct_BGKLEN_02:
        return "pct_BGKLEN_02";
    case pct_BGKLEN_03:
        return "pct_BGKLEN_03";
    }
    return "?";
}

QString checkLetters(TCheckOptions options)
{
    static const char kLetters[] = "PTULXNE";
    QString letters;
    for (int option = 0; option < 7; ++option) {
        if (options.contains(TCheckParamOption(option)))
            letters += QLatin1Char(kLetters[option]);
    }
    return letters.isEmpty() ? QStringLiteral("-") : letters;
}

QString kindLetter(TDelimiterType type)
{
    switch (type) {
    case Character:
        return QStringLiteral("C");
    case SomeText:
        return QStringLiteral("T");
    case Position:
        return QStringLiteral("P");
    }
    return QStringLiteral("?");
}

QString paramList(const TIOParameters& params)
{
    if (params.Count() == 0)
        return QStringLiteral("-");
    QStringList items;
    for (const TIOItem& item : params)
        items << dump_Parameter(item);
    return items.join(QStringLiteral("; "));
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString dump_QuotedText(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x") +
                    QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString dump_Parameter(const TIOItem& item)
{
    const TParamAttribute& p = item.Properties;
    QStringList enums;
    for (const TEnumeratedListItem& e : p.EnumeratedValues)
        enums << dump_QuotedText(e.Value);
    QString line = QStringLiteral("%1 %2 %3..%4 %5..%6 %7 =%8 {%9} ")
                       .arg(item.Name, QLatin1String(typeName(p.ValueType)), p.LowLimitValue, p.UpperLimitValue)
                       .arg(p.MinLengthValue)
                       .arg(p.MaxLengthValue)
                       .arg(checkLetters(p.CheckOptions), dump_QuotedText(item.Value), enums.join(QLatin1Char(',')));
    const TDelimiterAttribute& d = item.Delimiter;
    line += QStringLiteral("%1:%2:%3@%4:%5 L%6")
                .arg(d.RelativePosition == BeforeParameter ? QStringLiteral("B") : QStringLiteral("A"),
                     kindLetter(d.DelimiterType), dump_QuotedText(d.Value))
                .arg(d.Position)
                .arg(d.Length)
                .arg(item.Length);
    if (p.PedalData == pedalDataAsFirstSymbol)
        line += QStringLiteral(" ped1");
    else if (p.PedalData == pedalDataAsRestData)
        line += QStringLiteral(" pedR");
    if (!p.CanBeGenerated)
        line += QStringLiteral(" nogen");
    return line;
}

QString dump_Command(const TCommandsItem& c)
{
    return QStringLiteral("%1 %2 / %3 / %4 | %5 | %6 | %7 | in: %8 | out: %9")
        .arg(commandKey(c.Value(), c.Variant(), c.Version()), c.HumanName(), c.HumanName2(), c.HumanName3(),
             c.GroupName, QLatin1String(parsingName(c.ParsingCase)),
             c.VisibleForExport ? QStringLiteral("vis") : QStringLiteral("hidden"), paramList(c.iParams),
             paramList(c.oParams));
}

QStringList dump_Commands(const TCustomCommands& commands)
{
    QStringList lines;
    lines.reserve(commands.Count());
    for (const TCommandsItem& c : commands)
        lines << dump_Command(c);
    return lines;
}

QStringList dump_Description(const TFiscalDevice& core)
{
    const TDeviceDependent& dd = core.dd();
    const TLowLevel& low = dd.LowLevel();
    QStringList lines;
    lines << QStringLiteral("model: %1 | style %2 | link %3 | country %4 | code page %5 | custom %6/%7 | type %8")
                 .arg(dump_QuotedText(core.ModelName()))
                 .arg(int(core.ErrorStyle()))
                 .arg(int(core.CommunicationType()))
                 .arg(int(dd.Country()))
                 .arg(dd.CodePage())
                 .arg(flag(dd.CustomCodePage()))
                 .arg(dd.CustomCodePageCode())
                 .arg(int(dd.DeviceType()));
    lines << QStringLiteral("low level: format %1 | checking %2 | status bytes %3 | transport RS232 %4 TCPIP %5")
                 .arg(int(low.ProtocolType()))
                 .arg(int(low.errorCheckType()))
                 .arg(low.statusBytes().ByteCountInUse())
                 .arg(flag(dd.TransportSupport().RS232), flag(dd.TransportSupport().TCPIP));
    for (int byte = 0; byte < low.statusBytes().ByteCountInUse(); ++byte) {
        for (int bit = 7; bit >= 0; --bit) {
            QString errors;
            for (TErrorChecking level : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser})
                errors += flag(low.get_sBytesCheckingFor(byte, bit, level));
            lines << QStringLiteral("bit %1.%2: use %3 | errors %4 | %5 | %6 | %7")
                         .arg(byte)
                         .arg(bit)
                         .arg(flag(low.get_sBytesBitInUse(byte, bit)), errors,
                              dump_QuotedText(low.get_sBytesDescription(byte, bit, 0)),
                              dump_QuotedText(low.get_sBytesDescription(byte, bit, 1)),
                              dump_QuotedText(low.get_sBytesDescription(byte, bit, 2)));
        }
    }
    for (const QString& line : dump_Commands(dd.cmds()))
        lines << QStringLiteral("command: ") + line;
    for (const TPCRItem& r : dd.pcrs()) {
        lines << QStringLiteral("record: %1 %2 | it is %3 | after %4 | rw %5 | type %6 | %7 | sources %8 %9 | %10")
                     .arg(r.CodeTxt, dump_QuotedText(r.Name))
                     .arg(int(r.ItIs))
                     .arg(int(r.MayUseAfter))
                     .arg(int(r.rwType))
                     .arg(int(r.ValueType))
                     .arg(dump_QuotedText(r.Value))
                     .arg(r.SourceIndex_1)
                     .arg(r.SourceIndex_2)
                     .arg(r.Version);
    }
    const TProps& props = core.OPOS().Props();
    const auto opos = [&lines](const char* kind, const TOPItem& item, const QString& value) {
        lines << QStringLiteral("opos %1: %2 %3 = %4 | %5 | after %6 | rw %7")
                     .arg(QLatin1String(kind))
                     .arg(item.dCode)
                     .arg(item.Name, value, item.Version)
                     .arg(int(item.UseAfter))
                     .arg(int(item.Mutability));
    };
    for (const TBItem& item : props.bValues)
        opos("bool", item, flag(item.Value));
    for (const TIItem& item : props.iValues)
        opos("int", item, QString::number(item.Value));
    for (const TSItem& item : props.sValues)
        opos("text", item, dump_QuotedText(item.Value));
    return lines;
}
