#pragma once
// The common dialogs the main window opens (those the second data module carries):
// file open and save, folder choice, colour choice. Each is a replaceable function,
// so that tests answer them without a window.
#include "shell/TTilset_GlobalSettings.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct TWindowDialogs {
    // Empty when cancelled.
    std::function<QString(QWidget* owner, const QString& startFolder)> openFile;
    std::function<QString(QWidget* owner, const QString& startFolder)> saveFile;
    std::function<QString(QWidget* owner, const QString& startFolder)> chooseFolder;
    std::function<std::optional<TColor>(QWidget* owner, TColor current)> chooseColor;

    // The platform's dialogs, with the filters and titles of the program.
    static TWindowDialogs platform();
};
