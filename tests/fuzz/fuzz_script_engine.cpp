// Any text as a device script: the check pass, then one run against a device that
// answers every command with "P" at once. Nothing may crash or hang; a run ends
// by itself or, like a user's Stop, after 2000 rows (loops may be endless). A
// check that fails leaves a result code. The first byte answers the script's
// questions (odd: yes); the rest is the script (UTF-8).
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "script/TScriptEngine.h"
#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/core/MemoryLink.h"
#include "tests/sim/SimFrame.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kRowLimit = 2000;

struct Rig {
    QTemporaryDir folders;
    TErrContainer err;
    TFDMisc misc;
    TFiscalDevice core;
    MemoryLink link{core, [](const uint8_t* frame, uint32_t) {
                        return sim::frame::buildAnswer(
                            {sim::PacketFormat::Type1, frame[2], frame[3], "P", QByteArray(6, '\x80'), 0});
                    }};
    TScriptEngine engine;
    int rows = 0;

    Rig()
    {
        core.set_errContainer(&err);
        core.set_Misc(&misc);
        core.dd().set_CodePage(1251);
        core.dd().LowLevel().set_ProtocolType(protocol_Type1);
        core.delimitersList = QStringList{QStringLiteral(",")};
        core.set_firstCommand(false);
        link.keepWrites = false;
        core.set_LinkOverride(&link);
        engine.set_fiscalDevice(&core);
        engine.set_misc(&misc);
        engine.set_eContainer(&err);
        engine.set_MessagePump([this] {
            if (++rows >= kRowLimit)
                engine.set_interruptExecution(true);
        });
        engine.set_SleepStep([](int) {});
        engine.set_Clock([] { return QDateTime(QDate(2026, 12, 27), QTime(10, 0, 0)); });
    }
};

Rig& rig()
{
    static const bool rooted = [] {
        static QTemporaryDir root;
        KnownFolders::setRoot(root.path()); // the container's logs stay out of the user's folders
        return true;
    }();
    (void)rooted;
    static Rig r;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int answer = (data[0] & 1) ? idYes : idNo;
    const TMessageBoxAnswerScope answers(
        [answer](const TMessageBoxRequest& r) { return r.buttons == TBoxButtons::Ok ? idOk : answer; });
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    Rig& r = rig();

    r.err.set_LastErrorCode(0);
    r.rows = 0;
    r.engine.set_interruptExecution(false);
    if (!r.engine.check_ScryptForErrors(script) && r.err.LastErrorCode() == 0)
        __builtin_trap(); // a failed check without a code
    r.err.set_LastErrorCode(0);
    r.rows = 0;
    r.engine.set_interruptExecution(false);
    // some statements fail without a code of their own (a value that does not
    // convert, for one), so a run is only required to end
    r.engine.execute_Scrypt(script);
    return 0;
}
