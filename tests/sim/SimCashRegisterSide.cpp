#include "tests/sim/SimCashRegisterSide.h"

namespace sim {

SimCashRegisterSide::SimCashRegisterSide(FiscalSimulator& simulator) : simulator_(simulator)
{
    simulator_.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return answer(cmd, data); });
}

SimCashRegisterSide::~SimCashRegisterSide()
{
    simulator_.setHandler({});
}

void SimCashRegisterSide::setFallback(Handler handler)
{
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

void SimCashRegisterSide::setServiceFirmware(bool on)
{
    std::lock_guard lock(mutex_);
    service_ = on;
}

void SimCashRegisterSide::setItem(std::int64_t plu, const QByteArray& name, int vat, int stock, const QByteArray& price,
                                  const QByteArray& barcode, int typePrice, int department)
{
    tables_.setRow(0, plu,
                   name + ';' + QByteArray::number(vat) + ';' + barcode + ';' + price + ';' + QByteArray::number(typePrice) +
                       ';' + QByteArray::number(department) + ';' + QByteArray::number(stock) + ";0;");
}

void SimCashRegisterSide::setItemSales(std::int64_t plu, const QByteArray& turnover, const QByteArray& quantity)
{
    std::lock_guard lock(mutex_);
    sales_[plu] = {turnover, quantity};
}

void SimCashRegisterSide::refuseItemData(std::int64_t plu)
{
    std::lock_guard lock(mutex_);
    refused_.insert(plu);
}

void SimCashRegisterSide::setOldRecords(bool on)
{
    std::lock_guard lock(mutex_);
    oldRecords_ = on;
}

void SimCashRegisterSide::setResponsible(const QByteArray& name)
{
    std::lock_guard lock(mutex_);
    responsible_ = name;
}

QByteArray SimCashRegisterSide::responsible() const
{
    std::lock_guard lock(mutex_);
    return responsible_;
}

void SimCashRegisterSide::addClient(const QByteArrayList& fields)
{
    std::lock_guard lock(mutex_);
    clients_.push_back(fields);
}

std::vector<QByteArrayList> SimCashRegisterSide::clients() const
{
    std::lock_guard lock(mutex_);
    return clients_;
}

std::optional<QByteArray> SimCashRegisterSide::answer(std::uint16_t cmd, const QByteArray& data)
{
    switch (cmd) {
    case 255:
        return tables_.answer(data);
    case 107:
        return items(data);
    case 140: {
        std::lock_guard lock(mutex_);
        return clientCommand(data);
    }
    case 90: {
        std::lock_guard lock(mutex_);
        if (service_ && data == "?")
            return QByteArray("P,SERVICE");
        break;
    }
    default:
        break;
    }
    Handler fallback;
    {
        std::lock_guard lock(mutex_);
        fallback = fallback_;
    }
    return fallback ? fallback(cmd, data) : std::nullopt;
}

QByteArray SimCashRegisterSide::items(const QByteArray& data)
{
    if (data.isEmpty())
        return "F";
    const char op = data[0];
    QByteArray rest = data.mid(1);
    if (rest.startsWith(','))
        rest.remove(0, 1);
    const QByteArrayList args = rest.split(',');
    bool ok = false;
    const std::int64_t n = args.value(0).toLongLong(&ok);
    switch (op) {
    case 'R': {
        const std::optional<QByteArray> row = ok ? tables_.row(0, n) : std::nullopt;
        bool refused = false;
        {
            std::lock_guard lock(mutex_);
            refused = refused_.count(n) > 0;
        }
        if (!row || refused)
            return "F";
        const QByteArrayList f = row->split(';'); // Name;VAT;Barcode;Price;TypePrice;Dept;Stock;0;
        const char letter = char(0xC0 + f.value(1).toInt() - 1);
        std::pair<QByteArray, QByteArray> sales{"0.00", "0.000"};
        {
            std::lock_guard lock(mutex_);
            if (auto s = sales_.find(n); s != sales_.end())
                sales = s->second;
        }
        return "P" + QByteArray::number(n) + ',' + letter + ',' + f.value(6) + ',' + f.value(3) + ',' + sales.first +
               ',' + sales.second;
    }
    case 'F': {
        const std::optional<std::int64_t> plu = tables_.firstAtOrAfter(0, ok ? n : 0);
        return plu ? "P" + QByteArray::number(*plu) : QByteArray("F");
    }
    case 'L': {
        const std::optional<std::int64_t> plu = tables_.lastAtOrBefore(0, ok ? n : 0);
        return plu ? "P" + QByteArray::number(*plu) : QByteArray("F");
    }
    case 'D':
        if (args.value(0) == "A") {
            tables_.clearTable(0);
            return "P";
        }
        if (!ok)
            return "F";
        if (args.size() >= 2) {
            tables_.removeRows(0, n, args[1].toLongLong());
            return "P";
        }
        if (!tables_.row(0, n))
            return "F";
        tables_.removeRow(0, n);
        return "P";
    default:
        return "F";
    }
}

QByteArray SimCashRegisterSide::clientRecord(const QByteArrayList& fields) const
{
    QByteArrayList f = fields;
    if (oldRecords_ && f.size() > 1)
        f.removeAt(1);
    return f.join('\t');
}

QByteArray SimCashRegisterSide::clientCommand(const QByteArray& data)
{
    if (data.isEmpty())
        return "F";
    const QByteArray rest = data.mid(1);
    switch (data[0]) {
    case '$':
        return responsible_;
    case '^':
        responsible_ = rest;
        return "P";
    case '~':
        cursor_ = 0;
        [[fallthrough]];
    case '@':
        if (cursor_ >= clients_.size())
            return "F";
        return clientRecord(clients_[cursor_++]);
    case '+': {
        const QByteArrayList f = rest.split('\t');
        if (f.size() != 7 || f[0].isEmpty())
            return "F";
        for (QByteArrayList& c : clients_)
            if (c.value(0) == f[0]) {
                c = f;
                return "P";
            }
        clients_.push_back(f);
        return "P";
    }
    case '-':
        for (auto c = clients_.begin(); c != clients_.end(); ++c)
            if (c->value(0) == rest) {
                clients_.erase(c);
                return "P";
            }
        return "F";
    case '!':
        clients_.clear();
        return "P";
    default:
        return "F";
    }
}

} // namespace sim
