#include "tests/tools/cash_register/gui/KA21WindowRig.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>

namespace ka21gui {

bool writeItemsCsv(const QString& path, int count)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write("PLU;Name;VAT;Stock;Price;Departament;TypePrice;Barcode\r\n");
    for (int plu = 1; plu <= count; ++plu)
        out.write(QByteArray::number(plu) + ";Item;1;1;0;0;1.00;0;0;\r\n");
    return true;
}

KA21Files::KA21Files(int itemCount)
    : items(dir.filePath(QStringLiteral("items.csv"))),
      clients(dir.filePath(QStringLiteral("clients.csv"))),
      logo(dir.filePath(QStringLiteral("logo.png")))
{
    QImage picture(384, 96, QImage::Format_RGB32);
    picture.fill(Qt::white);
    written = writeItemsCsv(items, itemCount) && picture.save(logo);
}

KA21WindowTest::KA21WindowTest() : ToolWindowTest(TDeviceTool::Tallion_KA21)
{
    sim.setDeviceName("KA-21");
    device = std::make_unique<sim::SimCashRegisterSide>(sim);
    startTcp();
}

KA21WindowTest::~KA21WindowTest()
{
    shutDown();
}

void KA21WindowTest::addItems(int count)
{
    for (qint64 plu = 1; plu <= count; ++plu)
        device->setItem(plu, "Item " + QByteArray::number(plu), 1, 1, "1.00");
}

void KA21WindowTest::addClients(int count)
{
    for (int i = 1; i <= count; ++i)
        device->addClient({QByteArray::number(100000000 + i), "0", "", "Firma " + QByteArray::number(i), "", "", ""});
}

KA21SeededWindowTest::KA21SeededWindowTest()
{
    data = std::make_unique<sim::SimRegisterDataSide>(sim, *device);
    data->seed();
}

KA21SeededWindowTest::~KA21SeededWindowTest()
{
    data.reset();
}

void KA21SeededWindowTest::journalByNumber(int from, int to)
{
    child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    child<QLineEdit>("edKLfromNo")->setText(QString::number(from));
    child<QLineEdit>("edKLtoNo")->setText(QString::number(to));
}

} // namespace ka21gui
