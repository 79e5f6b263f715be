// A model description reports the table row that does not load, loads several
// command tables in order, and dumps what a binding leaves in the core.
#include "tests/common/SignatureFile.h"
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/model/TModelDescription.h"
#include "support/TErrContainer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

bool refuse(TFiscalDevice&, TCommandsItem&)
{
    return false;
}

// clang-format off
const TCommandRow kShared[] = {
    {.code = 33, .group = u"display", .name = u"Clear"},
    {.code = 35, .group = u"display", .name = u"Show_Text",
     .params = {in(u"Text", ptString, 0, 20, chk("XN")).with(first()),
                out(u"ErrorCode", ptString, 1, 1, chk("P")).with(first())}},
};
const TCommandRow kOwn[] = {
    {.code = 43, .variant = 10, .name = u"write_Item",
     .params = {in(u"PLU", ptInteger, 1, 5, chk("PTUL")).limits(u"1", u"99999").with(first()),
                {.name = u"Price", .fragment = refuse},
                in(u"Name", ptString, 1, 32, chk("PXN")).with(next())}},
    {.code = 44, .group = u"items", .name = u"Delete"},
};
const TCommandRow kDumped[] = {
    {.code = 58, .variant = 1, .group = u"sale", .name = u"Sell_PLU", .parsing = pct_BGKLEN_02,
     .params = {{.list = inputParam, .name = u"Tax", .minLength = 1, .maxLength = 1, .checks = chk("PE"),
                 .enums = {u"А", u"Б"}, .sep = first()},
                in(u"Qty", ptRealForQuantity, 1, 10, chk("TUL")).limits(u"0.001", u"99999.999").with(next(u"*")),
                in(u"Tab", ptString, 1, 1, {}).preset(u"\t").with(after(u"[TAB]")).vlen(1).notGenerated(),
                out(u"ErrorCode", ptString, 1, 1, chk("P")).with(first()),
                out(u"Text", ptString, 0, 48, chk("-")).with(next(u"\"\x01"))}},
    {.code = 255, .name = u"read_Nothing"},
};
// clang-format on

class TBGR_TABLES : public TModelDescription {
public:
    bool withBadRow = false;

protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("TABLES-1")}; }
    std::vector<std::span<const TCommandRow>> commandTables() const override
    {
        if (withBadRow)
            return {kShared, kOwn};
        return {kShared, std::span(kOwn).last(1)};
    }
};

} // namespace

TEST(ModelLoadReport, ABadRowFailsTheBindingAndIsNamed)
{
    KnownFoldersInTemp root;
    TErrContainer errors;
    TFiscalDevice core;
    core.set_errContainer(&errors);
    TBGR_TABLES model;
    model.withBadRow = true;
    model.set_fCore(&core);
    EXPECT_FALSE(model.init_fCore());
    const TLoadResult& report = model.loadReport();
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.row, QStringLiteral("043/10/0 write_Item"));
    EXPECT_EQ(report.parameter, QStringLiteral("Price"));
    EXPECT_NE(errors.LastErrorCode(), 0);
    // What came before the bad row stays; nothing after it is loaded.
    EXPECT_EQ(core.dd().cmds().Count(), 3);
    EXPECT_EQ(core.find(44, 0, 0), nullptr);

    model.withBadRow = false;
    EXPECT_TRUE(model.init_fCore());
    EXPECT_TRUE(model.loadReport().ok);
}

TEST(ModelLoadReport, CommandTablesLoadInOrder)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_TABLES model;
    model.set_fCore(&core);
    ASSERT_TRUE(model.loadReport().ok);
    QStringList names;
    for (const TCommandsItem& c : core.dd().cmds())
        names << c.HumanName();
    EXPECT_EQ(names, (QStringList{"033_display_Clear", "035_display_Show_Text", "044_items_Delete"}));
}

TEST(ModelLoadReport, DumpLinesFollowTheSignatureFormat)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    ASSERT_TRUE(TDescriptionLoader(core).load_Commands(kDumped));
    const QStringList dump = dump_Commands(core.dd().cmds());
    EXPECT_EQ(compare_WithSignature(dump, testDataPath("core/data/dump_format.sig")), QString());

    // A difference is told by line, with what only one side holds.
    QStringList changed = dump;
    changed[1].replace("| vis |", "| hidden |");
    const QString diff = compare_WithSignature(changed, testDataPath("core/data/dump_format.sig"));
    EXPECT_TRUE(diff.contains("first difference at line 2")) << diff.toStdString();
    EXPECT_TRUE(diff.contains("only in the dump (1)")) << diff.toStdString();
}

TEST(ModelLoadReport, DescriptionDumpIsTheSameAfterAnotherBinding)
{
    KnownFoldersInTemp root;
    TFiscalDevice fresh;
    TBGR_TABLES model;
    model.set_fCore(&fresh);
    const QStringList once = dump_Description(fresh);
    EXPECT_TRUE(once.first().startsWith("model: \"TABLES-1\""));
    EXPECT_EQ(once.filter(QRegularExpression("^bit ")).size(), 48);
    model.set_fCore(&fresh);
    EXPECT_EQ(dump_Description(fresh), once);
}
