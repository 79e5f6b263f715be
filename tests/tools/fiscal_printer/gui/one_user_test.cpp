// One user of the device at a time: while the tool reads a page or runs a long work the
// main window starts no exchange of its own (its script buttons are off and refuse, no
// connect starts while a disconnected reading ends); while the window runs a script or a
// loader's transfer, F5, a page change and a button of the tool are refused.
#include "loaders/TLoaderFirmware.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/sim/SimLoaderSide.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "support/ResultCodes.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace fpgui;

namespace {

class OneUserTest : public QuillonWindowTest {
protected:
    OneUserTest() { side.install(); }
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        ASSERT_EQ(tool()->activePage(), QStringLiteral("jvpg_01_Clishe"));
    }
    void f5InThePageTree()
    {
        clickPageTree();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    }
    // A firmware file of that many blocks of the block protocol.
    QString image(int blocks)
    {
        const QString path = files.filePath(QStringLiteral("image.bin"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(blocks * 162, 'x'));
        return path;
    }
    // The program's firmware loader, with the block protocol and the window's turn after every block.
    TLoaderFirmware& loader()
    {
        TLoaderFirmware& l = dm->firmware_Ldr();
        l.set_FirmwareManufacturer(fdfm_Kalvo);
        l.Delimiter().Send = sendDelimiter();
        l.Delimiter().Recieve = QStringLiteral("\t");
        l.Events().ActivePorgress = true;
        l.Events().PorgressStep = 1;
        l.Events().ActiveProcessMessages = true;
        return l;
    }
    QString sendDelimiter() const
    {
        return dm->fCore().dd().LowLevel().ProtocolType() == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",");
    }

    sim::SimFiscalPrinterReports side{sim, printer.get()};
    QTemporaryDir files;
};

} // namespace

TEST_F(OneUserTest, TheWindowSendsNothingDuringAnF5Reading)
{
    expectTheWindowSendsNothingDuring([this] { f5InThePageTree(); });
}

TEST_F(OneUserTest, TheWindowSendsNothingDuringTheJournalReading)
{
    side.makeJournal(20, 4);
    tool()->show_Page(QStringLiteral("jvpg_09_KLEN_03"));
    child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(1);
    child<QLineEdit>("ed_119R_D1")->setText(QStringLiteral("1"));
    auto* read = child<QPushButton>("btn_119R_DATES");
    expectTheWindowSendsNothingDuring([read] { QTest::mouseClick(read, Qt::LeftButton); });
}

TEST_F(OneUserTest, NoConnectStartsWhileADisconnectedReadingEnds)
{
    expectNoConnectWhileADisconnectedReadingEnds();
}

TEST_F(OneUserTest, NoOperationOfTheToolStartsDuringAScriptWithAPause)
{
    expectNoToolStartsDuring([this] { runScript(QStringLiteral("90\n#300\n90")); }, child<QPushButton>("btn_GetClishe"),
                             QStringLiteral("Данъчни ставки"));
}

TEST_F(OneUserTest, NoOperationOfTheToolStartsDuringALoadersTransfer)
{
    sim::SimLoaderSide::Settings answers;
    answers.style = sim::SimLoaderSide::Style::pf;
    answers.fieldDelimiter = sendDelimiter().toLatin1();
    sim::SimLoaderSide device(sim, answers); // in the printer's place
    const QString file = image(3);
    TLoaderFirmware& firmware = loader();
    expectNoToolStartsDuring([&] { EXPECT_EQ(firmware.load_FromFile(file), 0); }, child<QPushButton>("btn_GetClishe"),
                             QStringLiteral("Данъчни ставки"));
    EXPECT_EQ(device.commits(), 2);
}

TEST_F(OneUserTest, ALoadersTransferStartedDuringAnF5ReadingIsRefused)
{
    const QString file = image(1);
    TLoaderFirmware& firmware = loader();
    sim.clearRequests();
    f5InThePageTree();
    const QList<QByteArray> alone = requests();
    int result = 0;
    const tooltest::ReadingTurn seen =
        turnDuring([this] { f5InThePageTree(); }, [&] { result = firmware.load_FromFile(file); });
    EXPECT_TRUE(seen.duringReading);
    EXPECT_EQ(result, rc::GeneralError);
    EXPECT_EQ(requests(), alone);
}
