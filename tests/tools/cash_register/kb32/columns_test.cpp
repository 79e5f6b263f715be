// The X-series item and client columns: each place (grid, CSV file, answer field, write)
// held by one column, without gaps, and the item file's layout as the tool has always
// written it.
#include "tools/cash_register/kb32/TKB32Columns.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

struct Place {
    const char* label;
    std::function<int(const TKB32Column&)> of;
    int first;
};

TEST(KB32Columns, EveryPlaceIsHeldOnceAndWithoutGaps)
{
    const Place places[] = {{"grid", [](const TKB32Column& c) { return c.gridPosition; }, 0},
                            {"csv", [](const TKB32Column& c) { return c.csvPosition; }, 0},
                            {"answer", [](const TKB32Column& c) { return c.answerField; }, 1},
                            {"write", [](const TKB32Column& c) { return c.writePosition; }, 1}};
    for (const auto& [table, columns] : {std::pair{"items", kb32columns::items()}, std::pair{"clients", kb32columns::clients()}}) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(table) + " " + p.label);
            std::set<int> held;
            for (const TKB32Column& c : columns) {
                if (p.of(c) >= 0) {
                    EXPECT_TRUE(held.insert(p.of(c)).second) << c.name;
                }
            }
            if (!held.empty()) {
                EXPECT_GE(*held.begin(), p.first);
                EXPECT_EQ(*held.rbegin() - *held.begin() + 1, int(held.size())) << "a gap";
            }
        }
    }
    // Written columns say how; the others are not written.
    for (const TKB32Column& c : kb32columns::items())
        EXPECT_EQ(c.writePosition < 0, c.wire == TKB32Wire::None) << c.name;
}

TEST(KB32Columns, TheItemFileKeepsItsLayoutAndTheGridItsOrder)
{
    struct Expected {
        const char* field;
        const char* blank;
    };
    const Expected expected[] = {{"PLU", nullptr},     {"Name", nullptr},     {"VAT", "1"},      {"Dept", "1"},
                                 {"Stock", "1"},       {"PriceType", "0"},    {"Price", "0"},    {"Turnover", "0"},
                                 {"SoldQty", "0"},     {"StockQty", "0"},     {"Barcode1", nullptr}, {"Barcode2", nullptr},
                                 {"Barcode3", nullptr}, {"Barcode4", nullptr}, {"mUnit", "0"}};
    const std::span<const TCsvColumn> file = kb32columns::itemsCsv();
    ASSERT_EQ(file.size(), std::size(expected));
    for (std::size_t i = 0; i < file.size(); ++i) {
        SCOPED_TRACE(expected[i].field);
        EXPECT_STREQ(file[i].field, expected[i].field);
        EXPECT_EQ(QString::fromUtf8(file[i].defaultText), QString::fromUtf8(expected[i].blank));
        EXPECT_EQ(file[i].whenRefused, nullptr);
    }
    EXPECT_EQ(QString::fromUtf16(file[9].title), QStringLiteral("Налично к-во"));
    EXPECT_EQ(file[6].value, TCsvValue::Money);
    EXPECT_EQ(file[8].value, TCsvValue::Quantity);
    EXPECT_EQ(kb32columns::gridOrder(kb32columns::clients()),
              QStringList({"ID", "EIK", "EIK_Type", "Receiver", "Client", "TaxNO", "Address1", "Address2"}));
    EXPECT_EQ(kb32columns::gridOrder(kb32columns::items()).mid(0, 3), QStringList({"PLU", "VAT", "Name"}));
}

} // namespace
