/*
 * Switches the simulated printer's name and status, and sorts what the rig recorded. The status
 * helper needs a live connection, since the core learns the bits from a reply. The message filters
 * rely on the prefixes RecordingMessages writes.
 */
#include "tests/tools/fiscal_printer/QuillonRig.h"

#include "support/TFDMisc.h"

namespace fptest {

void QuillonTest::reconnect(TDEVICE_MODEL model, const char* name)
{
    // The name comes first, because connectAs expects the device to be recognised as that model.
    sim.setDeviceName(name);
    connectAs(model);
}

void QuillonTest::setStatus(TPrinterStatus status)
{
    printer->setStatusBit(4, 1, status.eik);
    printer->setStatusBit(5, 4, status.rates);
    printer->setStatusBit(5, 3, status.fiscalised);
    QString answer;
    // Any reply would not do for a test's log, so this exchange is wiped from it afterwards.
    dm->fCore().customCommand(74, QString(), answer);
    sim.clearRequests();
}

std::vector<QByteArray> QuillonTest::sentBytes() const
{
    std::vector<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out.push_back(QByteArray::number(r.cmd) + ':' + r.data);
    return out;
}

QStringList QuillonTest::kind(const QString& prefix) const
{
    QStringList out;
    for (const QString& s : messages.shown)
        if (s.startsWith(prefix))
            out << s.mid(prefix.size());
    return out;
}

QStringList QuillonTest::questions() const
{
    QStringList out;
    for (const QString& s : messages.shown)
        if (s.startsWith(QLatin1String("question(")))
            out << s.section(QStringLiteral("): "), 1);
    return out;
}

QList<bool> QuillonTest::defaults() const
{
    QList<bool> out;
    for (const QString& s : messages.shown)
        if (s.startsWith(QLatin1String("question(")))
            out << s.startsWith(QLatin1String("question(yes)"));
    return out;
}

QByteArray cp1251(const QString& text)
{
    return TFDMisc::convert_WideString_ToAnsiString(text, 1251);
}

QString fromCp1251(const QByteArray& bytes)
{
    return TFDMisc::convert_PByteArray_ToString(bytes, int(bytes.size()), 1251);
}

} // namespace fptest
