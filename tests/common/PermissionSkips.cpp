#include "tests/common/PermissionSkips.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

std::string permissionSkip()
{
    bool noted = false;
    const char* list = std::getenv("TILSET_PERMISSION_SKIPS");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (list && *list && test) {
        char program[PATH_MAX] = {};
        const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
        if (length > 0) {
            const std::string line = std::string(program, std::size_t(length)) + '\t' + test->test_suite_name() +
                                     '.' + test->name() + '\n';
            // One write of one short line: the test programs that ctest runs side by
            // side append to the same file without mixing their lines.
            const int fd = ::open(list, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == ssize_t(line.size());
            if (fd >= 0)
                ::close(fd);
            if (!written)
                ADD_FAILURE() << "cannot write down the skipped test in " << list;
            noted = written;
        }
    }
    return noted ? "written down for a run as another user: " : "";
}
