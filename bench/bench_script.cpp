// The script engine: a check pass over 10,000 rows (no device rows), and a run
// of 10,000 increments with a pump that does nothing.
#include "script/TScriptEngine.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int rowCount = 10000;

struct EngineFixture {
    QTemporaryDir root;
    std::unique_ptr<TErrContainer> err;
    TFDMisc misc;
    TScriptEngine engine;

    EngineFixture()
    {
        KnownFolders::setRoot(root.path());
        err = std::make_unique<TErrContainer>();
        engine.set_misc(&misc);
        engine.set_eContainer(err.get());
        engine.set_MessagePump([] {});
    }
    ~EngineFixture() { KnownFolders::setRoot(QString()); }
};

// Rows of every kind a check passes without variables: declarations, comments,
// labels and loops, conditions, settings, messages, pauses and jumps.
QString checkScript()
{
    const QStringList pattern = {
        "var:integer:a%1:1",
        "var:string:s%1:text %1",
        "; comment %1",
        "// comment %1",
        ":label%1",
        "*2,loop%1",
        "   ^message %1",
        ":loop%1",
        "if:a%1:<:s%1",
        "then:inc:var:a%1:1",
        "#0",
        "set:decimal_separator:.",
        "goto:label%1",
        "stop_after_error:TRUE",
        "{ block %1 }",
        "var:datetime:d%1:01.02.2021",
    };
    QStringList rows;
    for (int i = 0; rows.size() < rowCount; ++i) {
        for (const QString& row : pattern)
            rows << (row.contains(QLatin1String("%1")) ? row.arg(i) : row);
    }
    rows.resize(rowCount);
    return rows.join(u'\n');
}

QString incrementScript()
{
    QStringList rows{QStringLiteral("var:integer:n:0")};
    for (int i = 0; i < rowCount; ++i)
        rows << QStringLiteral("inc:var:n:1");
    return rows.join(u'\n');
}

// Times one whole-script operation of the engine over `script`.
void timeScript(benchmark::State& state, const QString& script, bool (TScriptEngine::*operation)(const QString&))
{
    EngineFixture f;
    for (auto _ : state) {
        if (!(f.engine.*operation)(script))
            state.SkipWithError("the script failed");
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

void BM_CheckPass10000Rows(benchmark::State& state)
{
    timeScript(state, checkScript(), &TScriptEngine::check_ScryptForErrors);
}
BENCHMARK(BM_CheckPass10000Rows)->Unit(benchmark::kMillisecond);

void BM_Run10000IncRows(benchmark::State& state)
{
    timeScript(state, incrementScript(), &TScriptEngine::execute_Scrypt);
}
BENCHMARK(BM_Run10000IncRows)->Unit(benchmark::kMillisecond);

} // namespace
