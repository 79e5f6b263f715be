#pragma once
// The program's data modules connected over TCP to a simulated KC-49 with the
// printer's report and service side, messages recorded and answered from a queue,
// and the page operations' exchange on top.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fptest {

// Code page 1251 bytes of a text, and back.
QByteArray cp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);

// Every message recorded as "kind: text"; questions answered from `answers`, then
// with `answer`.
class RecordingMessages : public TToolMessages {
public:
    QStringList shown;
    std::deque<bool> answers;
    bool answer = true;
    QStringList alerts() const { return kind(QStringLiteral("alert: ")); }
    QStringList infos() const { return kind(QStringLiteral("info: ")); }
    QStringList questions() const { return kind(QStringLiteral("question: ")); }

    void alert(const QString& text) override { shown << QStringLiteral("alert: ") + text; }
    void information(const QString& text) override { shown << QStringLiteral("info: ") + text; }
    bool question(const QString& text, bool defaultYes) override
    {
        shown << QStringLiteral("question: ") + text;
        defaults << defaultYes;
        if (answers.empty())
            return answer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void plainMessage(const QString& text) override { shown << QStringLiteral("plain: ") + text; }
    QList<bool> defaults; // the default answer of each question

private:
    QStringList kind(const QString& prefix) const
    {
        QStringList out;
        for (const QString& s : shown)
            if (s.startsWith(prefix))
                out << s.mid(prefix.size());
        return out;
    }
};

// Status bits the pages test: byte 4 bit 1 (tax number set), byte 5 bit 4 (tax
// rates set), byte 5 bit 3 (fiscalised).
inline QByteArray statusBytes(bool eik, bool rates, bool fiscalised)
{
    QByteArray s(6, '\0');
    if (eik)
        s[4] = char(s[4] | 0x02);
    if (rates)
        s[5] = char(s[5] | 0x10);
    if (fiscalised)
        s[5] = char(s[5] | 0x08);
    return s;
}

class QuillonTest : public ::testing::Test {
protected:
    QuillonTest() : answerer_([](const TMessageBoxRequest& r) { return r.defaultButton; }) {}

    void SetUp() override { connect(dm_KC49, "KC-49"); }

    void connect(TDEVICE_MODEL model, const char* name)
    {
        if (!simulator.isRunning()) {
            ASSERT_TRUE(simulator.startTcp()) << simulator.errorString().toStdString();
        }
        simulator.setDeviceName(name);
        simulator.setFormat(sim::PacketFormat::Type1);
        side.install();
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
        sdm = std::make_unique<Tsdm>(*dm);
        sdm->set_MainWindowExists(true);
        context = std::make_unique<TQuillonContext>(*dm, *sdm, messages);
        simulator.clearRequests();
    }

    // The printer's status bytes, taken by the core from one exchange.
    void setStatus(const QByteArray& status)
    {
        side.setStatusBase(status);
        QString answer;
        dm->fCore().customCommand(74, QString(), answer);
        simulator.clearRequests();
    }
    QString lastSent() const
    {
        const QStringList all = sent();
        return all.isEmpty() ? QString() : all.last();
    }
    // The data of every accepted request, in order, as "cmd:data".
    QStringList sent() const
    {
        QStringList out;
        for (const sim::SimRequest& r : simulator.requests())
            if (r.accepted)
                out << QString::number(r.cmd) + QLatin1Char(':') + fromCp1251(r.data);
        return out;
    }
    // The same with the text in the device's code page 1251, as the requests carry it.
    std::vector<QByteArray> sentBytes() const
    {
        std::vector<QByteArray> out;
        for (const sim::SimRequest& r : simulator.requests())
            if (r.accepted)
                out.push_back(QByteArray::number(r.cmd) + ':' + r.data);
        return out;
    }

    KnownFoldersInTemp folders;
    sim::FiscalSimulator simulator;
    sim::SimFiscalPrinterReports side{simulator};
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    RecordingMessages messages;
    std::unique_ptr<TQuillonContext> context;
    TQuillonValues& v() { return context->values; }
    template <class L>
    L& logic() { return context->logic<L>(); }

private:
    TMessageBoxAnswerScope answerer_;
};


} // namespace fptest
