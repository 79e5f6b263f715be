#include "descriptions/series/StdBitDescriptions.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TLowLevel.h"

namespace {

// The texts of one status bit: Bulgarian (language 0) and English (language 1).
struct TBitTexts {
    QStringView bulgarian;
    QStringView english;
};

// clang-format off
const TBitTexts kTextsA[6][8] = {
    {
        {u"# Получените данни имат синктактична грешка.", u"# Incoming data has syntax error."}, // 0.0
        {u"# Кодът на получената команда е невалиден.", u"# Code of incoming command is invalid."}, // 0.1
        {u"Не е сверен часовника.", u"The clock needs setting."}, // 0.2
        {u"Не е свързан клиентски дисплей.", u"The customer display is not connected."}, // 0.3
        {u"# Повреден печатащ механизъм.", u"# Failure in the printing mechanism."}, // 0.4
        {u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’.", u"General error - this is OR of all errors marked with #."}, // 0.5
        {u"Отворен е капакът на принтера.", u"The printer cover is opened."}, // 0.6
        {u"Резервиран - винаги 1.", u"Reserved - always 1."}, // 0.7
    },
    {
        {u"Препълване на някои от сумите по време на изпълнение на команда.", u"Overflow during command execution."}, // 1.0
        {u"# Изпълнението на командата не е позволено в текущия фискален режим.", u"# If command cannot be performed in the current fiscal mode."}, // 1.1
        {u"# Извършено зануляване на оперативната памет.", u"# Operational memory was cleared."}, // 1.2
        {u"# Слаба батерия (Часовникът за реално време е в състояние RESET).", u"# Low battery (the clock is in reset state)."}, // 1.3
        {u"Отворен сторно бон.", u"Return receipt is opened."}, // 1.4
        {u"Отворен е служебен бон за печат на завъртян на 90 градуса текст.", u"It is opened an official receipt with 90 degree rotated text."}, // 1.5
        {u"Вграденият данъчен терминал не отговаря.", u"The internal tax terminal does not respond."}, // 1.6
        {u"Резервиран.", u"Reserved."}, // 1.7
    },
    {
        {u"# Свършила е хартията.", u"# End of paper."}, // 2.0
        {u"Близък край на хартия.", u"Not enough paper."}, // 2.1
        {u"Край на КЛЕН.", u"End of KLEN."}, // 2.2
        {u"Отворен е фискален бон.", u"A fiscal receipt is opened."}, // 2.3
        {u"Близък край на КЛЕН (по-малко от 10 MB от КЛЕН свободни).", u"Coming end of KLEN (10MB free)."}, // 2.4
        {u"Отворен е служебен бон.", u"A non-fiscal receipt is opened."}, // 2.5
        {u"КЛЕНът е почти препълнен (допускат се само определени бонове).", u"EJ is almost full (only some receipts are allowed)."}, // 2.6
        {u"Резервиран.", u"Reserved."}, // 2.7
    },
    {
        {u"Sw1.1 е в положение ON.", u"SW1 state."}, // 3.0
        {u"Sw1.2 е в положение ON.", u"SW2 state."}, // 3.1
        {u"Sw1.3 е в положение ON.", u"SW3 state."}, // 3.2
        {u"Sw1.4 е в положение ON.", u"SW4 state."}, // 3.3
        {u"Sw1.5 е в положение ON.", u"SW5 state."}, // 3.4
        {u"Sw1.6 е в положение ON.", u"SW6 state."}, // 3.5
        {u"Sw1.7 е в положение ON.", u"SW7 state."}, // 3.6
        {u"Резервиран.", u"Reserved."}, // 3.7
    },
    {
        {u"Грешка при запис във фискалната памет.", u"Error writing to the fiscal memory."}, // 4.0
        {u"Зададен е ЕИК.", u"ЕИК (Unified Identification Code) is set."}, // 4.1
        {u"Зададени са индивидуален номер на принтера и номер на фискалната памет.", u"Serial and fiscal memory number are set."}, // 4.2
        {u"Има място за по-малко от 50 записа във фискалната памет.", u"There is space for less then 50 reports in Fiscal memory."}, // 4.3
        {u"Фискалната памет е пълна.", u"Fiscal memory is full."}, // 4.4
        {u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5.", u"OR of all errors marked with ‘*’ from Bytes 4 и 5."}, // 4.5
        {u"Печатащата глава е прегряла.", u"Printing head is overheated."}, // 4.6
        {u"Резервиран.", u"Reserved."}, // 4.7
    },
    {
        {u"Фискалната памет е установена в режим READONLY (заключена)", u"The fiscal memory is in the “read-only” mode."}, // 5.0
        {u"Фискалната памет е форматирана", u"The fiscal memory is formatted."}, // 5.1
        {u"Неуспешен последен запис в фискалната памет", u"The last record in the fiscal memory is not successful."}, // 5.2
        {u"Фискалното устройство е във фискален режим", u"The device is in fiscal mode"}, // 5.3
        {u"Зададени са поне веднъж данъчните ставки", u"Tax rates have been set at least once."}, // 5.4
        {u"Грешка при четене от фискалната памет", u"Error during reading from the fiscal memory."}, // 5.5
        {u"Резервиран", u"Reserved."}, // 5.6
        {u"Резервиран", u"Reserved."}, // 5.7
    },
};

const TBitTexts kTextsB[6][8] = {
    {
        {u"# Получените данни имат синтактична грешка.", u"# The incoming data has syntax error."}, // 0.0
        {u"# Кодът на получената команда е невалиден.", u"# The code of the command is invalid."}, // 0.1
        {u"Часовникът не е установен.", u"The clock needs setting."}, // 0.2
        {u"Не е свързан клиентски дисплей.", u"The customer display is not connected."}, // 0.3
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 0.4
        {u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’.", u"General error - this is OR of all errors marked with #."}, // 0.5
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 0.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 0.7
    },
    {
        {u"Препълване на някои от сумите.", u"Overflow in some of the sums."}, // 1.0
        {u"Изпълнението не е позволено в текущия фискален режим.", u"Command cannot be performed in the current fiscal mode."}, // 1.1
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.2
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.3
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.4
        {u"Има неизпратени документи спрямо времето за предупреждение.", u"Unsent documents relative to the warning time"}, // 1.5
        {u"Вграденият данъчен терминал не отговаря.", u"The internal tax terminal does not respond."}, // 1.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 1.7
    },
    {
        {u"Свършила е хартията.", u"No paper."}, // 2.0
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 2.1
        {u"Край на КЛЕН (< 1 MB свободни).", u"EJournal end (< 1 MB free)."}, // 2.2
        {u"Отворен е фискален бон.", u"A fiscal receipt is opened."}, // 2.3
        {u"Близък край на КЛЕН (10 MB свободни).", u"EJournal near end (< 10MB free)."}, // 2.4
        {u"Отворен е служебен бон.", u"A non-fiscal receipt is opened."}, // 2.5
        {u"Не се използва.", u"Not used."}, // 2.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 2.7
    },
    {
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.0
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.1
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.2
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.3
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.4
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.5
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 3.7
    },
    {
        {u"Грешка при запис във фискалната памет.", u"Error while writing to the fiscal memory."}, // 4.0
        {u"Зададен е ЕИК.", u"EIK is set."}, // 4.1
        {u"Зададени са сериен номер и номер на фискалната памет.", u"Serial and FM numbers are set."}, // 4.2
        {u"Има място за по-малко от 50 записа във фискалната памет.", u"There is room for less then 50 reports in the memory."}, // 4.3
        {u"Фискалната памет е пълна.", u"The fiscal memory is full."}, // 4.4
        {u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5.", u"OR of all errors marked with ‘*’ from Bytes 4 и 5."}, // 4.5
        {u"Не се използва.", u"Not used."}, // 4.6
        {u"Резервиран – винаги е 1.", u"Reserved.Always 1."}, // 4.7
    },
    {
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.0
        {u"Фискалната памет е форматирана", u"The fiscal memory is formatted"}, // 5.1
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.2
        {u"Устройството е във фискален режим", u"The device is in fiscal mode"}, // 5.3
        {u"Зададени са поне веднъж данъчните ставки", u"Tax rates have been entered at least once"}, // 5.4
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.5
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.6
        {u"Резервиран – винаги е 1", u"Reserved.Always 1"}, // 5.7
    },
};

const TBitTexts kTextsC[8][8] = {
    {
        {u"# Получените данни имат синтактична грешка", u"# The incoming data has syntax error."}, // 0.0
        {u"# Кодът на получената команда е невалиден", u"# The code of the command is invalid."}, // 0.1
        {u"Не е сверен часовника", u"The real time clock is not synchronized."}, // 0.2
        {u"Резервиран – винаги е 0", u"Reserved. Always 0"}, // 0.3
        {u"(#) Механизмът на печатащото устройство има неизправност", u"# Failure in printing mechanism"}, // 0.4
        {u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’", u"General error - this is OR of all errors marked with #"}, // 0.5
        {u"Отворен е капакът на принтера", u"Cover is open"}, // 0.6
        {u"Резервиран – винаги е 1", u"Reserved. Always 1"}, // 0.7
    },
    {
        {u"# Препълване на някои от сумите по време на изпълнение на команда.", u"# Overflow during command execution"}, // 1.0
        {u"# Изпълнението на командата не е позволено в текущия фискален режим.", u"# Command is not permitted"}, // 1.1
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.2
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.3
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.4
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.5
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 1.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 1.7
    },
    {
        {u"Свършила е хартията.", u"End of paper"}, // 2.0
        {u"Останала е малко хартия", u"Near paper end"}, // 2.1
        {u"Край на КЛЕН", u"EJ is full"}, // 2.2
        {u"Отворен е фискален бон", u"A fiscal receipt is opened."}, // 2.3
        {u"Близък край на КЛЕН", u"EJ nearly full"}, // 2.4
        {u"Отворен е служебен бон", u"A non-fiscal receipt is opened"}, // 2.5
        {u"Не се използва", u"Reserved. Always 0"}, // 2.6
        {u"Резервиран – винаги е 1", u"Reserved. Always 1"}, // 2.7
    },
    {
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.0
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.1
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.2
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.3
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.4
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.5
        {u"Резервиран – винаги е 0.", u"Reserved. Always 0."}, // 3.6
        {u"Резервиран – винаги е 1.", u"Reserved. Always 1."}, // 3.7
    },
    {
        {u"Грешка при запис във фискалната памет.", u"* Error when trying to access data stored in the FM"}, // 4.0
        {u"Зададен е ЕИК.", u"Tax number is set"}, // 4.1
        {u"Зададени са сериен номер и номер на фискалната памет", u"Serial and FM numbers are set"}, // 4.2
        {u"Има място за по-малко от 60 записа във фискалната памет", u"There is room for less then 60 reports in the memory"}, // 4.3
        {u"* Фискалната памет е пълна", u"* The fiscal memory is full"}, // 4.4
        {u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5", u"OR of all errors marked with ‘*’ from Bytes 4 и 5"}, // 4.5
        {u"Fiscal memory is not found or damaged", u"Fiscal memory is not found or damaged"}, // 4.6
        {u"Резервиран – винаги е 1", u"Reserved.Always 1"}, // 4.7
    },
    {
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.0
        {u"Фискалната памет е форматирана", u"The fiscal memory is formatted"}, // 5.1
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.2
        {u"Устройството е във фискален режим", u"The device is in fiscal mode"}, // 5.3
        {u"Зададени са поне веднъж данъчните ставки", u"Tax rates have been entered at least once"}, // 5.4
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.5
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 5.6
        {u"Резервиран – винаги е 1", u"Reserved.Always 1"}, // 5.7
    },
    {
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.0
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.1
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.2
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.3
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.4
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.5
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 6.6
        {u"Резервиран – винаги е 1", u"Reserved.Always 1"}, // 6.7
    },
    {
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.0
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.1
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.2
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.3
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.4
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.5
        {u"Резервиран – винаги е 0", u"Reserved.Always 0"}, // 7.6
        {u"Резервиран – винаги е 1", u"Reserved.Always 1"}, // 7.7
    },
};

// clang-format on

// Series C: the bits in use, and the error flags at the levels ccProduction,
// ccDevelopmentAndTest, ccService and ccEndUser, highest bit first.
struct TBitsInUse {
    int byteIndex;
    std::initializer_list<int> bits;
};

struct TBitErrors {
    int byteIndex;
    int bitIndex;
    bool errorFor[4];
};

// clang-format off
const TBitsInUse kBitsInUse[] = {
    {0, {6, 5, 4, 2, 1, 0}},
    {1, {1, 0}},
    {2, {5, 4, 3, 2, 1, 0}},
    {4, {6, 5, 4, 3, 2, 1, 0}},
    {5, {4, 3, 1}},
};

const TBitErrors kBitErrors[] = {
    {0, 6, {false, true, false, true}},
    {0, 5, {false, true, false, true}},
    {0, 4, {true, true, false, true}},
    {0, 3, {false, false, false, false}},
    {0, 2, {false, true, false, true}},
    {0, 1, {true, true, true, true}},
    {0, 0, {true, true, true, true}},
    {1, 1, {true, true, true, true}},
    {1, 0, {true, true, true, true}},
    {2, 2, {false, false, false, true}},
    {2, 0, {false, true, false, true}},
    {4, 5, {true, true, true, true}},
    {4, 4, {true, true, true, true}},
    {4, 0, {true, true, true, true}},
};

// clang-format on

constexpr TErrorChecking kLevels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};

template <std::size_t Bytes>
QString textOf(const TBitTexts (&table)[Bytes][8], int byteIndex, int bitIndex, bool english)
{
    if (byteIndex < 0 || byteIndex >= int(Bytes) || bitIndex < 0 || bitIndex > 7)
        return {};
    const TBitTexts& texts = table[byteIndex][bitIndex];
    return (english ? texts.english : texts.bulgarian).toString();
}

} // namespace

QString get_StdBitDescription(TSeria series, int byteIndex, int bitIndex, int languageIndex)
{
    switch (series) {
    case seriaA:
        return get_StdBitDescription_A(byteIndex, bitIndex, languageIndex);
    case seriaB:
        return get_StdBitDescription_B(byteIndex, bitIndex, languageIndex);
    case seriaC:
        return get_StdBitDescription_C(byteIndex, bitIndex, languageIndex);
    default:
        return {};
    }
}

QString get_StdBitDescription_A(int byteIndex, int bitIndex, int languageIndex)
{
    return textOf(kTextsA, byteIndex, bitIndex, languageIndex == 1);
}

QString get_StdBitDescription_B(int byteIndex, int bitIndex, int languageIndex)
{
    return textOf(kTextsB, byteIndex, bitIndex, languageIndex == 1);
}

QString get_StdBitDescription_C(int byteIndex, int bitIndex, int languageIndex)
{
    if (languageIndex != 0 && languageIndex != 1)
        return QStringLiteral("Unknown language description.");
    return textOf(kTextsC, byteIndex, bitIndex, languageIndex == 1);
}

// The results of the table writers are not looked at: a refused write is passed
// over and the next one made.
void init_sBytesInUse(TSeria series, TFiscalDevice& core, int byteIndex)
{
    if (series != seriaC)
        return;
    TLowLevel& low = core.dd().LowLevel();
    for (const TBitsInUse& row : kBitsInUse) {
        if (row.byteIndex != byteIndex)
            continue;
        for (int bit : row.bits)
            low.set_sBytesBitInUse(byteIndex, bit, true);
    }
}

void init_sBytesChecking(TSeria series, TFiscalDevice& core, int byteIndex)
{
    if (series != seriaC)
        return;
    TLowLevel& low = core.dd().LowLevel();
    for (const TBitErrors& row : kBitErrors) {
        if (row.byteIndex != byteIndex)
            continue;
        for (int level = 0; level < 4; ++level)
            low.set_sBytesChecking(byteIndex, row.bitIndex, kLevels[level], row.errorFor[level]);
    }
}
