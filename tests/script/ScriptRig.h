#pragma once
// A script engine wired to a core, a utility component and an error container,
// the core talking to the simulator over loopback TCP. The rig records the
// engine's events, answers its message boxes and counts the pump calls.
#include "script/TScriptEngine.h"
#include "support/MessageBoxes.h"
#include "support/TProgramFormats.h"
#include "tests/common/TestFolders.h"
#include "tests/core/CoreRig.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

// A script kept as test data (tests/script/data).
inline QString scriptFile(const QString& name)
{
    return QString::fromUtf8(readAll(QStringLiteral(SCRIPT_TEST_DATA "/") + name));
}

inline QStringList scriptFiles(const QString& folder)
{
    return QDir(QStringLiteral(SCRIPT_TEST_DATA "/") + folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

// The script tests write their dates with the date separator "." of the devices'
// formats, which the tools force; the program's own formats start with "-".
struct DeviceFormatsInForce {
    TFormatSettingsGuard keep;
    DeviceFormatsInForce() { TProgramFormats::put_InForce(TProgramFormats::device()); }
};

struct ScriptRig {
    DeviceFormatsInForce formats; // before the engine, which takes them when it is made
    CoreRig rig;
    sim::FiscalSimulator simulator;
    TScriptEngine engine;

    QStringList events; // one line per event, in firing order
    QStringList printed; // OnPrintValue texts
    std::vector<TMessageBoxRequest> boxes;
    int boxAnswer = idYes;
    QHash<QString, int> answerFor; // by the question's text, before boxAnswer
    int pumps = 0;
    std::vector<int> sleeps;
    std::function<void()> onPump;
    TMessageBoxAnswerScope answers{[this](const TMessageBoxRequest& r) {
        boxes.push_back(r);
        return r.buttons == TBoxButtons::Ok ? idOk : answerFor.value(r.text, boxAnswer);
    }};

    ScriptRig()
    {
        engine.set_fiscalDevice(&rig.core);
        engine.set_misc(&rig.misc);
        engine.set_eContainer(&rig.err);
        engine.set_MessagePump([this] {
            ++pumps;
            if (onPump)
                onPump();
        });
        engine.set_SleepStep([this](int ms) { sleeps.push_back(ms); });
        recordEvents();
    }

    // Starts the simulator in `format` and connects the core to it.
    bool connect(TPacketFormat format = protocol_Type1)
    {
        if (!simulator.startTcp())
            return false;
        simulator.setFormat(simFormat(format));
        rig.setFormat(format);
        return rig.connect(simulator, Link::tcp);
    }

    bool run(const QString& text) { return engine.execute_Scrypt(text); }
    bool runFile(const QString& name) { return run(scriptFile(name)); }
    int code() const { return rig.err.LastErrorCode(); }

    // The requests of one command the device received.
    std::vector<sim::SimRequest> requests(uint16_t cmd) const
    {
        std::vector<sim::SimRequest> found;
        for (const sim::SimRequest& r : simulator.requests()) {
            if (r.cmd == cmd)
                found.push_back(r);
        }
        return found;
    }
    std::size_t deviceRequests() const
    {
        std::size_t n = 0;
        for (const sim::SimRequest& r : simulator.requests())
            n += r.cmd != 74 ? 1 : 0; // 74 opens every session
        return n;
    }

    QString var(const QString& name) const
    {
        TMyVar v;
        return engine.myVars().lookup(name, v) ? v.value.CurrentValue : QStringLiteral("<none>");
    }

private:
    void recordEvents()
    {
        engine.OnBeforeScryptExecute = [this](TScriptEngine*, int count, int index, const QString& message) {
            events << QStringLiteral("start %1 %2 %3").arg(count).arg(index).arg(message);
        };
        engine.OnAfterScryptExecute = [this](TScriptEngine*, bool ok, int index, const QString& message) {
            events << QStringLiteral("end %1 %2 %3").arg(ok).arg(index).arg(message);
        };
        engine.OnBeforeRowExecute = [this](TScriptEngine*, int index, const QString& message) {
            events << QStringLiteral("before %1 %2").arg(index).arg(message);
        };
        engine.OnAfterRowExecute = [this](TScriptEngine*, bool ok, int index, const QString& message) {
            events << QStringLiteral("after %1 %2 %3").arg(ok).arg(index).arg(message);
        };
        engine.OnPrintValue = [this](TScriptEngine*, int index, const QString& message) {
            printed << message;
            events << QStringLiteral("print %1 %2").arg(index).arg(message);
        };
        engine.OnScriptRowExecute = [this](TScriptEngine*, int index, int code, const QString& in, const QString& out) {
            events << QStringLiteral("device %1 %2 %3 %4").arg(index).arg(code).arg(in, out);
        };
    }
};
