#pragma once
// The settings, report and logo pages against a simulated X-series device that knows
// its settings (the variables side with the settings side on top), a device of the
// tool for the pages, and the log of the pages' control switching.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/kb32/KB32Rig.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Page.h"

#include <functional>
#include <utility>

namespace kb32test {

class KB32PagesTest : public KB32Test {
protected:
    void open(const QByteArray& name = "KB-32X", TDEVICE_MODEL model = dm_KB32X)
    {
        connectTo(name, model);
        x = std::make_unique<sim::SimXSettingsSide>(*side);
        device = std::make_unique<TKB32Device>(*dm, messages);
        simulator.clearRequests();
    }
    TKB32Page::Controls controls()
    {
        return [this](bool on) { switched << on; };
    }
    // A command-255 write as it leaves: name TAB index TAB value TAB (index -1: empty).
    static QByteArray w(const char* name, int index, const QString& value)
    {
        return QByteArray(name) + '\t' + (index < 0 ? QByteArray() : QByteArray::number(index)) + '\t' +
            cp1251(value) + '\t';
    }
    static QByteArray r(const char* name, int index = -1)
    {
        return QByteArray(name) + '\t' + (index < 0 ? QByteArray() : QByteArray::number(index)) + "\t\t";
    }
    QByteArray value(const char* name, int index = 0) const { return side->variable(name, index).value_or("<none>"); }

    std::unique_ptr<sim::SimXSettingsSide> x;
    std::unique_ptr<TKB32Device> device;
    QList<bool> switched;
};

} // namespace kb32test

namespace kb32test {
// Records the traffic pane's texts of both directions from now on.
struct TrafficRecorder {
    explicit TrafficRecorder(TFiscalDevice& core) : core_(core)
    {
        const auto keep = [this](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString& data,
                                 const QString&, const QString& text, const QString&, const QString&) {
            texts << text << data;
        };
        core_.OnSendCommand = keep;
        core_.OnReceiveAnswer = keep;
        watched_ = std::exchange(core_.TrafficWatched, nullptr); // these handlers look at every exchange
    }
    ~TrafficRecorder()
    {
        core_.OnSendCommand = {};
        core_.OnReceiveAnswer = {};
        core_.TrafficWatched = std::move(watched_);
    }
    QString all() const { return texts.join(QLatin1Char('\n')); }
    TFiscalDevice& core_;
    std::function<bool()> watched_;
    QStringList texts;
};
} // namespace kb32test
