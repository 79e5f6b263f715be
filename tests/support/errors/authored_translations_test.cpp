// Translations written for this program where the catalogue gave none: each
// stands in a slot marked as written here (the catalogue's own texts never
// change) and reads as given below.
#include "tests/support/errors/TableChecks.h"

#include <string_view>

namespace {

struct Authored {
    int32_t code;
    ErrorSlot slot;
    const char* text;
};

// clang-format off
const Authored kAuthored[] = {
    // In-Application Programming: the device's flash written by its own firmware
    {-101005, slotBulgarian, "Обща логическа грешка: Грешка при програмиране на флаш паметта на устройството от приложението (IAP)"},
    {-101005, slotRussian, "Ошибка программирования флеш-памяти устройства из приложения (IAP)"},
    {-101005, slotRomanian, "Eroare logica : Eroare la programarea memoriei flash a dispozitivului din aplicatie (IAP)"},
    {-101005, slotPolish, "Typowy błąd logiczny: Błąd programowania pamięci flash urządzenia z poziomu aplikacji (IAP)"},
    // a value that was never entered, not an "empty" one
    {-102003, slotPolish, "Błąd kasy: Numer identyfikacyjny nie został wprowadzony"},
    {-102010, slotPolish, "Błąd kasy: Wiersze nagłówka nie zostały wprowadzone."},
    {-102012, slotPolish, "Błąd kasy: Numer pamięci fiskalnej nie został wprowadzony"},
    {-102013, slotPolish, "Błąd kasy: Nazwa serwisanta nie została wprowadzona"},
    {-102014, slotPolish, "Błąd kasy: Identyfikator serwisanta nie został wprowadzony"},
    {-102015, slotPolish, "Błąd kasy: Identyfikator urzędu skarbowego nie został wprowadzony!"},
    {-102017, slotPolish, "Błąd kasy: Numer podatkowy nie został wprowadzony"},
    {-110110, slotPolish, "Błąd urządzenia: Numer raportu Z i numer zmiany nie są zgodne"},
    {-110700, slotPolish, "Błąd sieci: Nie można ustalić adresu"},
    {-100406, slotBulgarian, "Грешка в печатащия механизъм: Сензор за черен маркер - не се използва"},
    {-107002, slotBulgarian, "Сертификатът вече съществува"},
    {-111088, slotBulgarian, "Забранен признак на стоката"},
    {-111527, slotBulgarian, "Грешка при работа с пинпад: Невалидна дължина на остатъка от публичния ключ на издателя или на картата (ICC)"},
    {-111546, slotBulgarian, "Грешка при работа с пинпад: Грешка в комуникацията"},
    // the words of the catalogue's own texts: -9 and the prefix of group 7
    {-110301, slotPolish, "Błąd działania: Niewłaściwe parametry"},
    {-111503, slotPolish, "Błąd pinpada: Niewłaściwy parametr"},
    {-33055, slotPolish, "Typowy błąd logiczny: odpowiedź F."},
};
// clang-format on

std::string_view textOf(int32_t code, ErrorSlot slot)
{
    const TErrorRow* row = table_checks::rowOf(code);
    return row && row->text[slot] ? std::string_view(row->text[slot]) : std::string_view("<none>");
}

} // namespace

TEST(AuthoredTranslations, ReadAsWrittenInTheirMarkedSlots)
{
    for (const Authored& r : kAuthored) {
        SCOPED_TRACE(testing::Message() << r.code << " slot " << int(r.slot));
        const TErrorRow* row = table_checks::rowOf(r.code);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(table_checks::hasSlot(row->authored, r.slot)) << "a text the catalogue gives";
        EXPECT_EQ(textOf(r.code, r.slot), r.text);
    }
}

TEST(AuthoredTranslations, TheCatalogueTextsTheyFollowStand)
{
    EXPECT_EQ(textOf(-9, slotPolish), "Niewłaściwy parametr.");
    EXPECT_EQ(textOf(-101000, slotPolish).substr(0, std::string_view("Typowy błąd logiczny:").size()),
              "Typowy błąd logiczny:");
    EXPECT_EQ(textOf(-110100, slotBulgarian), "Грешка в устройството: Грешка в комуникацията");
    EXPECT_EQ(textOf(-101005, slotEnglish), "Common logical error: In Application Programming error");
    EXPECT_EQ(textOf(-110700, slotBulgarian), "Интернет грешка: Не може да се намери адреса");
}

// The cash register's "... is empty" rows (-102018 .. -102000) say in Polish
// that a value was not entered.
TEST(AuthoredTranslations, NoPolishCashRegisterRowCallsAValueEmpty)
{
    for (int32_t code = -102018; code <= -102000; ++code) {
        const std::string_view polish = textOf(code, slotPolish);
        EXPECT_EQ(polish.find("pust"), std::string_view::npos) << code << ": " << polish;
    }
}
