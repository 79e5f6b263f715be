#pragma once
// File permissions do not stop the super-user, so a test (or a case of one) that
// needs them skips where they do not apply. Each such skip is written down, when
// TILSET_PERMISSION_SKIPS names a file, as a line of the test program's path, a
// TAB and the test's full name; scripts/test.sh runs those tests again as an
// unprivileged user. Use it in the skip's message:
//
//   GTEST_SKIP() << permissionSkip() << "file permissions do not stop the super-user";
#include <string>

// Writes the running test down; returns the start of the skip's message (empty when
// nothing was written down).
std::string permissionSkip();
