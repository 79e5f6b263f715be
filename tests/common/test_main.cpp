#include "tests/common/WireRecord.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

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

} // namespace

int main(int argc, char** argv)
{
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
