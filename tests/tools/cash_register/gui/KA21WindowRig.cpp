#include "tests/tools/cash_register/gui/KA21WindowRig.h"

#include <QFile>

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

} // namespace ka21gui
