#pragma once
// The program's data module connected over TCP to a simulated X-series device
// (the variables side: device variables, items, clients), and a message sink that
// records what the tool shows. The request log of the simulator is cleared after
// connecting, so a test sees its own requests only.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimVariablesSide.h"
#include "tools/common/TToolMessages.h"

#include <QHash>
#include <QStringEncoder>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kb32test {

// A text in the device's code page, as the simulator keeps it.
inline QByteArray cp1251(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

struct RecordingMessages : TToolMessages {
    QStringList alerts, infos, questions, plain, status;
    QHash<QString, QString> captions; // the caption each box's text was last shown under
    bool answerYes = true;
    std::function<void()> onStatus; // runs at every status text (a test's hook into a loop)

    void alert(const QString& text) override
    {
        alerts << text;
        captions[text] = caption();
    }
    void information(const QString& text) override
    {
        infos << text;
        captions[text] = caption();
    }
    bool question(const QString& text, bool) override
    {
        questions << text;
        captions[text] = caption();
        return answerYes;
    }
    void plainMessage(const QString& text) override { plain << text; }
    void statusText(const QString& text) override
    {
        status << text;
        if (onStatus)
            onStatus();
    }
    QString lastStatus() const { return status.isEmpty() ? QString() : status.last(); }
    void clear()
    {
        alerts.clear();
        infos.clear();
        questions.clear();
        plain.clear();
        status.clear();
        captions.clear();
    }
};

class KB32Test : public ::testing::Test {
protected:
    KB32Test()
        : answer_([this](const TMessageBoxRequest& r) {
              boxes << r.text;
              return r.defaultButton;
          })
    {
    }

    // Connects to a simulated device of that name and model code.
    void connectTo(const QByteArray& name = "KB-32X", TDEVICE_MODEL model = dm_KB32X)
    {
        side = std::make_unique<sim::SimVariablesSide>(simulator, name);
        ASSERT_TRUE(simulator.startTcp()) << simulator.errorString().toStdString();
        TdmOptions options;
        options.lanCheck = [](QString&) { return true; };
        dm = std::make_unique<Tdm>(std::move(options));
        dm->set_Sleeper([](int) {});
        dm->settings().TransportProtocol = ct_TCPIP;
        dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
        dm->settings().TCP.port = simulator.port();
        dm->settings().Model = model;
        ASSERT_EQ(dm->connect_And_Recognize(), 0);
        ASSERT_EQ(dm->settings().Model, model);
        simulator.clearRequests();
    }
    // The data of every request since the last clear, in order.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> data;
        for (const sim::SimRequest& r : simulator.requests())
            data << r.data;
        return data;
    }
    QList<QByteArray> sent(uint16_t cmd) const
    {
        QList<QByteArray> data;
        for (const sim::SimRequest& r : simulator.requests())
            if (r.cmd == cmd)
                data << r.data;
        return data;
    }

    KnownFoldersInTemp folders;
    QStringList boxes;
    sim::FiscalSimulator simulator;
    std::unique_ptr<sim::SimVariablesSide> side;
    std::unique_ptr<Tdm> dm;
    RecordingMessages messages;

private:
    TMessageBoxAnswerScope answer_;
};

} // namespace kb32test
