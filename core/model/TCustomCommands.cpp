#include "core/model/TCustomCommands.h"

namespace {

std::uint64_t numbersKey(int value, std::uint16_t variant, std::uint16_t version)
{
    return (std::uint64_t(std::uint32_t(value)) << 32) | (std::uint64_t(variant) << 16) | version;
}

// Only the first holder of a name enters the index, so lookups keep first-match order.
void addFirst(QHash<QString, int>& map, const QString& name, int position)
{
    if (!map.contains(name))
        map.insert(name, position);
}

} // namespace

TCustomCommands::TCustomCommands(TFiscalDevice* owner) : fOwner(owner)
{
}

TCommandsItem& TCustomCommands::Add()
{
    fIndexValid = false;
    return fItems.Add(this);
}

TCommandsItem& TCustomCommands::Insert(int index)
{
    fIndexValid = false;
    return fItems.Insert(index, this);
}

bool TCustomCommands::SetItem(int index, const TCommandsItem& value)
{
    fIndexValid = false;
    return fItems.SetItem(index, value);
}

void TCustomCommands::Clear()
{
    fIndexValid = false;
    fItems.Clear();
}

void TCustomCommands::rebuildIndex() const
{
    fIndex = Index{};
    fIndex.any.reserve(fItems.Count() * 3);
    for (auto& map : fIndex.byName)
        map.reserve(fItems.Count());
    fIndex.byNumbers.reserve(fItems.Count());
    for (int i = 0; i < fItems.Count(); ++i) {
        const TCommandsItem& c = fItems[i];
        const QString* names[3] = {&c.HumanName(), &c.HumanName2(), &c.HumanName3()};
        for (int n = 0; n < 3; ++n) {
            addFirst(fIndex.byName[n], *names[n], i);
            addFirst(fIndex.any, *names[n], i);
        }
        const std::uint64_t key = numbersKey(c.Value(), c.Variant(), c.Version());
        if (!fIndex.byNumbers.contains(key))
            fIndex.byNumbers.insert(key, i);
    }
    fIndexValid = true;
}

const TCustomCommands::Index& TCustomCommands::index() const
{
    if (!fIndexValid)
        rebuildIndex();
    return fIndex;
}

namespace {

int positionIn(const QHash<QString, int>& map, const QString& name)
{
    const auto it = map.constFind(name);
    return it == map.cend() ? -1 : *it;
}

} // namespace

int TCustomCommands::positionByName(const QString& name) const
{
    return positionIn(index().any, name);
}

int TCustomCommands::positionByHumanName(int which, const QString& name) const
{
    if (which < 1 || which > 3)
        return -1;
    return positionIn(index().byName[which - 1], name);
}

int TCustomCommands::positionByNumbers(int value, std::uint16_t variant, std::uint16_t version) const
{
    const auto& map = index().byNumbers;
    const auto it = map.constFind(numbersKey(value, variant, version));
    return it == map.cend() ? -1 : *it;
}
