// The shared tables as a bound description leaves them in the core, against
// signature files taken from the tables' own text.
#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionDump.h"
#include "core/model/TModelDescription.h"
#include "descriptions/common/PropertyRecords.h"
#include "descriptions/common/UnifiedPosProperties.h"
#include "tests/common/SignatureFile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A description that adds the shared tables and nothing else.
class TSharedTablesOnly : public TModelDescription {
public:
    // The flavour is stored because the base class asks for the rows only later, through the
    // virtual functions below.
    explicit TSharedTablesOnly(common::TOposFlavour flavour) : fFlavour(flavour) { }

protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("SHARED")}; }
    // Takes no flavour, so the property records are the same in every case of this suite.
    std::span<const TPCRRow> pcrRows() const override { return common::pcrRows(); }
    std::span<const TOPOSRow> oposRows() const override { return common::oposRows(fFlavour); }

private:
    common::TOposFlavour fFlavour;
};

// Keeps the dump's order, so a row that has moved within its table still shows up as a difference.
QStringList linesStartingWith(const QStringList& dump, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : dump) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

struct SignatureCase {
    const char* label;
    common::TOposFlavour flavour;
    // Picks one table out of the full dump, which also holds lines for the model and the other
    // parts of the core.
    const char* prefix;
    const char* file;
};

void PrintTo(const SignatureCase& c, std::ostream* os)
{
    *os << c.label;
}

class SharedTablesSignature : public ::testing::TestWithParam<SignatureCase> { };

// Goes the whole way through set_fCore and the dump, so it covers the loading of the rows as well
// as their text.
TEST_P(SharedTablesSignature, BoundTablesMatchTheSignature)
{
    const SignatureCase& c = GetParam();
    TFiscalDevice core;
    TSharedTablesOnly description(c.flavour);
    description.set_fCore(&core);
    // A load that failed would leave lines out; its report explains that better than a signature
    // difference.
    ASSERT_TRUE(description.loadReport().ok) << description.loadReport().text().toStdString();
    const QStringList lines = linesStartingWith(dump_Description(core), QLatin1String(c.prefix));
    EXPECT_EQ(compare_WithSignature(lines, testDataPath(QLatin1String(c.file))).toStdString(), "");
}

using common::TEmptySensorName;
using common::TXReportFalse;

// Four cases share three files: a Boolean is stored without its spelling, so both spellings of the
// CapXReport value must give identical lines. The sensor name is stored as text and needs a file
// of its own. Empty braces select the default flavour, CapRecEmptySensor with a lower-case false.
INSTANTIATE_TEST_SUITE_P(
    Flavours, SharedTablesSignature,
    ::testing::Values(SignatureCase{"records", {}, "record: ", "descriptions/data/common_property_records.sig"},
                      SignatureCase{"opos", {}, "opos ", "descriptions/data/common_unifiedpos_properties.sig"},
                      // The capitalised "False" files as the same Boolean.
                      SignatureCase{"opos_capitalised",
                                    {.xReport = TXReportFalse::capitalised},
                                    "opos ",
                                    "descriptions/data/common_unifiedpos_properties.sig"},
                      SignatureCase{"opos_short_name",
                                    {.emptySensor = TEmptySensorName::CapEmptySensor},
                                    "opos ",
                                    "descriptions/data/common_unifiedpos_properties_short_name.sig"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
