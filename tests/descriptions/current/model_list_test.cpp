// The list the shell binds models from.
#include "descriptions/current/CurrentModels.h"
#include "tests/descriptions/current/CurrentCases.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CurrentModelClasses, ListsEveryClassOnceWithAFactoryOfItsOwnRow)
{
    const auto classes = current::currentModelClasses();
    ASSERT_EQ(classes.size(), std::size(current_test::kClassCases));
    std::set<std::u16string_view> names;
    std::set<int> codes;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const current::TCurrentModelClass& entry = classes[i];
        const current_test::ClassCase& expected = current_test::kClassCases[i];
        EXPECT_EQ(QString::fromUtf16(entry.row->className.data(), entry.row->className.size()),
                  QLatin1String(expected.className));
        EXPECT_TRUE(names.insert(entry.row->className).second);
        if (entry.row->modelCode >= 0) {
            EXPECT_TRUE(codes.insert(entry.row->modelCode).second) << entry.row->modelCode;
        }
        const auto made = entry.create();
        EXPECT_EQ(&made->modelRow(), entry.row);
        EXPECT_EQ(made->fCore(), nullptr);
        EXPECT_EQ(&expected.make()->modelRow(), entry.row);
    }
    EXPECT_EQ(codes.size(), 26u); // TBGR_KC_43 and TBGR_KF_81 have no model code
}

} // namespace
