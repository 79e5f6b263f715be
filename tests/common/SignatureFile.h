#pragma once
#include <QString>
#include <QStringList>

// A file of the tests' data folder (tests/ of the source tree): "descriptions/data/x.sig".
QString testDataPath(const QString& relative);

// The lines of a signature file: UTF-8, one item a line; empty lines and lines
// that begin with "#" are left out. A file that cannot be read gives no lines.
QStringList read_SignatureFile(const QString& path);

// Empty when the dump holds the file's lines in the file's order; otherwise a
// readable account of the difference: the counts, the first line that differs,
// and the lines only one side holds.
QString compare_WithSignature(const QStringList& dump, const QString& path);
