#pragma once
// What the registry component needs of a list view to restore its columns;
// a form adapts its own view to it.
#include <QString>

class TListViewColumns {
public:
    virtual ~TListViewColumns() = default;
    virtual QString name() const = 0;
    virtual void beginUpdate() { }
    virtual void endUpdate() { }
    virtual void clearColumns() = 0;
    virtual void addColumn(const QString& caption, int width) = 0;
};
