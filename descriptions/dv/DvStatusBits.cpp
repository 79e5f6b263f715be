// The status bits of the DV models: per bit the in-use mark, the error flags at
// ccProduction, ccDevelopmentAndTest, ccService and ccEndUser, and the Bulgarian and
// English texts (text 0 keeps what the table holds). Bits 6 and 7 have no error in
// any model; their flags are written too, so a binding never keeps flags that an
// earlier description left there. KC-41DV counts the errors of KC-51 05.
#include "descriptions/dv/DvStatusBits.h"

namespace dv {
namespace {

// clang-format off
const TStatusBitRow kKC51_05[] = {
    {0, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {0, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {0, 5, true, {false, true, false, true}, {}, u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’.", u"General error - this is OR of all errors marked with #."},
    {0, 4, true, {false, false, false, false}, {}, u"#Механизмът на печатащото устройство има неизправност.", u"#Failure in printing mechanism."},
    {0, 3, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {0, 2, true, {false, true, false, true}, {}, u"Часовникът не е установен.", u"The clock needs setting."},
    {0, 1, true, {true, true, true, true}, {}, u"#Кодът на получената команда е невалиден.", u"# Code of incoming command is invalid."},
    {0, 0, true, {true, true, true, true}, {}, u"#Получените данни имат синктактична грешка.", u"# Incoming data has syntax error."},
    {1, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {1, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {1, 5, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {1, 4, true, {false, false, false, false}, {}, u"#Установено разрушаване на съдържанието на оперативната памет (RAM) след включване", u"#RAM failure after switch ON."},
    {1, 3, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {1, 2, true, {false, false, false, false}, {}, u"#Извършено зануляване на оперативната памет.", u"#Operational memory was cleared."},
    {1, 1, true, {true, true, true, true}, {}, u"#Изпълнението на командата не е позволено в текущия фискален режим.", u"#If command cannot be performed in the current fiscal mode."},
    {1, 0, true, {true, true, true, true}, {}, u"При изпълнение на командата се е получило препълване на някои полета от сумите. Статус 1.1 също ще се установи и командата няма да предизвика промяна на данните в ФУ.", u"If during command some of the fields for the sums overflow. Status 1.1 will also be set and the command will not cause changes to the data in the printer."},
    {2, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {2, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {2, 5, true, {false, false, false, false}, {}, u"Отворен е служебен бон.", u"A non-fiscal receipt is opened."},
    {2, 4, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {2, 3, true, {false, false, false, false}, {}, u"Отворен е фискален бон.", u"A fiscal receipt is opened."},
    {2, 2, true, {false, true, false, true}, {}, u"Не се използува.", u"Control paper end."},
    {2, 1, true, {false, false, false, false}, {}, u"Не се използува.", u"Not enough paper."},
    {2, 0, true, {false, true, false, true}, {}, u"#Свършила е хартията. Ако се вдигне този флаг по време на команда, свързана с печат, то командата е отхвърлена и не е променила състоянието на ФУ.", u"#No paper - valid for both paper rolls. If the flag is raised during a print-related command it will be rejected and the status of the printer will remain unchanged."},
    {3, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {3, 6, true, {false, false, false, false}, {}, u"Състояние на Sw22.", u"SW22 state."},
    {3, 5, true, {false, false, false, false}, {}, u"Състояние на Sw21.", u"SW21 state."},
    {3, 4, true, {false, false, false, false}, {}, u"Състояние на Sw15.", u"SW15 state."},
    {3, 3, true, {false, false, false, false}, {}, u"Състояние на Sw14.", u"SW14 state."},
    {3, 2, true, {false, false, false, false}, {}, u"Състояние на Sw13.", u"SW13 state."},
    {3, 1, true, {false, false, false, false}, {}, u"Състояние на Sw12.", u"SW12 state."},
    {3, 0, true, {false, false, false, false}, {}, u"Състояние на Sw11", u"SW11 state."},
    {4, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {4, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {4, 5, true, {false, true, false, true}, {}, u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5.", u"OR of all errors marked with ‘*’ from Bytes 4 и 5."},
    {4, 4, true, {false, true, false, true}, {}, u"*Фискалната памет е пълна.", u"*Fiscal memory is fully engaged."},
    {4, 3, true, {false, false, false, false}, {}, u"Има място за по-малко от 50 записа във фискалната памет.", u"There is space for less then 50 reports in Fiscal memory."},
    {4, 2, true, {false, false, false, false}, {}, u"Зададени са индивидуален номер на принтера и номер на фискалната памет.", u"Serial and FM number set."},
    {4, 1, true, {false, false, false, false}, {}, u"Зададен е ЕИК.", u"ЕИК (EIK - Unified Identification Code) is set."},
    {4, 0, true, {false, true, false, true}, {}, u"*Грешка при запис във фискалната памет.", u"*There is an error during entry in the fiscal memory."},
    {5, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {5, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Reserved."},
    {5, 5, true, {false, false, false, false}, {}, u"Грешка при четене от фискалната памет.", u"Error during reading from the fiscal memory."},
    {5, 4, true, {false, false, false, false}, {}, u"Зададени са поне веднъж данъчните ставки.", u"Tax rates have been entered at least once."},
    {5, 3, true, {false, false, false, false}, {}, u"Фискалното устройство е във фискален режим.", u"The printer is in a fiscal mode."},
    {5, 2, true, {false, false, false, false}, {}, u"Не се използува.", u"The last record in the fiscal memory is not successful."},
    {5, 1, true, {false, false, false, false}, {}, u"Фискалната памет е форматирана.", u"The fiscal memory is formatted."},
    {5, 0, true, {false, false, false, false}, {}, u"*Фискалната памет е установена в режим READONLY (заключена).", u"*The fiscal memory is in the “read-only” mode."},
};
const TStatusBitRow kKC43_DV[] = {
    {0, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {0, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {0, 5, true, {false, true, false, true}, {}, u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’.", u"General error - this is OR of all errors marked with #."},
    {0, 4, true, {false, false, false, false}, {}, u"#Механизмът на печатащото устройство има неизправност.", u"#Failure in printing mechanism."},
    {0, 3, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {0, 2, true, {false, true, false, true}, {}, u"Часовникът не е установен.", u"The clock needs setting."},
    {0, 1, true, {true, true, true, true}, {}, u"#Кодът на получената команда е невалиден.", u"#Code of incoming command is invalid."},
    {0, 0, true, {true, true, true, true}, {}, u"#Получените данни имат синктактична грешка.", u"#Incoming data has syntax error."},
    {1, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {1, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {1, 5, false, {false, false, false, false}, {}, u"Отворен е капакът на принтера.", u"Printer cover is opened."},
    {1, 4, true, {false, false, false, false}, {}, u"#Установено разрушаване на съдържанието на оперативната памет (RAM) след включване", u"#RAM failure after switch ON."},
    {1, 3, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {1, 2, true, {false, false, false, false}, {}, u"#Извършено зануляване на оперативната памет.", u"#Operational memory was cleared."},
    {1, 1, true, {true, true, true, true}, {}, u"#Изпълнението на командата не е позволено в текущия фискален режим.", u"#If command cannot be performed in the current fiscal mode."},
    {1, 0, true, {true, true, true, true}, {}, u"При изпълнение на командата се е получило препълване на някои полета от сумите. Статус 1.1 също ще се установи и командата няма да предизвика промяна на данните в ФУ.", u"If during command some of the fields for the sums overflow. Status 1.1 will also be set and the command will not cause changes to the data in the printer."},
    {2, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {2, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {2, 5, true, {false, false, false, false}, {}, u"Отворен е служебен бон.", u"A non-fiscal receipt is opened."},
    {2, 4, false, {false, false, false, false}, {}, u"Близък край на контролна лента.", u"Coming end of control paper."},
    {2, 3, true, {false, false, false, false}, {}, u"Отворен е фискален бон.", u"A fiscal receipt is opened."},
    {2, 2, true, {false, true, false, true}, {}, u"Край на контролна лента.", u"Control paper end."},
    {2, 1, true, {false, false, false, false}, {}, u"Близък край на хартия.", u"Not enough paper."},
    {2, 0, true, {false, true, false, true}, {}, u"#Свършила е хартията. Ако се вдигне този флаг по време на команда, свързана с печат, то командата е отхвърлена и не е променила състоянието на ФУ.", u"#No paper - valid for both paper rolls. If the flag is raised during a print-related command it will be rejected and the status of the printer will remain unchanged."},
    {3, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {3, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {3, 5, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {3, 4, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {3, 3, true, {false, false, false, false}, {}, u"Състояние на Sw4.", u"SW4 state."},
    {3, 2, true, {false, false, false, false}, {}, u"Състояние на Sw3.", u"SW3 state."},
    {3, 1, true, {false, false, false, false}, {}, u"Състояние на Sw2.", u"SW2 state."},
    {3, 0, true, {false, false, false, false}, {}, u"Състояние на Sw1", u"SW1 state."},
    {4, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {4, 6, false, {false, false, false, false}, {}, u"Не се използува.", u"Not used."},
    {4, 5, true, {false, true, false, true}, {}, u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5.", u"OR of all errors marked with ‘*’ from Bytes 4 и 5."},
    {4, 4, true, {false, true, false, true}, {}, u"*Фискалната памет е пълна.", u"*Fiscal memory is fully engaged."},
    {4, 3, true, {false, false, false, false}, {}, u"Има място за по-малко от 50 записа във фискалната памет.", u"There is space for less then 50 reports in Fiscal memory."},
    {4, 2, true, {false, false, false, false}, {}, u"Зададени са индивидуален номер на принтера и номер на фискалната памет.", u"Serial and FM number set."},
    {4, 1, true, {false, false, false, false}, {}, u"Зададен е ЕИК.", u"ЕИК (EIK - Unified Identification Code) is set."},
    {4, 0, true, {false, true, false, true}, {}, u"*Грешка при запис във фискалната памет.", u"*There is an error during entry in the fiscal memory."},
    {5, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {5, 6, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {5, 5, true, {false, false, false, false}, {}, u"Грешка при четене от фискалната памет.", u"Error during reading from the fiscal memory."},
    {5, 4, true, {false, false, false, false}, {}, u"Зададени са поне веднъж данъчните ставки.", u"Tax rates have been entered at least once."},
    {5, 3, true, {false, false, false, false}, {}, u"Фискалното устройство е във фискален режим.", u"The printer is in a fiscal mode."},
    {5, 2, true, {false, false, false, false}, {}, u"Неуспешен последен запис в фискалната памет.", u"The last record in the fiscal memory is not successful."},
    {5, 1, true, {false, false, false, false}, {}, u"Фискалната памет е форматирана.", u"The fiscal memory is formatted."},
    {5, 0, true, {false, false, false, false}, {}, u"*Фискалната памет е установена в режим READONLY (заключена).", u"*The fiscal memory is in the “read-only” mode."},
};
const TStatusBitRow kKC41_DV[] = {
    {0, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {0, 6, true, {false, false, false, false}, {}, u"Отворен е капакът на принтера.", u"Printer cover is opened."},
    {0, 5, true, {false, true, false, true}, {}, u"Обща грешка - това е OR на всички грешки, маркирани с ‘#’.", u"General error - this is OR of all errors marked with #."},
    {0, 4, true, {false, false, false, false}, {}, u"#Механизмът на печатащото устройство има неизправност.", u"#Failure in printing mechanism."},
    {0, 3, true, {false, false, false, false}, {}, u"Не е свързан клиентски дисплей.", u"Not connected a customer display."},
    {0, 2, true, {false, true, false, true}, {}, u"Часовникът не е установен.", u"The clock needs setting."},
    {0, 1, true, {true, true, true, true}, {}, u"#Кодът на получената команда е невалиден.", u"# Code of incoming command is invalid."},
    {0, 0, true, {true, true, true, true}, {}, u"#Получените данни имат синктактична грешка.", u"# Incoming data has syntax error."},
    {1, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {1, 6, true, {false, false, false, false}, {}, u"Електронната контролна лента е отпечатана.", u"EJ is printed."},
    {1, 5, true, {false, false, false, false}, {}, u"Отворен е служебен бон за печат на завъртян на 90 градуса текст.", u"It is opened an official receipt with 90 degree rotated text."},
    {1, 4, true, {false, false, false, false}, {}, u"#Установено разрушаване на съдържанието на оперативната памет (RAM) след включване", u"#RAM failure after switch ON."},
    {1, 3, true, {false, false, false, false}, {}, u"#Слаба батерия (Часовникът за реално време е в състояние RESET).", u"#Low battery (the clock is in reset state)."},
    {1, 2, true, {false, false, false, false}, {}, u"#Извършено зануляване на оперативната памет.", u"#Operational memory was cleared."},
    {1, 1, true, {true, true, true, true}, {}, u"#Изпълнението на командата не е позволено в текущия фискален режим.", u"#If command cannot be performed in the current fiscal mode."},
    {1, 0, true, {true, true, true, true}, {}, u"При изпълнение на командата се е получило препълване на някои полета от сумите. Статус 1.1 също ще се установи и командата няма да предизвика промяна на данните в ФУ.", u"If during command some of the fields for the sums overflow. Status 1.1 will also be set and the command will not cause changes to the data in the printer."},
    {2, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved"},
    {2, 6, true, {false, false, false, false}, {}, u"Електронната контролна лента не е празна.", u"EJ is not empty."},
    {2, 5, true, {false, false, false, false}, {}, u"Отворен е служебен бон.", u"A non-fiscal receipt is opened."},
    {2, 4, true, {false, false, false, false}, {}, u"Близък край на електронната контролна лента (90% запълнена).", u"Coming end of EJ (90% full)."},
    {2, 3, true, {false, false, false, false}, {}, u"Отворен е фискален бон.", u"A fiscal receipt is opened."},
    {2, 2, true, {false, true, false, true}, {}, u"Край на електронната контролна лента (95% запълнена).", u"Journal paper end(95% full)."},
    {2, 1, true, {false, false, false, false}, {}, u"Близък край на хартия.", u"Not enough paper."},
    {2, 0, true, {false, true, false, true}, {}, u"#Свършила е хартията. Ако се вдигне този флаг по време на команда, свързана с печат, то командата е отхвърлена и не е променила състоянието на ФУ.", u"#No paper - valid for both paper rolls. If the flag is raised during a print-related command it will be rejected and the status of the printer will remain unchanged."},
    {3, 7, false, {false, false, false, false}, {}, u"Резервиран – винаги е 1.", u"Reserved."},
    {3, 6, true, {false, false, false, false}, {}, u"Състояние на Sw7.", u"SW7 state."},
    {3, 5, true, {false, false, false, false}, {}, u"Състояние на Sw6.", u"SW6 state."},
    {3, 4, true, {false, false, false, false}, {}, u"Състояние на Sw5.", u"SW5 state."},
    {3, 3, true, {false, false, false, false}, {}, u"Състояние на Sw4.", u"SW4 state."},
    {3, 2, true, {false, false, false, false}, {}, u"Състояние на Sw3.", u"SW3 state."},
    {3, 1, true, {false, false, false, false}, {}, u"Състояние на Sw2.", u"SW2 state."},
    {3, 0, true, {false, false, false, false}, {}, u"Състояние на Sw1", u"SW1 state."},
    {4, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {4, 6, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {4, 5, true, {false, true, false, true}, {}, u"OR на всички грешки, маркирани с ‘*’ от байтове 4 и 5.", u"OR of all errors marked with ‘*’ from Bytes 4 и 5."},
    {4, 4, true, {false, true, false, true}, {}, u"*Фискалната памет е пълна.", u"*Fiscal memory is fully engaged."},
    {4, 3, true, {false, false, false, false}, {}, u"Има място за по-малко от 50 записа във фискалната памет.", u"There is space for less then 50 reports in Fiscal memory."},
    {4, 2, false, {false, false, false, false}, {}, u"Зададени са индивидуален номер на принтера и номер на фискалната памет.", u"Serial and FM number set."},
    {4, 1, true, {false, false, false, false}, {}, u"Зададен е ЕИК.", u"ЕИК (EIK - Unified Identification Code) is set."},
    {4, 0, true, {false, true, false, true}, {}, u"*Грешка при запис във фискалната памет.", u"*There is an error during entry in the fiscal memory."},
    {5, 7, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {5, 6, false, {false, false, false, false}, {}, u"Резервиран.", u"Reserved."},
    {5, 5, true, {false, false, false, false}, {}, u"Грешка при четене от фискалната памет.", u"Error during reading from the fiscal memory."},
    {5, 4, true, {false, false, false, false}, {}, u"Зададени са поне веднъж данъчните ставки.", u"Tax rates have been entered at least once."},
    {5, 3, true, {false, false, false, false}, {}, u"Фискалното устройство е във фискален режим.", u"The printer is in a fiscal mode."},
    {5, 2, true, {false, false, false, false}, {}, u"*Неуспешен последен запис в фискалната памет.", u"*The last record in the fiscal memory is not successful."},
    {5, 1, true, {false, false, false, false}, {}, u"Фискалната памет е форматирана.", u"The fiscal memory is formatted."},
    {5, 0, true, {false, false, false, false}, {}, u"*Фискалната памет е установена в режим READONLY (заключена).", u"*The fiscal memory is in the “read-only” mode."},
};
// clang-format on

} // namespace

std::span<const TStatusBitRow> kc51StatusBits()
{
    return kKC51_05;
}

std::span<const TStatusBitRow> kc43StatusBits()
{
    return kKC43_DV;
}

std::span<const TStatusBitRow> kc41StatusBits()
{
    return kKC41_DV;
}

} // namespace dv
