#pragma once
// Points the program's known folders (data, documents, settings, the registry)
// into a temporary folder for the lifetime of the object, so that no test
// touches the user's real folders; the folders pointed at before come back after.
#include "support/KnownFolders.h"
#include "tests/common/TestFolders.h"

class KnownFoldersInTemp {
public:
    KnownFoldersInTemp() : previous_(KnownFolders::root()) { KnownFolders::setRoot(tmp_.path()); }
    ~KnownFoldersInTemp() { KnownFolders::setRoot(previous_); }
    KnownFoldersInTemp(const KnownFoldersInTemp&) = delete;
    KnownFoldersInTemp& operator=(const KnownFoldersInTemp&) = delete;

    QString path() const { return tmp_.path(); }
    QString file(const QString& name) const { return tmp_.file(name); }

private:
    TestFolders tmp_;
    QString previous_;
};
