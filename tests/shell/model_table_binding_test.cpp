// Every description object of the model table, bound to a core after any other,
// leaves exactly what it leaves in a fresh core.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/model/TModelDescription.h"
#include "shell/ModelFamilies.h"
#include "tests/common/BindingPairs.h"

#include <QRegularExpression>
#include <vector>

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

// Each object is bound after those binding_pairs::bindFirst gives it: one of every
// other group of fresh dumps (a family's status bits, commands and records; close
// to twenty of them). Those pairs are still split by the object bound after into
// shards that run side by side.
constexpr std::size_t kShards = 8;

class ModelTableBinding : public ::testing::TestWithParam<std::size_t> { };

} // namespace

TEST_P(ModelTableBinding, EveryObjectBindsAfterOneOfEveryOtherGroupAsOnAFreshCore)
{
    KnownFoldersInTemp root;
    const auto families = programModelFamilies();
    TModelTable table(families);
    const QStringList names = objectNames();
    ASSERT_GE(names.size(), 50);
    std::vector<TModelDescription*> models;
    std::vector<QStringList> fresh;
    for (const QString& name : names) {
        TFiscalDevice core;
        TModelDescription* model = table.object(name);
        ASSERT_NE(model, nullptr) << name.toStdString();
        model->set_fCore(&core);
        EXPECT_TRUE(model->loadReport().ok) << name.toStdString() << ": " << model->loadReport().text().toStdString();
        fresh.push_back(dumpOf(core));
        model->set_fCore(nullptr);
        models.push_back(model);
    }
    ASSERT_GT(binding_pairs::groupCount(fresh), 2u);
    const std::vector<std::vector<std::size_t>> before = binding_pairs::bindFirst(fresh);
    int failures = 0;
    for (std::size_t after = GetParam(); after < models.size() && failures < 5; after += kShards) {
        for (std::size_t first : before[after]) {
            TFiscalDevice core;
            models[first]->set_fCore(&core);
            models[after]->set_fCore(&core);
            const std::string difference = binding_pairs::firstDifference(dumpOf(core), fresh[after]);
            if (!difference.empty()) {
                ADD_FAILURE() << names[qsizetype(after)].toStdString() << " bound after "
                              << names[qsizetype(first)].toStdString() << "\n"
                              << difference;
                ++failures;
            }
            models[after]->set_fCore(nullptr);
            models[first]->set_fCore(nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ModelTableBinding, ::testing::Range(std::size_t(0), kShards));
