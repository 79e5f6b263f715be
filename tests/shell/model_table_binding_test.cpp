// Every description object of the model table, bound to a core after any other,
// leaves exactly what it leaves in a fresh core.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/model/TModelDescription.h"
#include "shell/ModelFamilies.h"

#include <QRegularExpression>
#include <set>

namespace {

// Two settings are left out, as the descriptions specify them: which links a model
// supports (descriptive, nothing reads it; the series-C descriptions keep what the
// one before set), and the error style, which only the current-generation
// descriptions write (the older ones keep the core's).
QStringList dumpOf(const TFiscalDevice& core)
{
    QStringList lines = dump_Description(core);
    static const QRegularExpression transport(QStringLiteral(" \\| transport .*$"));
    static const QRegularExpression style(QStringLiteral(" \\| style \\d+"));
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("low level:")))
            line.remove(transport);
        if (line.startsWith(QStringLiteral("model:")))
            line.remove(style);
    }
    return lines;
}

// The first line where two dumps differ, or nothing.
std::string firstDifference(const QStringList& got, const QStringList& expected)
{
    for (int i = 0; i < got.size() && i < expected.size(); ++i) {
        if (got[i] != expected[i])
            return ("got:      " + got[i] + "\nexpected: " + expected[i]).toStdString();
    }
    if (got.size() != expected.size())
        return "line counts " + std::to_string(got.size()) + " and " + std::to_string(expected.size());
    return {};
}

QStringList objectNames()
{
    QStringList names;
    for (std::span<const TModelRow> family : programModelFamilies()) {
        for (const TModelRow& row : family) {
            const QString name = QString::fromLatin1(row.object);
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

// The pairs are split by the first object into shards that run side by side:
// all of them in one test take minutes under the sanitizers.
constexpr int kShards = 8;

class ModelTableBinding : public ::testing::TestWithParam<int> { };

} // namespace

TEST_P(ModelTableBinding, EveryObjectBindsAfterEveryOtherAsOnAFreshCore)
{
    KnownFoldersInTemp root;
    const auto families = programModelFamilies();
    TModelTable table(families);
    const QStringList names = objectNames();
    ASSERT_GE(names.size(), 50);
    std::vector<QStringList> fresh;
    for (const QString& name : names) {
        TFiscalDevice core;
        TModelDescription* model = table.object(name);
        ASSERT_NE(model, nullptr) << name.toStdString();
        model->set_fCore(&core);
        EXPECT_TRUE(model->loadReport().ok) << name.toStdString() << ": " << model->loadReport().text().toStdString();
        fresh.push_back(dumpOf(core));
        model->set_fCore(nullptr);
    }
    int failures = 0;
    for (int before = GetParam(); before < names.size() && failures < 5; before += kShards) {
        TFiscalDevice core;
        TModelDescription* first = table.object(names[before]);
        first->set_fCore(&core);
        for (int after = 0; after < names.size(); ++after) {
            TModelDescription* model = table.object(names[after]);
            model->set_fCore(&core);
            const std::string difference = firstDifference(dumpOf(core), fresh[std::size_t(after)]);
            if (!difference.empty()) {
                ADD_FAILURE() << names[after].toStdString() << " bound after " << names[before].toStdString() << "\n"
                              << difference;
                ++failures;
            }
            model->set_fCore(nullptr);
            first->set_fCore(&core); // back to the first one for the next pair
        }
        first->set_fCore(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ModelTableBinding, ::testing::Range(0, kShards));
