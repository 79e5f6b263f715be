// Malformed rows: each script in data/bad ends with a row that must fail with
// the code its first row names, be reported as that row, and send nothing.
#include "tests/script/ScriptRig.h"

#include "support/TErrContainer.h"

TEST(BadInput, EveryMalformedRowGivesItsCodeAndNamesItsRow)
{
    const QStringList files = scriptFiles(QStringLiteral("bad"));
    ASSERT_GE(files.size(), 30);
    ScriptRig s;
    ASSERT_TRUE(s.connect());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString text = scriptFile(QStringLiteral("bad/") + file);
        const QStringList rows = text.trimmed().split(u'\n');
        bool ok = false;
        const int expected = rows.first().section(u' ', 2).toInt(&ok);
        ASSERT_TRUE(ok) << "the first row names the code";
        s.simulator.clearRequests();
        s.events.clear();

        EXPECT_FALSE(s.run(text));
        EXPECT_EQ(s.code(), expected);
        EXPECT_EQ(s.engine.engineStatus(), es_StopOnError);
        EXPECT_EQ(s.engine.currentIndex(), rows.size() - 1);
        EXPECT_EQ(s.events.last(), QStringLiteral("end 0 %1 %2").arg(rows.size() - 1).arg(rows.last()));
        EXPECT_EQ(s.rig.err.LastErrorMessage(), s.rig.err.get_ErrorMessageByCode(expected));
        EXPECT_FALSE(s.rig.err.LastErrorMessage().isEmpty());
        EXPECT_EQ(s.deviceRequests(), 0u);
    }
}
