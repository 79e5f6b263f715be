// The description's item lists: a const list hands out const items only, so code
// that reads a description cannot change it by the way.
#include "core/model/TCustomCommands.h"
#include "core/model/TIOParameters.h"
#include "core/model/TPCR.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

template <class List>
using ItemOf = decltype(*std::declval<List&>().begin());

// clang-format off
static_assert(std::is_same_v<decltype(std::declval<const TIOParameters&>().GetItem(0)), const TIOItem*>);
static_assert(std::is_same_v<decltype(std::declval<const TIOParameters&>()[0]), const TIOItem&>);
static_assert(std::is_same_v<decltype(std::declval<const TIOParameters&>().last()), const TIOItem*>);
static_assert(std::is_same_v<decltype(std::declval<const TIOParameters&>().find(QString())), const TIOItem*>);
static_assert(std::is_same_v<ItemOf<const TIOParameters>, const TIOItem&>);
static_assert(std::is_same_v<ItemOf<TIOParameters>, TIOItem&>);
static_assert(std::is_same_v<decltype(std::declval<const TCustomCommands&>().GetItem(0)), const TCommandsItem*>);
static_assert(std::is_same_v<decltype(std::declval<const TCustomCommands&>().findByName(QString())), const TCommandsItem*>);
static_assert(std::is_same_v<decltype(std::declval<const TCustomCommands&>().findByNumbers(0, 0, 0)), const TCommandsItem*>);
static_assert(std::is_same_v<ItemOf<const TCustomCommands>, const TCommandsItem&>);
static_assert(std::is_same_v<decltype(std::declval<const TPCR&>().GetItem(0)), const TPCRItem*>);
static_assert(std::is_same_v<ItemOf<const TPCR>, const TPCRItem&>);
// clang-format on

} // namespace

TEST(ItemList, ConstAndMutableAccessReachTheSameItems)
{
    TIOParameters list;
    list.Add().Name = QStringLiteral("A");
    list.Insert(0).Name = QStringLiteral("B");
    list.Insert(9).Name = QStringLiteral("C"); // past the end: appended
    const TIOParameters& view = list;
    ASSERT_EQ(view.Count(), 3);
    EXPECT_EQ(view[0].Name, QStringLiteral("B"));
    EXPECT_EQ(view.last()->Name, QStringLiteral("C"));
    EXPECT_EQ(view.find(QStringLiteral("A")), list.find(QStringLiteral("A")));
    EXPECT_EQ(view.find(QStringLiteral("Z")), nullptr);
    EXPECT_EQ(view.GetItem(-1), nullptr);
    EXPECT_EQ(view.GetItem(3), nullptr);
    QStringList names;
    for (const TIOItem& item : view)
        names << item.Name;
    EXPECT_EQ(names, QStringList({"B", "A", "C"}));
}
