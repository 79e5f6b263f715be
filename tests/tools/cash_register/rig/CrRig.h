#pragma once
// The program's main data module connected over TCP to a simulated comma-framed
// cash register (KA-21) with its tables, items and clients, message boxes answered
// and recorded, and a message sink that records what the tool reports.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "support/TSingleByteCodePage.h"
#include "tools/common/TToolMessages.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace crtest {

// Everything the tool says, in order, as "kind: text", and the caption of each.
struct RecordingMessages : TToolMessages {
    QStringList said;
    QStringList captions; // beside said: the box's own caption, empty for the fixed one
    QString status;
    bool answer = true; // the answer to questions

    void alert(const QString& t) override { record(QStringLiteral("alert: ") + t); }
    void information(const QString& t) override { record(QStringLiteral("info: ") + t); }
    bool question(const QString& t, bool) override
    {
        record(QStringLiteral("question: ") + t);
        return answer;
    }
    void plainMessage(const QString& t) override { record(QStringLiteral("plain: ") + t); }
    void statusText(const QString& t) override { status = t; }
    // The caption the last box of that entry was shown under.
    QString captionOf(const QString& entry) const { return captions.value(said.lastIndexOf(entry)); }

private:
    void record(const QString& entry)
    {
        said << entry;
        captions << caption();
    }
};

// The bytes the device received for one command, in order (from the simulator's log).
inline QByteArrayList sent(const sim::FiscalSimulator& s, std::uint16_t cmd)
{
    QByteArrayList out;
    for (const sim::SimRequest& r : s.requests())
        if (r.accepted && r.cmd == cmd)
            out << r.data;
    return out;
}

// Text in the device's code page, as the tests write expected bytes.
inline QByteArray cp1251(const QString& text)
{
    return TSingleByteCodePage::find(1251)->encode(text);
}

class CashRegisterTest : public ::testing::Test {
protected:
    CashRegisterTest();
    ~CashRegisterTest() override;

    // Connects the module to the simulated "KA-21" over TCP/IP (or a pty serial
    // line) and clears the request log.
    void connect(bool overPty = false);

    KnownFoldersInTemp folders;
    QStringList boxes;
    sim::FiscalSimulator simulator;
    std::unique_ptr<sim::SimCashRegisterSide> device;
    std::unique_ptr<Tdm> dm;
    RecordingMessages messages;

private:
    TMessageBoxAnswerScope answerer_;
};

inline CashRegisterTest::CashRegisterTest()
    : answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          return r.defaultButton;
      })
{
    device = std::make_unique<sim::SimCashRegisterSide>(simulator);
}

inline CashRegisterTest::~CashRegisterTest()
{
    dm.reset(); // the serial port closes before its simulated terminal goes
    simulator.stop();
    device.reset();
}

inline void CashRegisterTest::connect(bool overPty)
{
    if (!simulator.isRunning()) {
        ASSERT_TRUE(overPty ? simulator.startPty() : simulator.startTcp()) << simulator.errorString().toStdString();
    }
    simulator.setDeviceName("KA-21");
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    if (overPty) {
        dm->settings().TransportProtocol = ct_RS232;
        dm->fCore().RS232().set_devicePath(simulator.ptyPath());
        dm->fCore().RS232().set_setDTRToFalseInOpenComPort(false);
        dm->fCore().RS232().set_setRTSToFalseInOpenComPort(false);
    } else {
        dm->settings().TransportProtocol = ct_TCPIP;
        dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
        dm->settings().TCP.port = simulator.port();
    }
    dm->settings().Model = dm_KA21;
    ASSERT_EQ(dm->connect_And_Recognize(), 0);
    ASSERT_EQ(dm->settings().Model, dm_KA21);
    if (!dm->fCore().delimitersList.contains(QStringLiteral(",")))
        dm->fCore().delimitersList << QStringLiteral(",");
    simulator.clearRequests();
}

} // namespace crtest
