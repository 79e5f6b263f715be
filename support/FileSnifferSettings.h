#pragma once
// Settings of the file traffic log: where a file lives, the row limit and the
// decoration of a row. Plain values; copying one is its assignment.
#include "support/SnifferFileFormats.h"

#include <QString>

// The place and kind of one file.
struct TFileSniffer {
    QString Folder;
    QString FileName;
    TSnifferFileFormats FileFormat = TSnifferFileFormats::snif_TXT;
};

struct TFileLimits {
    bool Active = false;
    int Count = 5000;
};

struct TExternalLogInfo {
    bool Active = false;
    bool AddDate = true;
    bool AddTime = true;
    bool UseBrackets = true;
    QString Delimiter = QStringLiteral(" : ");
    QString Marker_To = QStringLiteral(" -> ");
    QString Marker_From = QStringLiteral(" <- ");
};

struct TRowsDescription {
    TFileLimits Limitation;
    TExternalLogInfo ExternalInfo;
};
