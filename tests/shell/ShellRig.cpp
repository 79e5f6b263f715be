#include "tests/shell/ShellRig.h"

#include "core/model/TDescriptionRows.h"

namespace shelltest {

namespace {

// clang-format off
const TCommandRow kCommands[] = {
    {.code = 38, .name = u"Echo", .params = {in(u"Text", ptString, 0, 30, chk("X")), out(u"Result", ptString, 0, 30, chk("-"))}},
    {.code = 39, .name = u"Hidden", .visible = false, .params = {in(u"Text", ptString, 0, 30, chk("X"))}},
    {.code = 40, .name = u"NoOutputs", .params = {in(u"Text", ptString, 0, 30, chk("X"))}},
    {.code = 41, .name = u"NoInputs", .params = {out(u"Value", ptString, 0, 30, chk("-"))}},
    {.code = 48, .name = u"OpenReceipt", .params = {in(u"OperatorNumber", ptInteger, 1, 2, chk("P")).with(first()),
                                                   in(u"OperatorPassword", ptString, 1, 8, chk("PX")).with(next()),
                                                   in(u"TillNumber", ptInteger, 1, 5, chk("P")).with(next())}},
};
// clang-format on

} // namespace

std::span<const TCommandRow> TestModel::commandRows() const
{
    return kCommands;
}

// clang-format off
const TModelRow kRows[] = {
    {dm_KL_KC43, "KC43_KL", makeModel<TestType1>, use_ByRow | use_Init},
    {dm_KL_KC43D, "KC43_KL", makeModel<TestType1>, use_ByRow},
    {dm_DV_KC43_05, "KC43_DV", makeModel<TestType1>, use_Init},
    {dm_KL_KA19, "KA19_KL_", makeModel<TestType1>, use_ByRow | use_Init},
    {dm_KB_32, "KB32_KL", makeModel<TestType2>, use_ByRow | use_Init},
    {dm_KL_KA21, "KA21_KL", makeModel<TestType1>, use_ByRow | use_Init},
    {dm_TKL_KA21, "KA21_TKL", makeModel<TestType1>, use_ByRow},
    {dm_KC49, "KC_49", makeModel<TestType1>, use_All},
    {dm_KC47, "KC_47", makeModel<TestType1>, use_All},
    {dm_KA13, "KA_13", makeModel<TestType1>, use_All},
    {dm_KB32X, "KB_32X", makeModel<TestType2>, use_All},
    {dm_KC45, "KC_45", makeModel<TestType1>, use_All},
    {dm_UNKNOWN, "KF_81", makeModel<TestType1>, use_None},
};
// clang-format on

std::span<const TModelRow> testModelRows()
{
    return kRows;
}

std::vector<std::span<const TModelRow>> testFamilies()
{
    return {testModelRows()};
}

} // namespace shelltest
