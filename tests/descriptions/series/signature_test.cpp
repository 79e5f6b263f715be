// The command tables of each series against their signature files: one line per
// command, as the description dump writes it.
#include "tests/descriptions/series/SeriesCore.h"

#include "core/model/TDescriptionDump.h"
#include "tests/common/SignatureFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct SignatureCase {
    TSeria series;
    const char* file;
};

void PrintTo(const SignatureCase& c, std::ostream* os)
{
    *os << c.file;
}

class SeriesSignature : public ::testing::TestWithParam<SignatureCase> { };

TEST_P(SeriesSignature, TablesMatchTheirSignature)
{
    TFiscalDevice core;
    fill_AllDispatchers(GetParam().series, core);
    const QStringList dump = dump_Commands(core.dd().cmds());
    const QString path = testDataPath(QStringLiteral("descriptions/data/") + QLatin1String(GetParam().file));
    if (qEnvironmentVariableIsSet("TILSET_WRITE_DUMP")) {
        // Beside the test program in the build folder, never a shared fixed path.
        QFile out(QStringLiteral(TILSET_DUMP_DIR "/") + QLatin1String(GetParam().file) + QStringLiteral(".dump"));
        if (out.open(QIODevice::WriteOnly))
            out.write(dump.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    EXPECT_EQ(compare_WithSignature(dump, path), QString());
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesSignature,
                         ::testing::Values(SignatureCase{seriaA, "series_a_commands.sig"},
                                           SignatureCase{seriaB, "series_b_commands.sig"},
                                           SignatureCase{seriaC, "series_c_commands.sig"}),
                         [](const auto& info) { return std::string(1, char('A' + info.param.series - 1)); });

} // namespace
