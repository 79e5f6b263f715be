#pragma once
// The tool's test rig (a simulated KC-49 over TCP/IP, the context, recorded boxes)
// with the printer's report and service side in front of its settings side, the
// messages sorted by kind, and the requests as texts and as the bytes sent.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/FpRig.h"

#include <QList>
#include <vector>

namespace fptest {

// Status bits the pages test: byte 4 bit 1 (tax number set), byte 5 bit 4 (tax
// rates set), byte 5 bit 3 (fiscalised).
struct TPrinterStatus {
    bool eik = true, rates = true, fiscalised = true;
};

class QuillonTest : public FpTest {
protected:
    QuillonTest() { side.install(); }

    // Binds another model, connected to the simulator under that device name.
    void reconnect(TDEVICE_MODEL model, const char* name);
    // The status bits, taken by the core from one exchange.
    void setStatus(TPrinterStatus status);

    QStringList sent() const { return requests(); }
    QString lastSent() const
    {
        const QStringList all = sent();
        return all.isEmpty() ? QString() : all.last();
    }
    // "cmd:data" with the data as the bytes sent.
    std::vector<QByteArray> sentBytes() const;

    QStringList alerts() const { return kind(QStringLiteral("alert: ")); }
    QStringList infos() const { return kind(QStringLiteral("info: ")); }
    QStringList questions() const;
    // The default answer of each question, in order.
    QList<bool> defaults() const;

    sim::FiscalSimulator& simulator = sim;
    sim::SimFiscalPrinterReports side{sim, printer.get()};

private:
    QStringList kind(const QString& prefix) const;
};

// Code page 1251 bytes of a text, and back.
QByteArray cp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);

} // namespace fptest
