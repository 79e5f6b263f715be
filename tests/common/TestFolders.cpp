/*
 * Makes the temporary folder and reads and writes whole files.
 */
#include "tests/common/TestFolders.h"

#include <QFile>
#include <gtest/gtest.h>

TestFolders::TestFolders() : dir_(std::make_unique<QTemporaryDir>())
{
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failure returns from this function only; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
