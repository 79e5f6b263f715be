#include "shell/Tdm.h"

#include <gtest/gtest.h>

TEST(IdentityNumbers, PersonalNumber)
{
    struct Case {
        const char* egn;
        bool valid;
    };
    const Case cases[] = {
        {"7505151232", true}, // 15 May 1975
        {"0345151231", true}, // month 45: 15 May 2003
        {" 7505151232 ", true}, // blanks around are trimmed
        {"9902301234", false}, // 30 February
        {"7525151237", true}, // month 25: 15 May 1875
        {"7505151233", false}, // wrong check digit
        {"750515123", false}, // nine digits
        {"75051512320", false}, // eleven digits
        {"75O5151232", false}, // a letter
        {"7500151231", false}, // month 0
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tdm::check_Correct_EGN(QString::fromLatin1(c.egn)), c.valid) << c.egn;
}

TEST(IdentityNumbers, CompanyNumber)
{
    struct Case {
        const char* eik;
        bool valid;
    };
    const Case cases[] = {
        {"123456786", true},     {"123456787", false},     {"100000550", true}, // first remainder 10, second 5
        {"1234567861237", true}, {"1234567861238", false}, {"1234567871237", false}, // the first nine are checked first
        {" 123456786", false}, // not trimmed
        {"123456786 ", false},   {"12345678", false},      {"12345678A", false},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tdm::check_Correct_EIK(QString::fromLatin1(c.eik)), c.valid) << c.eik;
}
