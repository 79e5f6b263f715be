#pragma once
// A main data module in a temporary folder, with small test descriptions in its
// model table (until the program's own families are in), a sleeper that records
// the pauses, captured message boxes, and panes and a status view that record
// what the handlers write.
#include "core/TFiscalDevice.h"
#include "core/model/TModelDescription.h"
#include "shell/TLogPane.h"
#include "shell/TStatusView.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace shelltest {

// A description that remembers which object was bound last.
class TestModel : public TModelDescription {
public:
    static inline const TestModel* lastInit = nullptr;
    int inits = 0;
    int byteErrorCalls = 0;

    bool init_fCore() override
    {
        ++inits;
        lastInit = this;
        return TModelDescription::init_fCore();
    }
    void set_sByteErrors(int byteIndex) override
    {
        ++byteErrorCalls;
        TModelDescription::set_sByteErrors(byteIndex);
    }

protected:
    std::span<const TCommandRow> commandRows() const override;
};

class TestType1 : public TestModel {
protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("TEST-1"), FiscalPrinter, protocol_Type1}; }
};

class TestType2 : public TestModel {
protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("TEST-2"), FiscalPrinter, protocol_Type2}; }
};

// The codes the tests bind, with the objects and uses the program's table gives them.
std::span<const TModelRow> testModelRows();
std::vector<std::span<const TModelRow>> testFamilies();

struct RecordingPane : TLogPane {
    struct Piece {
        QString text;
        TColor color;
    };
    std::vector<Piece> pieces;
    QStringList rows{QString()};
    int scrolls = 0;

    void add_Text(const QString& text, TColor color) override
    {
        pieces.push_back({text, color});
        rows.back() += text;
    }
    void scrollToEnd() override { ++scrolls; }
    void initForSniff() override
    {
        if (!rows.back().isEmpty())
            rows << QString();
    }
    QString text() const { return rows.join(QStringLiteral("\n")); }
};

struct RecordingStatusView : TStatusView {
    QStringList checked; // names of the boxes set to checked
    int boxes = 0;
    int missingFrom = -1; // byte from which the view has no boxes
    QString message;
    int maximum = -1;
    int position = -1;

    bool set_StatusBit(int byteIndex, int bitIndex, bool on) override
    {
        if (missingFrom >= 0 && byteIndex >= missingFrom)
            return false;
        ++boxes;
        if (on)
            checked << statusBitBoxName(byteIndex, bitIndex);
        return true;
    }
    void show_Progress(const QString& text, int max, int pos) override
    {
        message = text;
        if (max >= 0)
            maximum = max;
        position = pos;
    }
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest()
        : answer_([this](const TMessageBoxRequest& r) {
              alerts << r.text;
              return r.defaultButton;
          })
    {
    }

    // A module with the test families, a network present and pauses recorded.
    std::unique_ptr<Tdm> makeDm(bool online = true) { return make(testFamilies(), online); }
    // The same with the program's own model descriptions.
    std::unique_ptr<Tdm> makeProgramDm() { return make(programModelFamilies(), true); }
    std::unique_ptr<Tdm> make(std::vector<std::span<const TModelRow>> families, bool online)
    {
        TdmOptions options;
        options.families = std::move(families);
        options.lanCheck = [online](QString&) { return online; };
        auto dm = std::make_unique<Tdm>(std::move(options));
        dm->set_Sleeper([this](int ms) { pauses << ms; });
        return dm;
    }
    int code(Tdm& dm) const { return dm.err_Code(); }

    KnownFoldersInTemp folders;
    QStringList alerts;
    QList<int> pauses;

private:
    TMessageBoxAnswerScope answer_;
};

// The program's module connected over TCP to a simulated device that it has
// recognised: its descriptions, in service mode, link open.
class DeviceTest : public ShellTest {
protected:
    // Connects to a device of that name and format, starting from `model`.
    void connectTo(const char* name, sim::PacketFormat format, TDEVICE_MODEL model)
    {
        if (!simulator.isRunning()) {
            ASSERT_TRUE(simulator.startTcp()) << simulator.errorString().toStdString();
        }
        simulator.setDeviceName(name);
        simulator.setFormat(format);
        dm = makeProgramDm();
        dm->settings().TransportProtocol = ct_TCPIP;
        dm->settings().TCP.Address = QStringLiteral("127.0.0.1");
        dm->settings().TCP.port = simulator.port();
        dm->settings().Model = model;
        ASSERT_EQ(dm->connect_And_Recognize(), 0);
        ASSERT_EQ(dm->settings().Model, model);
        simulator.clearRequests();
    }
    // The data of the last request with that command.
    QByteArray lastData(uint16_t cmd) const
    {
        QByteArray data;
        for (const sim::SimRequest& r : simulator.requests())
            if (r.cmd == cmd)
                data = r.data;
        return data;
    }

    sim::FiscalSimulator simulator;
    std::unique_ptr<Tdm> dm;
};

} // namespace shelltest
