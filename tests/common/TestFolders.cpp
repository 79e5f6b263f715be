#include "tests/common/TestFolders.h"

TestFolders::TestFolders() : dir_(std::make_unique<QTemporaryDir>()) {}
