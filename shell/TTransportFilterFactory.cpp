/*
 * Keeps one maker per identifier in an ordered map and calls it anew for each filter asked for,
 * handing ownership to the caller.
 */
#include "shell/TTransportFilterFactory.h"

void TTransportFilterFactory::RegisterFilter(const QString& id, TMaker maker)
{
    // A maker already held is replaced.
    makers_[id] = std::move(maker);
}

void TTransportFilterFactory::UnregisterFilter(const QString& id)
{
    makers_.erase(id);
}

QStringList TTransportFilterFactory::RegisteredFilters() const
{
    QStringList ids;
    for (const auto& [id, maker] : makers_)
        ids << id;
    return ids;
}

std::unique_ptr<TTransportFilter> TTransportFilterFactory::CreateFilter(const QString& id) const
{
    const auto it = makers_.find(id);
    return it == makers_.end() ? nullptr : it->second();
}
