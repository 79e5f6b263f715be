#include "shell/TModelTable.h"

#include "core/model/TModelDescription.h"

TModelTable::TModelTable(std::span<const std::span<const TModelRow>> families)
{
    for (std::span<const TModelRow> rows : families) {
        for (const TModelRow& row : rows) {
            TModelDescription* object = objectFor(row);
            if (row.use != use_None && row.code > dm_UNKNOWN && row.code < TDEVICE_MODEL_Count)
                codes_[row.code] = {object, row.use};
        }
    }
}

TModelTable::~TModelTable() = default;

TModelDescription* TModelTable::objectFor(const TModelRow& row)
{
    const QString name = QString::fromLatin1(row.object);
    if (TModelDescription* existing = object(name))
        return existing;
    objects_.push_back({name, row.create()});
    return objects_.back().object.get();
}

TModelDescription* TModelTable::forUse(int code, TModelUse use) const
{
    if (code < 0 || code >= TDEVICE_MODEL_Count)
        return nullptr;
    const Code& c = codes_[code];
    return (c.use & use) ? c.object : nullptr;
}

TModelDescription* TModelTable::object(QStringView name) const
{
    for (const Named& n : objects_)
        if (n.name == name)
            return n.object.get();
    return nullptr;
}
