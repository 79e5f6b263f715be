#pragma once
// Points the known folders (and the registry) of one test into a temporary
// folder, and small file helpers for the tests of the error log, registry
// and file traffic log.
#include "support/KnownFolders.h"
#include "tests/common/TestFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <unistd.h>

class S2TestRoot {
public:
    S2TestRoot() { KnownFolders::setRoot(tmp.path()); }
    ~S2TestRoot() { KnownFolders::setRoot(QString()); }
    S2TestRoot(const S2TestRoot&) = delete;
    S2TestRoot& operator=(const S2TestRoot&) = delete;

    QString path(const QString& name) const { return tmp.file(name); }

    TestFolders tmp;
};

// File permissions do not stop the super-user.
inline bool permissionsApply()
{
    return geteuid() != 0;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Takes write permission from a file or folder for the lifetime of the scope.
class ReadOnlyScope {
public:
    explicit ReadOnlyScope(const QString& path) : path_(path), saved_(QFile::permissions(path))
    {
        QFile::setPermissions(path,
                              saved_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
    }
    ~ReadOnlyScope() { QFile::setPermissions(path_, saved_); }
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

private:
    QString path_;
    QFile::Permissions saved_;
};
