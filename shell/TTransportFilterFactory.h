#pragma once
// The transport filters the program offers, by identifier. Registering an
// identifier again keeps the one entry; unregistering an unknown one does nothing.
#include "shell/TTransportFilter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class TTransportFilterFactory {
public:
    using TMaker = std::function<std::unique_ptr<TTransportFilter>()>;

    void RegisterFilter(const QString& id, TMaker maker);
    void UnregisterFilter(const QString& id);
    bool IsRegistered(const QString& id) const { return makers_.count(id) != 0; }
    QStringList RegisteredFilters() const;
    // A new filter of that identifier; nullptr when none is registered.
    std::unique_ptr<TTransportFilter> CreateFilter(const QString& id) const;

private:
    std::map<QString, TMaker> makers_;
};
