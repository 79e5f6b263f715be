#pragma once
// Small file helpers for the tests of the error log, registry and file traffic
// log, which point the known folders into a temporary folder (KnownFoldersInTemp).
#include "tests/common/KnownFoldersInTemp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <unistd.h>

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
