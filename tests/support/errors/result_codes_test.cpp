// The named result codes: each is one code, in the program's own range, and
// the catalogue has its text in English and in Bulgarian.
#include "support/ResultCodes.h"
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(ResultCodes, EveryNamedCodeHasItsEnglishAndBulgarianText)
{
    ASSERT_FALSE(rc::kNamedCodes.empty());
    for (const rc::TNamedCode& named : rc::kNamedCodes) {
        SCOPED_TRACE(named.name);
        const TErrorTable* table = errorTableOfGroup(classify_ErrorCode(named.code));
        ASSERT_NE(table, nullptr) << named.code;
        const TErrorRow* row = findErrorRow(*table, named.code);
        ASSERT_NE(row, nullptr) << named.code;
        for (TErrorLanguages language : {TErrorLanguages::English, TErrorLanguages::Bulgarian}) {
            const QString text = resolve_ErrorText(named.code, language);
            EXPECT_FALSE(text.trimmed().isEmpty()) << named.code;
            EXPECT_FALSE(text.startsWith("General error/Unknown error. [")) << named.code;
        }
    }
}

TEST(ResultCodes, NamesAndCodesAreUniqueAndInTheProgramRange)
{
    std::set<int> codes;
    std::set<std::string> names;
    for (const rc::TNamedCode& named : rc::kNamedCodes) {
        EXPECT_TRUE(codes.insert(named.code).second) << "code defined twice: " << named.code;
        EXPECT_TRUE(names.insert(named.name).second) << "name defined twice: " << named.name;
        EXPECT_GE(named.code, -100000) << named.name; // device codes are passed through, not named
        EXPECT_LE(named.code, -1) << named.name;
    }
}
