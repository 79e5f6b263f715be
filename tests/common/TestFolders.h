#pragma once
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
