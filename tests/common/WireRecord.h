#pragma once
// A record of every request the tests send, for comparing the wire before and after a
// change of the code above it: with TILSET_WIRE_RECORD naming a folder, each test
// program appends to <folder>/<program>.txt a line "== <test>" as each test starts and a
// line "<command> <data in hex>" for each request a simulated device accepts.
#include <QByteArray>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace wirerecord {

inline int recordFile()
{
    static const int fd = [] {
        const char* folder = std::getenv("TILSET_WIRE_RECORD");
        if (!folder || !*folder)
            return -1;
        const QByteArray path = QByteArray(folder) + '/' + program_invocation_short_name + ".txt";
        return ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return fd;
}

// Appends one line (a newline is added); nothing when recording is off. One write per
// line: the simulator's thread and the test's thread never mix a line.
inline void append(const QByteArray& line)
{
    const int fd = recordFile();
    if (fd < 0)
        return;
    const QByteArray whole = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(fd, whole.constData(), size_t(whole.size()));
}

} // namespace wirerecord
