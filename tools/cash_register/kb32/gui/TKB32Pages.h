#pragma once
// The X-series tool's pages, one Qt Designer form each (pages/<name>.ui): the page
// widget of that name with its controls, or nullptr for a name the tool lacks.
class QWidget;

QWidget* makeKB32Page(const char* name, QWidget* parent);
