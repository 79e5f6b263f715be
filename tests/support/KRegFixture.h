#pragma once
#include "tests/support/SupportTestRoot.h"

#include <QSettings>
#include <gtest/gtest.h>

// A registry component of application "Tilset", section "MainForm", whose
// settings live in a temporary folder.
template <class Registry>
class KRegFixture : public ::testing::Test {
protected:
    KRegFixture()
    {
        reg.set_AppName(QStringLiteral("Tilset"));
        reg.set_Section(QStringLiteral("MainForm"));
    }

    // The stored values, read straight from the settings file.
    QSettings stored() const
    {
        return QSettings(root.file(QStringLiteral("Registry/CurrentUser/Tilset.conf")), QSettings::NativeFormat);
    }

    KnownFoldersInTemp root;
    Registry reg;
};
