/*
 * Answers a Type2 simulator's commands 255, 107 and 140 from variables, items and clients kept in
 * memory. The constructor installs a handler that leads to answer, which tries keptAnswer first
 * and passes what that leaves open to the function given to setMore. keptAnswer holds mutex_ while
 * variables, itemCommand, clientCommand and nextClient run, so these must not lock it again. The
 * setters change the same state under the same mutex.
 */
#include "tests/sim/SimVariablesSide.h"

#include "tests/sim/SimTabFields.h"

namespace sim {

namespace {

using namespace tab;

// No value for empty or malformed text, which the commands turn into an error code.
std::optional<int> number(const QByteArray& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QList<QByteArray> itemFields(int plu, const SimItem& i)
{
    // This order is the field order of the "R" answer, after the result code. It differs from the
    // "P" request, which has the operation in front and leaves out turnover and soldQty.
    return {QByteArray::number(plu), i.vat,         i.dept,        i.stock,       i.priceType,
            i.price,                 i.turnover,    i.soldQty,     i.stockQty,    i.barcodes[0],
            i.barcodes[1],           i.barcodes[2], i.barcodes[3], i.name,        i.unit};
}

QList<QByteArray> clientFields(int place, const SimClient& c)
{
    return {QByteArray::number(place), c.eik, c.eikType, c.taxNo, c.client, c.receiver, c.address1, c.address2};
}

} // namespace

SimVariablesSide::SimVariablesSide(FiscalSimulator& simulator, const QByteArray& deviceName) : simulator_(simulator)
{
    simulator_.setFormat(PacketFormat::Type2);
    simulator_.setDeviceName(deviceName);
    // The handler captures this, so the object must stay at its address for as long as the handler
    // is installed.
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
}

SimVariablesSide::~SimVariablesSide()
{
    // Taken out before the members are destroyed, since the handler uses them.
    simulator_.setHandler({});
}

void SimVariablesSide::setVariable(const QByteArray& name, const QByteArray& value)
{
    std::lock_guard lock(mutex_);
    // Stored as an array of one, so an array of the same name is replaced and only index 0
    // remains.
    variables_[name] = {value};
}

void SimVariablesSide::setArray(const QByteArray& name, const QList<QByteArray>& values)
{
    std::lock_guard lock(mutex_);
    variables_[name] = std::vector<QByteArray>(values.begin(), values.end());
}

std::optional<QByteArray> SimVariablesSide::variable(const QByteArray& name, int index) const
{
    std::lock_guard lock(mutex_);
    const auto v = variables_.find(name);
    if (v == variables_.end() || index < 0 || std::size_t(index) >= v->second.size())
        return std::nullopt;
    return v->second[std::size_t(index)];
}

void SimVariablesSide::setElement(const QByteArray& name, int index, const QByteArray& value)
{
    std::lock_guard lock(mutex_);
    const auto v = variables_.find(name);
    // An unknown name or an index outside the array is ignored; the array does not grow.
    if (v != variables_.end() && index >= 0 && std::size_t(index) < v->second.size())
        v->second[std::size_t(index)] = value;
}

void SimVariablesSide::removeVariable(const QByteArray& name)
{
    std::lock_guard lock(mutex_);
    variables_.erase(name);
}

void SimVariablesSide::setMore(More more)
{
    std::lock_guard lock(mutex_);
    more_ = std::move(more);
}

void SimVariablesSide::setItem(int plu, const SimItem& item)
{
    std::lock_guard lock(mutex_);
    items_[plu] = item;
}

std::map<int, SimItem> SimVariablesSide::items() const
{
    std::lock_guard lock(mutex_);
    return items_;
}

void SimVariablesSide::setFirstItemFails(bool fails)
{
    std::lock_guard lock(mutex_);
    firstItemFails_ = fails;
}

void SimVariablesSide::setClientPlaces(int places)
{
    std::lock_guard lock(mutex_);
    // Limits later "P" and "D" requests only. Clients already stored beyond the limit remain and
    // are still listed by "F" and "N".
    places_ = places;
}

void SimVariablesSide::setClient(int place, const SimClient& client)
{
    std::lock_guard lock(mutex_);
    clients_[place] = client;
}

std::map<int, SimClient> SimVariablesSide::clients() const
{
    std::lock_guard lock(mutex_);
    return clients_;
}

void SimVariablesSide::setClientScanRepeats(bool repeats)
{
    std::lock_guard lock(mutex_);
    scanRepeats_ = repeats;
}

void SimVariablesSide::setClientWriteError(int place, int code)
{
    std::lock_guard lock(mutex_);
    // Code 0 removes the error, so the place can be written again.
    if (code == 0)
        clientWriteErrors_.erase(place);
    else
        clientWriteErrors_[place] = code;
}

void SimVariablesSide::setServiceFirmware(bool on)
{
    std::lock_guard lock(mutex_);
    serviceFirmware_ = on;
}

std::optional<QByteArray> SimVariablesSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    if (const std::optional<QByteArray> kept = keptAnswer(cmd, data))
        return kept;
    More more;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and called after it is released, so the function may use the
        // setters of this object without blocking on mutex_.
        more = more_;
    }
    return more ? more(cmd, data) : std::nullopt;
}

std::optional<QByteArray> SimVariablesSide::keptAnswer(std::uint16_t cmd, const QByteArray& data)
{
    std::lock_guard lock(mutex_);
    if (cmd == 90 && serviceFirmware_ && data == "?\t")
        return QByteArray("0\tSERVICE\t");
    const QList<QByteArray> f = fieldsOf(data);
    // These three commands always get an answer here, if only an error code, so the setMore
    // function does not see them.
    switch (cmd) {
    case 255:
        return variables(f);
    case 107:
        return itemCommand(f);
    case 140:
        return clientCommand(f);
    default:
        return std::nullopt;
    }
}

QByteArray SimVariablesSide::variables(const QList<QByteArray>& f)
{
    const auto v = variables_.find(at(f, 0));
    if (v == variables_.end())
        return failure(kUnknownName);
    const QByteArray indexText = at(f, 1);
    // A missing or empty index means element 0.
    const std::optional<int> index = indexText.isEmpty() ? std::optional<int>(0) : number(indexText);
    if (!index || *index < 0 || std::size_t(*index) >= v->second.size())
        return failure(kBadIndex);
    // A reference, so that a write reaches the stored element and the answer shows the new value.
    // "X", "", "5" stores 5 in X[0] and answers "0", "5".
    QByteArray& value = v->second[std::size_t(*index)];
    const QByteArray written = at(f, 2);
    // An empty third field counts as a read; a value is emptied only through the setters.
    if (!written.isEmpty())
        value = written;
    return success({value});
}

QByteArray SimVariablesSide::itemCommand(const QList<QByteArray>& f)
{
    const QByteArray op = at(f, 0);
    const std::optional<int> plu = number(at(f, 1));
    if (op == "R") {
        const auto i = plu ? items_.find(*plu) : items_.end();
        return i == items_.end() ? failure(kNoItem) : success(itemFields(i->first, i->second));
    }
    if (op == "f" || op == "l") {
        if (!plu || items_.empty() || (op == "f" && firstItemFails_))
            return failure(kNoItem);
        // "f" finds the first item at or after plu, "l" the last at or before it. With items 5 and
        // 9, "f" 6 gives 9; "l" 8 lands on 9 and steps back to 5, while "l" 4 lands on begin() and
        // fails. Only the number is answered, not the fields.
        auto i = op == "f" ? items_.lower_bound(*plu) : items_.upper_bound(*plu);
        if (op == "l") {
            if (i == items_.begin())
                return failure(kNoItem);
            --i;
        }
        return i == items_.end() ? failure(kNoItem) : success({QByteArray::number(i->first)});
    }
    if (op == "P") {
        if (!plu || *plu < 1 || *plu > 100000)
            return failure(kBadIndex);
        SimItem item;
        item.vat = at(f, 2);
        item.dept = at(f, 3);
        item.stock = at(f, 4);
        item.priceType = at(f, 5);
        item.price = at(f, 6);
        item.stockQty = at(f, 8);
        for (int b = 0; b < 4; ++b)
            item.barcodes[b] = at(f, 9 + b);
        item.name = at(f, 13);
        item.unit = f.size() > 14 ? at(f, 14) : QByteArray();
        // The request does not set turnover and soldQty, so reprogramming an item carries them
        // over from the old one.
        if (const auto old = items_.find(*plu); old != items_.end()) {
            item.turnover = old->second.turnover;
            item.soldQty = old->second.soldQty;
        }
        items_[*plu] = item;
        return success();
    }
    if (op == "A") {
        const auto i = plu ? items_.find(*plu) : items_.end();
        bool ok = false;
        const double add = at(f, 2).toDouble(&ok);
        // Checked before the amount, so an unknown item gives kNoItem even when the amount is
        // malformed.
        if (i == items_.end())
            return failure(kNoItem);
        if (!ok)
            return failure(kBadIndex);
        // Adds to the quantity and keeps three decimals: "2.500" plus "1" becomes "3.500". A
        // negative amount lowers it.
        i->second.stockQty = QByteArray::number(i->second.stockQty.toDouble() + add, 'f', 3);
        return success();
    }
    if (op == "D") {
        // Tested before plu is used, because "A" is not a number.
        if (at(f, 1) == "A") {
            items_.clear();
            return success();
        }
        // Without a second number the range is the single item plu.
        const std::optional<int> to = at(f, 2).isEmpty() ? plu : number(at(f, 2));
        if (!plu || !to || *to < *plu)
            return failure(kBadIndex);
        // Only a single missing item is an error; a longer range succeeds even if it holds no
        // items. Both ends are removed, and the check above keeps the two iterators in order.
        if (*to == *plu && !items_.count(*plu))
            return failure(kNoItem);
        items_.erase(items_.lower_bound(*plu), items_.upper_bound(*to));
        return success();
    }
    return failure(kBadIndex);
}

QByteArray SimVariablesSide::nextClient(int after)
{
    // Finds the lowest stored place greater than after. The cursor moves only on success, so at
    // the end of the list "N" keeps failing until a client with a higher place is added.
    const auto c = clients_.upper_bound(after);
    if (c == clients_.end())
        return failure(kNoClient);
    clientCursor_ = c->first;
    return success(clientFields(c->first, c->second));
}

QByteArray SimVariablesSide::clientCommand(const QList<QByteArray>& f)
{
    const QByteArray op = at(f, 0);
    if (op == "F")
        return nextClient(0);
    // With repeats on, starting one lower finds the same client again: at cursor 3 the search
    // begins after 2 and returns place 3 if it is still stored.
    if (op == "N")
        return nextClient(scanRepeats_ ? clientCursor_ - 1 : clientCursor_);
    const std::optional<int> place = number(at(f, 1));
    if (op == "P") {
        if (!place || *place < 1 || *place > places_)
            return failure(kBadIndex);
        // The set error comes after the range check and before the write, so the stored client
        // stays unchanged.
        if (const auto e = clientWriteErrors_.find(*place); e != clientWriteErrors_.end())
            return failure(e->second);
        // Fields are matched by position, so the member order of SimClient must follow the
        // request.
        clients_[*place] = SimClient{at(f, 2), at(f, 3), at(f, 4), at(f, 5), at(f, 6), at(f, 7), at(f, 8)};
        return success();
    }
    if (op == "D") {
        if (at(f, 1) == "A") {
            clients_.clear();
            return success();
        }
        if (!place || *place < 1 || *place > places_)
            return failure(kBadIndex);
        // erase returns the number removed, so an empty place gives kNoClient.
        return clients_.erase(*place) ? success() : failure(kNoClient);
    }
    return failure(kBadIndex);
}

} // namespace sim
