// The description's lists as the description code and callers use them: indexed
// access of the allowed values, the owner every object of a description reaches the
// core through, the records' display names, and whole lists copied by assignment.
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "core/opos/TROPOS.h"
#include "tests/common/KnownFoldersInTemp.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <type_traits>

namespace {

// Turns the list into plain strings, so one comparison covers count, order and content.
QStringList valuesOf(const TEnumeratedValues& list)
{
    QStringList values;
    for (const TEnumeratedListItem& item : list)
        values << item.Value;
    return values;
}

// Works for any list that can be iterated and whose items have a Name; used here for the property
// records.
template <class List>
QStringList namesOf(const List& list)
{
    QStringList names;
    for (const auto& item : list)
        names << item.Name;
    return names;
}

} // namespace

TEST(ModelLists, AllowedValuesAreReachedByPosition)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    enum Op { insert, set };
    struct Case {
        Op op;
        int index;
        // Insert has no failure to report, so its rows hold true here and the value is not read.
        bool done; // for SetItem
        QStringList after;
    };
    // Each row starts from the list a, c. Insert brings an index outside the list back to the
    // nearest end, so 9 gives a, c, new and -1 gives new, a, c. SetItem refuses instead: index 2
    // equals the count, so it returns false and the list is unchanged.
    const Case cases[] = {
        {insert, 0, true, {"new", "a", "c"}},
        {insert, 1, true, {"a", "new", "c"}},
        {insert, 2, true, {"a", "c", "new"}}, // at the count: appended
        {insert, 9, true, {"a", "c", "new"}}, // past the end: appended
        {insert, -1, true, {"new", "a", "c"}}, // before the start: first
        {set, 0, true, {"new", "c"}},
        {set, 1, true, {"a", "new"}},
        {set, 2, false, {"a", "c"}},
        {set, -1, false, {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.op == insert ? "Insert " : "SetItem ") << c.index);
        // A new list for each row, so no row sees the changes of the one before.
        TEnumeratedValues list(&core);
        list.Add().Value = QStringLiteral("a");
        list.Add().Value = QStringLiteral("c");
        // Addresses taken before the change, to tell an item that was given a new value from one
        // that was swapped for another object.
        const TEnumeratedListItem* const before[] = {list.GetItem(0), list.GetItem(1)};
        if (c.op == insert) {
            TEnumeratedListItem& added = list.Insert(c.index);
            added.Value = QStringLiteral("new");
            // The reference returned must be the item in the list and not a copy, since callers
            // fill in the new item through it, as the line above does.
            EXPECT_EQ(list.GetItem(int(c.after.indexOf("new"))), &added);
        } else {
            EXPECT_EQ(list.SetItem(c.index, TEnumeratedListItem{QStringLiteral("new")}), c.done);
            // The item in place takes the value; no item is replaced.
            EXPECT_EQ(list.GetItem(0), before[0]);
            EXPECT_EQ(list.GetItem(1), before[1]);
        }
        EXPECT_EQ(valuesOf(list), c.after);
        // One past the end and -1 both give null, so a caller can test the pointer instead of
        // checking the range first.
        EXPECT_EQ(list.GetItem(list.Count()), nullptr);
        EXPECT_EQ(list.GetItem(-1), nullptr);
    }
}

TEST(ModelLists, EveryObjectOfADescriptionReachesItsOwner)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TCustomCommands& cmds = core.dd().cmds();
    // This reference is used again after the table has grown by a second command, so adding a
    // command must not move the ones already there.
    TCommandsItem& added = cmds.Add();
    TIOItem& input = added.iParams.Add();
    input.Properties.EnumeratedValues.Add().Value = QStringLiteral("P");
    TIOItem& output = added.oParams.Insert(0);
    added.AdditionalDelimiters.Add().Value = QStringLiteral(";");

    // A command made outside the table and put in place: its copy belongs to the table's core.
    TCommandsItem loose;
    loose.iParams.Add().Name = QStringLiteral("loose");
    // Makes position 1 exist; SetItem does not extend a list, so it would return false without
    // this line.
    cmds.Add();
    ASSERT_TRUE(cmds.SetItem(1, loose));
    const TIOItem& placed = (*cmds.GetItem(1)).iParams[0];

    TPCRItem& record = core.dd().pcrs().Add();
    // Inserting at 0 pushes the first record to position 1, which is the one SetItem then
    // overwrites. The reference to it must survive both steps and still show the core as owner.
    TPCRItem& inserted = core.dd().pcrs().Insert(0);
    ASSERT_TRUE(core.dd().pcrs().SetItem(1, TPCRItem()));
    TProps& props = core.OPOS().Props();

    // The owners have different types, so they are compared as plain addresses. The property lists
    // belong to the core's OPOS object and not to the core itself, hence the two different
    // expected values.
    struct Case {
        const char* what;
        const void* owner;
        const void* expected;
    };
    const Case cases[] = {
        {"command", added.core(), &core},
        {"inputs", added.iParams.owner(), &core},
        {"outputs", added.oParams.owner(), &core},
        {"extra delimiters", added.AdditionalDelimiters.owner(), &core},
        {"input's delimiter", input.Delimiter.owner(), &core},
        {"input's attributes", input.Properties.owner(), &core},
        {"input's allowed values", input.Properties.EnumeratedValues.owner(), &core},
        {"inserted output's delimiter", output.Delimiter.owner(), &core},
        {"inserted output's attributes", output.Properties.owner(), &core},
        {"loose command's own input", loose.iParams[0].Delimiter.owner(), nullptr},
        {"placed command's inputs", cmds.GetItem(1)->iParams.owner(), &core},
        {"placed command's input", placed.Properties.EnumeratedValues.owner(), &core},
        {"records", core.dd().pcrs().owner(), &core},
        {"record set from a loose one", record.owner(), &core},
        {"inserted record", inserted.owner(), &core},
        {"properties", props.owner(), &core.OPOS()},
        {"text properties", props.sValues.owner(), &core.OPOS()},
        {"integer properties", props.iValues.owner(), &core.OPOS()},
        {"Boolean properties", props.bValues.owner(), &core.OPOS()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.owner, c.expected) << c.what;
    // The owner changed but the content did not: the name came along from the loose command.
    EXPECT_EQ(placed.Name, QStringLiteral("loose"));
}

namespace {

// A blank name (blanks alone) shows as "Item" and the position in the list at the
// time of asking, and is kept; a given name shows as it is.
template <class List>
void expectBlankNamesShowTheirPositions(List& list)
{
    using Item = std::remove_reference_t<decltype(list.Add())>;
    struct Case {
        const char* name;
        const char* shown;
    };
    // The rows match the list by position, so the list passed in must be empty. The blank names
    // stand at 0, 2 and 3 and get those numbers; " x " is not blank and keeps its spaces.
    const Case cases[] = {{"", "Item0"}, {"last_ErrorCode", "last_ErrorCode"}, {"  ", "Item2"},
                          {"\t", "Item3"}, {" x ", " x "}};
    for (const Case& c : cases)
        list.Add().Name = QString::fromLatin1(c.name);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list[i].Index(), i);
        // Asking for the display name also writes it into a blank Name, so this must come before
        // the check of Name below. In the other order Name would still be blank.
        EXPECT_EQ(list[i].GetDisplayName(), QString::fromLatin1(cases[i].shown)) << i;
        EXPECT_EQ(list[i].Name, QString::fromLatin1(cases[i].shown)) << "the name given is kept";
    }
    // The position counts at the time of asking, and a name once given stays.
    list.Insert(0);
    // Five items become seven: a new blank one at 0 and another at 6. The old first item moves to
    // 1 but was already named Item0, so positions 0 and 1 now show the same name. Display names
    // are therefore not unique.
    list.Add();
    EXPECT_EQ(list[0].GetDisplayName(), QStringLiteral("Item0"));
    EXPECT_EQ(list[1].GetDisplayName(), QStringLiteral("Item0"));
    EXPECT_EQ(list[6].GetDisplayName(), QStringLiteral("Item6"));
    Item outside;
    EXPECT_EQ(outside.GetDisplayName(), QStringLiteral("Item-1"));
    Item copy = list[6];
    // The copy brought the name Item6 along. It has to be blank again for the position to be used,
    // and outside a list the position is -1.
    copy.Name.clear();
    EXPECT_EQ(copy.Index(), -1) << "a copy is not in the list";
    EXPECT_EQ(copy.GetDisplayName(), QStringLiteral("Item-1"));
    // Put in the list, the copy's values take a place there.
    list.Add() = copy;
    // The assignment carries over the values, including the name Item-1 stored a moment ago, but
    // not the position: the item added at 7 keeps its own.
    EXPECT_EQ(list[7].Index(), 7);
    EXPECT_EQ(list[7].GetDisplayName(), QStringLiteral("Item-1")) << "the name it was given stays";
}

// An item copied out of a list that then goes: the copy is in no list and reads nothing
// of the list that has gone.
template <class List>
void expectACopyOutlivesItsList(const char* what)
{
    SCOPED_TRACE(what);
    // The copy is built before the list's pointer goes out of scope, so the list is destroyed just
    // as the copy is handed back. If the copy still pointed to its list, Index() below would read
    // freed memory.
    const auto copy = [] {
        const auto list = std::make_unique<List>();
        list->Add();
        // The type in decltype is not executed, so the list holds one item. Dropping the reference
        // from that type is what makes this return a copy and not a reference into the list.
        return std::remove_reference_t<decltype(list->Add())>((*list)[0]);
    }();
    EXPECT_EQ(copy.Index(), -1);
    // A second copy that is not const, because asking for the display name stores it in the item.
    // It also shows that a copy of a copy belongs to no list.
    auto named = copy;
    EXPECT_EQ(named.GetDisplayName(), QStringLiteral("Item-1"));
}

} // namespace

// The property records and the three lists of UnifiedPOS entries name their items alike.
TEST(ModelLists, ABlankNameBecomesItemAndItsPositionInEveryList)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TProps& props = core.OPOS().Props();
    {
        // The label is added to failures inside the shared check, which otherwise would not tell
        // which of the four lists failed. The block ends it before the next list.
        SCOPED_TRACE("property records");
        expectBlankNamesShowTheirPositions(core.dd().pcrs());
    }
    {
        SCOPED_TRACE("text entries");
        expectBlankNamesShowTheirPositions(props.sValues);
    }
    {
        SCOPED_TRACE("integer entries");
        expectBlankNamesShowTheirPositions(props.iValues);
    }
    {
        SCOPED_TRACE("Boolean entries");
        expectBlankNamesShowTheirPositions(props.bValues);
    }
}

// These lists are made without an owner, so no core is needed here.
TEST(ModelLists, AnItemCopiedOutOfItsListBelongsToNoList)
{
    expectACopyOutlivesItsList<TPCR>("property records");
    expectACopyOutlivesItsList<TSPC>("text entries");
    expectACopyOutlivesItsList<TIPC>("integer entries");
    expectACopyOutlivesItsList<TBPC>("Boolean entries");
}

TEST(ModelLists, AssigningAListCopiesItsItemsAndKeepsTheOwners)
{
    KnownFoldersInTemp root;
    TFiscalDevice target;
    TFiscalDevice source;

    TPCR& records = source.dd().pcrs();
    // The values differ from one another so that a swapped field would show. The code is given as
    // text with leading zeros and is read back below as the number 21003.
    records.Add().set_PCRValues(QStringLiteral("000021003"), QStringLiteral("A"), st_oParam, mua_Always,
                                rwt_ReadWrite, pvt_Integer, QStringLiteral("7"), 3, 4, QStringLiteral("2.0.0"));
    records.Add().Name = QStringLiteral("B");
    // Already in the target before the assignment. It must be gone afterwards, because assigning
    // replaces the items and does not append to them.
    target.dd().pcrs().Add().Name = QStringLiteral("old");

    // The two parameter lists stand alone but name different cores, so the checks can tell whether
    // the copied parts took the owner of the list they went into or kept the one they came from.
    TIOParameters inputs(&source);
    TIOItem& in = inputs.Add();
    in.Name = QStringLiteral("Type");
    in.Delimiter.Value = QStringLiteral("[TAB]");
    in.Properties.EnumeratedValues.Add().Value = QStringLiteral("P");
    in.Properties.Secret = true;
    TIOParameters copiedInputs(&target);

    // The owner of a property list is the OPOS object of its core.
    TSPC texts(&source.OPOS());
    texts.Add().set_ItemValue(QStringLiteral("text"));
    texts[0].Name = QStringLiteral("Name");

    target.dd().pcrs() = records;
    copiedInputs = inputs;
    target.OPOS().Props().sValues = texts;
    const TPCR& same = target.dd().pcrs();
    // If assignment cleared the list before reading the other one, this would leave it empty. It
    // runs before the checks, so they cover the list after both assignments.
    target.dd().pcrs() = same; // assigning a list to itself keeps its items

    const TPCR& copied = target.dd().pcrs();
    const TIOItem& inCopy = copiedInputs[0];
    const TSItem& textCopy = target.OPOS().Props().sValues[0];
    struct Case {
        const char* what;
        bool holds;
    };
    // The conditions are evaluated while the table is built, after all assignments; the loop below
    // just reports them, so one failed condition does not hide the others.
    const Case cases[] = {
        {"records replaced in order", namesOf(copied) == QStringList({"A", "B"})},
        {"record fields copied",
         copied[0].CodeInt == 21003 && copied[0].ItIs == st_oParam && copied[0].rwType == rwt_ReadWrite &&
             copied[0].ValueType == pvt_Integer && copied[0].Value == "7" && copied[0].SourceIndex_1 == 3 &&
             copied[0].SourceIndex_2 == 4 && copied[0].Version == "2.0.0" && copied[0].MayUseAfter == mua_Always},
        {"records are copies", &copied[0] != &records[0]},
        {"record list keeps its owner", copied.owner() == &target},
        {"copied records take the list's owner", copied[0].owner() == &target && copied[1].owner() == &target},
        {"copied records stand at their places", copied[0].Index() == 0 && copied[1].Index() == 1},
        {"source records untouched", namesOf(records) == QStringList({"A", "B"}) && records[0].owner() == &source},
        {"parameter copied", inCopy.Name == "Type" && inCopy.Delimiter.Value == "[TAB]" && inCopy.Properties.Secret},
        {"allowed values copied", valuesOf(inCopy.Properties.EnumeratedValues) == QStringList({"P"})},
        {"parameter parts keep the target's owner",
         inCopy.Delimiter.owner() == &target && inCopy.Properties.owner() == &target &&
             inCopy.Properties.EnumeratedValues.owner() == &target && copiedInputs.owner() == &target},
        {"property copied with its value", textCopy.Name == "Name" && textCopy.Value == "text"},
        {"property list keeps the table", target.OPOS().Props().sValues.owner() == &target.OPOS()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds) << c.what;
}
