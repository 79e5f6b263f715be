#pragma once
// The program's main data module connected over TCP/IP to a simulated "KC-49"
// (SimFiscalPrinterSide keeps what is written), the tool's context with a message
// sink that records every box and answers questions, and the request log as
// "command:data" texts.
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fptest {

// Every box as "alert: text", "info: text" or "question(yes|no): text".
class RecordingMessages : public TToolMessages {
public:
    QStringList shown;
    std::deque<bool> answers; // the next questions' answers; empty: `answer`
    bool answer = true;

    void alert(const QString& text) override { shown << QStringLiteral("alert: ") + text; }
    void information(const QString& text) override { shown << QStringLiteral("info: ") + text; }
    bool question(const QString& text, bool defaultYes) override
    {
        shown << QStringLiteral("question(") + (defaultYes ? QStringLiteral("yes") : QStringLiteral("no")) +
                     QStringLiteral("): ") + text;
        if (answers.empty())
            return answer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void plainMessage(const QString& text) override { shown << QStringLiteral("plain: ") + text; }
};

class FpTest : public ::testing::Test {
protected:
    // Over TCP/IP, or over a pty as a serial link.
    explicit FpTest(bool pty = false);
    ~FpTest() override;

    // A new main data module bound to that model and connected to the simulator.
    void connectAs(TDEVICE_MODEL model);
    // The data of every accepted request since the last clear, "cmd:data".
    QStringList requests() const;
    void clear()
    {
        sim.clearRequests();
        messages.shown.clear();
    }
    TQuillonClisheData& clishe() { return context->clishe; }
    TQuillonFiscalizationData& fiscalization() { return context->fiscalization; }
    TQuillonContractsData& contracts() { return context->contracts; }
    TQuillonMemoryReportsData& memoryReports() { return context->memoryReports; }
    TQuillonItemReportsData& itemReports() { return context->itemReports; }
    TQuillonJournalInfoData& journalInfo() { return context->journalInfo; }
    TQuillonJournalPrintData& journalPrint() { return context->journalPrint; }
    TQuillonJournalReadData& journalRead() { return context->journalRead; }
    TQuillonDepartmentData& department() { return context->department; }
    TQuillonInvoicesData& invoices() { return context->invoices; }
    template <class L>
    L& logic()
    {
        return context->logic<L>();
    }

    KnownFoldersInTemp folders;
    sim::FiscalSimulator sim;
    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    RecordingMessages messages;
    TLongWork work;
    std::unique_ptr<TQuillonContext> context;

private:
    bool pty_ = false;
    TMessageBoxAnswerScope boxes_;
};

} // namespace fptest
