/*
 * Sets up the state shared by the tool's pages and operations, and wraps CSV transfer so that an
 * exception becomes a message instead of reaching the caller. Both constructors end with the same
 * wiring and differ only in who owns the message sink. Import and export take the table as an
 * argument, so items and clients go through the same code.
 */
#include "tools/cash_register/ka21/TKA21Context.h"

#include "shell/ModelTraits.h"
#include "shell/TSupportedDevices.h"
#include "shell/Tdm.h"
#include "tools/cash_register/ka21/TKA21Clients.h"
#include "tools/cash_register/ka21/TKA21Items.h"
#include "tools/common/TToolMessages.h"

namespace {

// A sink that hands everything to one that lives elsewhere, captions included.
class TForwardedMessages : public TToolMessages {
public:
    // Keeps a reference only, so the target sink has to outlive this object.
    explicit TForwardedMessages(TToolMessages& to) : to_(to) {}
    void alert(const QString& text) override { to_.alert(text, caption()); }
    void information(const QString& text) override { to_.information(text, caption()); }
    bool question(const QString& text, bool defaultYes) override { return to_.question(text, defaultYes, caption()); }
    void plainMessage(const QString& text) override { to_.plainMessage(text); }
    void statusText(const QString& text) override { to_.statusText(text); }

private:
    TToolMessages& to_;
};

} // namespace

// The sink moves into the base first; the messages reference is then taken from the base's
// pointer, since the parameter is empty by that time.
TKA21Context::TKA21Context(Tdm& d, std::unique_ptr<TToolMessages> sink)
    : TToolShared(std::move(sink)), dm(d), messages(*TToolShared::messages), access(d, messages, state.NewDevice, &runner), work(runner.work()),
      itemTable(TKA21Items::fields(), TKA21Items::kRowLimit), clientTable(TKA21Clients::fields(), TKA21Clients::kRowLimit)
{
}

// The base insists on owning a sink, so it gets a forwarder, while messages refers to the caller's
// sink directly.
TKA21Context::TKA21Context(Tdm& d, TToolMessages& m)
    : TToolShared(std::make_unique<TForwardedMessages>(m)), dm(d), messages(m), access(d, m, state.NewDevice, &runner), work(runner.work()),
      itemTable(TKA21Items::fields(), TKA21Items::kRowLimit), clientTable(TKA21Clients::fields(), TKA21Clients::kRowLimit)
{
}

bool TKA21Context::isNewDeviceModel() const
{
    return modelTraits(dm.settings().Model).newDevice;
}

bool TKA21Context::rowModelShowsEmptyPages() const
{
    // A selection without a row yields null, which counts as a model with ordinary pages.
    const TSupportedDevicesRec* row = dm.suported_Devices().row(dm.settings().GlobalIndex);
    return row && modelTraits(row->Device.MODEL).emptyPagesOnly;
}

void TKA21Context::importCsv(TRecordTable& table, std::span<const TCsvColumn> columns, const QString& path,
                             const QString& handler)
{
    // The earlier value is kept and put back, so an import started while Working was already true
    // does not clear it.
    const bool working = state.Working;
    state.Working = true;
    try {
        // Scoped to the try block: the batch ends before an exception is reported and before
        // Working is restored.
        const TRecordBatch batch(table, work);
        TCrCsv::importFile(table, columns, path, messages, work);
    } catch (const std::exception& e) {
        messages.exceptionIn(handler, QString::fromUtf8(e.what()));
    }
    state.Working = working;
}

bool TKA21Context::exportCsv(const TRecordTable& table, std::span<const TCsvColumn> columns,
                             const std::vector<int>& rows, const QString& path, const QString& handler)
{
    try {
        return TCrCsv::exportFile(table, columns, rows, path, messages);
    } catch (const std::exception& e) {
        messages.exceptionIn(handler, QString::fromUtf8(e.what()));
        // An exception gives the caller the same false as an export that fails without one.
        return false;
    }
}
