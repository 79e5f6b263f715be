#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A temporary folder for one test; the project's known-folder root can be
// pointed at it so that no test touches the user's real folders.
class TestFolders {
public:
    TestFolders();
    QString path() const { return dir_->path(); }
    QString file(const QString& name) const { return dir_->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// The whole file, or nothing when it cannot be read.
QByteArray readAll(const QString& path);

// Writes the file anew; a file that cannot be opened fails the test.
void writeAll(const QString& path, const QByteArray& data);
