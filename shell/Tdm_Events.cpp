// Handlers of the core's and the script engine's events: traffic rows into the log
// panes while a script runs with logging on, wait bytes, the status-bit mirror and
// the script's progress. No exception leaves a handler.
#include "shell/Tdm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/TLogPane.h"
#include "shell/TStatusView.h"
#include "shell/TTrafficRowWriter.h"

#include <exception>
#include <stdexcept>

namespace {

void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

QString progressText(int currentIndex, const QString& scriptMessage)
{
    return QString::number(currentIndex) + QStringLiteral(": ") + scriptMessage;
}

} // namespace

// Runs a handler's body; an exception ends it with "dm." + the handler's name +
// ": " + its message, and never reaches the core or the script engine.
void Tdm::handle(const char* handler, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        alert_Handler(handler, QString::fromUtf8(e.what()));
    }
}

bool Tdm::logging_On() const
{
    return logOptions_.scryptFlag && logOptions_.enableLogging && humanLog_ && hexLog_;
}

// Readable row, then hexadecimal row; a failing row goes to the window's own log,
// and each pane is made ready for the next row whatever happened.
void Tdm::write_TrafficRows(TDataDirection direction, const TRowStamp& stamp)
{
    TSniffer* monitor = fCore_->activeSniffer();
    if (!monitor)
        return;
    const TPacketFormat format = fCore_->dd().LowLevel().ProtocolType();
    auto guarded = [this](TLogPane& pane, const std::function<void()>& write) {
        try {
            write();
        } catch (const std::exception& e) {
            if (logOptions_.addLog)
                logOptions_.addLog(QString::fromUtf8(e.what()));
        }
        pane.scrollToEnd();
        pane.initForSniff();
    };
    guarded(*humanLog_,
            [&] { rows_->write_HumanRow(*humanLog_, *monitor, direction, stamp, format, errContainer2_.get()); });
    guarded(*hexLog_, [&] { rows_->write_HexRow(*hexLog_, *monitor, direction, stamp); });
}

void Tdm::fCoreSendCommand(TFiscalDevice*, bool success, qint64 ID, const QString& repeatIndex,
                           const QString& dateTimeValue, const QString& command)
{
    handle("fCoreSendCommand", [&] {
        if (!logging_On())
            return;
        write_TrafficRows(toDevice, {success, ID, repeatIndex, dateTimeValue, command});
        call(logOptions_.repaint);
    });
}

void Tdm::fCoreReceiveAnswer(TFiscalDevice*, bool success, qint64 ID, const QString& repeatIndex,
                             const QString& dateTimeValue, const QString& command)
{
    handle("fCoreReceiveAnswer", [&] {
        if (!logging_On())
            return;
        if (logOptions_.weHaveWaitEvent) {
            hexLog_->initForSniff();
            logOptions_.weHaveWaitEvent = false;
        }
        write_TrafficRows(fromDevice, {success, ID, repeatIndex, dateTimeValue, command});
        call(logOptions_.processMessages);
    });
}

void Tdm::fCoreWait(TFiscalDevice*, uint8_t waitMessage)
{
    handle("fCoreWait", [&] {
        if (!logging_On())
            return;
        TSniffer* monitor = fCore_->activeSniffer();
        if (!monitor)
            return;
        if (rows_->write_WaitByte(*hexLog_, *monitor, waitMessage))
            call(logOptions_.processMessages);
        call(logOptions_.repaint);
        logOptions_.weHaveWaitEvent = true;
    });
}

// Always, whatever the script flags: the check boxes follow the status bits.
void Tdm::fCoreStatusChange(TFiscalDevice*)
{
    handle("fCoreStatusChange", [&] {
        if (!statusView_)
            return;
        const TLowLevel& low = fCore_->dd().LowLevel();
        for (int b = 0; b < low.statusBytes().ByteCountInUse(); ++b)
            for (int bit = 0; bit < 8; ++bit)
                if (!statusView_->set_StatusBit(b, bit, low.get_sBytesState(b, bit)))
                    throw std::runtime_error("Component \"" + statusBitBoxName(b, bit).toStdString() + "\" not found");
    });
}

void Tdm::script_BeforeScryptExecute(int maxScriptLineCount, int currentIndex, const QString& scriptMessage)
{
    handle("script_BeforeScryptExecute", [&] {
        if (!logging_On() || !statusView_)
            return;
        rows_->reset_WaitCounters();
        statusView_->show_Progress(progressText(currentIndex, scriptMessage), maxScriptLineCount, currentIndex);
        call(logOptions_.repaint);
    });
}

void Tdm::script_BeforeRowExecute(int currentIndex, const QString& scriptMessage)
{
    handle("script_BeforeRowExecute", [&] {
        if (!logging_On() || !statusView_)
            return;
        statusView_->show_Progress(progressText(currentIndex, scriptMessage), -1, currentIndex);
        call(logOptions_.repaint);
    });
}

void Tdm::focus_Panes()
{
    humanLog_->focus_End();
    hexLog_->focus_End();
}

// The automatic saves, a short pause and the pending window messages, after a row
// and after a printed value.
void Tdm::after_ScriptStep()
{
    if (logOptions_.saveHLOn)
        call(logOptions_.autoSaveHumanLog);
    if (logOptions_.saveHEXLogOn)
        call(logOptions_.autoSaveHEXLog);
    wait_For(kScriptStepPauseMs);
    call(logOptions_.processMessages);
}

void Tdm::script_AfterRowExecute(bool, int currentIndex, const QString& scriptMessage)
{
    handle("script_AfterRowExecute", [&] {
        if (!logging_On() || !statusView_)
            return;
        focus_Panes();
        statusView_->show_Progress(progressText(currentIndex, scriptMessage), -1, currentIndex);
        focus_Panes();
        after_ScriptStep();
        call(logOptions_.repaint);
    });
}

void Tdm::script_AfterScryptExecute(bool success, int currentIndex, const QString& scriptMessage)
{
    handle("script_AfterScryptExecute", [&] {
        if (!logging_On() || !statusView_)
            return;
        if (success)
            statusView_->show_Progress(QString(), -1, 0);
        else
            statusView_->show_Progress(progressText(currentIndex, scriptMessage), -1, currentIndex);
        call(logOptions_.repaint);
    });
}

void Tdm::script_PrintValue(int currentIndex, const QString& scriptMessage)
{
    handle("script_PrintValue", [&] {
        if (!logging_On() || !statusView_)
            return;
        focus_Panes();
        statusView_->show_Progress(progressText(currentIndex, scriptMessage), -1, currentIndex);
        if (TSniffer* monitor = fCore_->activeSniffer()) {
            const THexPacket& packet = monitor->hexPacket;
            humanLog_->add_Text(logOptions_.logSepparator, packet.data.color);
            if (logOptions_.headerExisting) {
                humanLog_->add_Text(logOptions_.logSepparator, packet.data.color);
                humanLog_->add_Text(scriptMessage, packet.data.color);
            } else {
                humanLog_->add_Text(scriptMessage, packet.answerColor);
            }
        }
        focus_Panes();
        after_ScriptStep();
        humanLog_->scrollToEnd();
        humanLog_->initForSniff();
        call(logOptions_.repaint);
    });
}
