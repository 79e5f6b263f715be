#include "tests/common/WireRecord.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef TILSET_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Marks where each test's requests begin in the wire record.
class WireRecordMarks : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        wirerecord::append(QByteArray("== ") + test.test_suite_name() + '.' + test.name());
    }
};

// The test program's own home folder, gone with the program: what the program keeps
// in the user's folders (documents, data, settings, the registry's files) and what the
// programs a test starts keep there never reaches the user's real home.
class TemporaryHome {
public:
    TemporaryHome() : dir_(QDir::tempPath() + QStringLiteral("/tilset-test-home-XXXXXX"))
    {
        if (!dir_.isValid())
            return;
        qputenv("HOME", QFile::encodeName(dir_.path()));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
    }
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

} // namespace

int main(int argc, char** argv)
{
    const TemporaryHome home;
    if (!home.valid()) {
        std::fprintf(stderr, "no temporary home folder could be made in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (wirerecord::recordFile() >= 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new WireRecordMarks);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never write into the user's real data, documents or config folders.
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
