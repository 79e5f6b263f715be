// The X-series tool's settings, report, journal, fiscalisation, cash and logo pages in
// the main window against the simulated device: F5 fills each reader's page, the
// buttons run their logic, and a picture of each filled page.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"
#include "tools/cash_register/kb32/TKB32Cliche.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QTableView>
#include <QTableWidget>
#include <QStyledItemDelegate>
#include <QTest>

#include <functional>
#include <map>

using namespace kb32gui;

namespace {

class KB32PagesWindow : public KB32WindowTest {
protected:
    void open(const QByteArray& name = "KB-32X")
    {
        connectTo(name);
        ASSERT_NE(tool(), nullptr);
        settings = std::make_unique<sim::SimXSettingsSide>(*device);
        sim.clearRequests();
    }
    // Shows the page and presses F5 on the configuration page.
    void refresh(const char* page)
    {
        tool()->showPage(QLatin1String(page));
        ASSERT_EQ(tool()->currentPageName(), QLatin1String(page));
        sim.clearRequests();
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    }
    void picture(const char* page)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
        ASSERT_TRUE(QDir().mkpath(folder));
        auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
        const QSignalBlocker noRefresh(pages);
        tool()->showPage(QLatin1String(page));
        QCoreApplication::processEvents();
        const QString file = folder + QStringLiteral("kb32_filled_%1.png").arg(QLatin1String(page));
        EXPECT_TRUE(tool()->grab().save(file)) << file.toStdString();
    }
    QString cell(const char* grid, int row, int column) const
    {
        const QTableWidgetItem* item = child<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    std::unique_ptr<sim::SimXSettingsSide> settings;
};

TEST_F(KB32PagesWindow, F5FillsEachSettingsPageFromTheDevice)
{
    open();
    refresh("jvpg_Sub_01_Clishe");
    EXPECT_EQ(cell("dbgHeader", 0, 1), QStringLiteral("ХЕДЪР 1"));
    EXPECT_EQ(cell("dbgFooter", 9, 1), QStringLiteral("ФУТЪР 10"));
    EXPECT_EQ(child<QDateEdit>("dtpDate")->date(), QDate(2024, 3, 1));
    picture("jvpg_Sub_01_Clishe");

    refresh("jvpg_Sub_02_Vats");
    EXPECT_EQ(child<QLineEdit>("edVAT_1")->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(child<QLineEdit>("edVAT_1")->isEnabled());
    EXPECT_EQ(child<QComboBox>("cbxVAT4")->currentIndex(), 0);
    EXPECT_FALSE(child<QLineEdit>("edVAT_4")->isEnabled());
    picture("jvpg_Sub_02_Vats");

    refresh("jvpg_Sub_03_Params");
    EXPECT_EQ(child<QLineEdit>("ledLogical")->text(), QStringLiteral("17"));
    EXPECT_EQ(child<QComboBox>("cbxBarcodeCount")->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(child<QCheckBox>("chbx_DisableMotorOverheatingAlarm")->isChecked());
    picture("jvpg_Sub_03_Params");

    refresh("jvpg_Sub_04_ReceiptFormat");
    EXPECT_EQ(child<QComboBox>("cbxPrintContrast")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(child<QComboBox>("cbx_PrintColumns_X")->currentIndex(), 0);
    EXPECT_TRUE(child<QCheckBox>("chbxPrintExchange")->isChecked());
    picture("jvpg_Sub_04_ReceiptFormat");

    refresh("jvpg_Sub_24_Communication");
    EXPECT_EQ(child<QComboBox>("cbxDevSpeed1")->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(child<QComboBox>("cbxPCportSpeed")->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(child<QLineEdit>("edIP")->text(), QStringLiteral("192.168.1.50"));
    EXPECT_EQ(child<QLineEdit>("ledBT_PinCode")->echoMode(), QLineEdit::Password);
    picture("jvpg_Sub_24_Communication");

    refresh("jvpg_Sub_25_MeasureUnits");
    EXPECT_EQ(child<QTableWidget>("dbg_MeasureUnits")->rowCount(), 20);
    picture("jvpg_Sub_25_MeasureUnits");

    refresh("jvpg_Sub_22_StockGrp");
    EXPECT_EQ(cell("dbgStock", 98, 1), QStringLiteral("Група 99"));
    picture("jvpg_Sub_22_StockGrp");

    refresh("jvpg_Sub_12_Departments");
    EXPECT_EQ(cell("dbg_Department", 0, 2), QStringLiteral("1.99"));
    picture("jvpg_Sub_12_Departments");

    refresh("jvpg_Sub_13_Payments");
    EXPECT_EQ(cell("dbgPayments", 4, 3), QStringLiteral("7 - Сума по кредитни/дебитни карти"));
    EXPECT_EQ(cell("dbgPayments", 2, 2), QStringLiteral("Да"));
    picture("jvpg_Sub_13_Payments");

    refresh("jvpg_Sub_14_Currency");
    EXPECT_EQ(child<QLineEdit>("ledExchangeRate")->text(), QStringLiteral("1.95583"));
    picture("jvpg_Sub_14_Currency");

    refresh("jvpg_Sub_15_Operators");
    EXPECT_EQ(child<QTableWidget>("dbgOperators")->rowCount(), 30);
    EXPECT_EQ(cell("dbgOperators", 0, 1), QStringLiteral("Оператор 1"));
    const QModelIndex pass = child<QTableWidget>("dbgOperators")->model()->index(0, 2);
    EXPECT_EQ(pass.data().toString(), QStringLiteral("0001"));
    picture("jvpg_Sub_15_Operators");

    refresh("jvpg_Sub_16_Keys");
    EXPECT_EQ(child<QTableWidget>("dbg_DKeys")->rowCount(), 36);
    picture("jvpg_Sub_16_Keys");

    refresh("jvpg_Sub_17_Corrections");
    EXPECT_EQ(child<QLineEdit>("ledSurchargeValue")->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(child<QLineEdit>("ledDiscountValue")->isEnabled());
    picture("jvpg_Sub_17_Corrections");

    refresh("jvpg_Sub_20_Invoices");
    EXPECT_EQ(child<QLineEdit>("ledInvoiceCurrent")->text(), QStringLiteral("12"));
    picture("jvpg_Sub_20_Invoices");
}

TEST_F(KB32PagesWindow, ButtonsOfTheReportAndServicePagesRunTheirLogic)
{
    open();
    tool()->showPage(QStringLiteral("jvpg_Sub_07_EndOfDay"));
    sim.clearRequests();
    click("bbtnPrintX");
    EXPECT_EQ(requests(), QList<QByteArray>{"69:X\t"});
    EXPECT_EQ(child<QLabel>("lbTotal")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(child<QLabel>("lbStornoVat_1")->text(), QStringLiteral("1.00"));
    picture("jvpg_Sub_07_EndOfDay");

    tool()->showPage(QStringLiteral("jvpg_Sub_05_ServiceInfo")); // gives way to the empty page
    child<QStackedWidget>("jvpl_Root_KB32")->blockSignals(true);
    tool()->showPage(QStringLiteral("jvpg_Sub_05_ServiceInfo"));
    child<QStackedWidget>("jvpl_Root_KB32")->blockSignals(false);
    sim.clearRequests();
    click("btnReadService");
    EXPECT_EQ(child<QPlainTextEdit>("mmoServiceMsg")->toPlainText(), QStringLiteral("СЕРВИЗ ООД\nтел. 0888 123 456"));
    picture("jvpg_Sub_05_ServiceInfo");

    child<QStackedWidget>("jvpl_Root_KB32")->blockSignals(true);
    tool()->showPage(QStringLiteral("jvpg_Sub_06_Fiscalization"));
    child<QStackedWidget>("jvpl_Root_KB32")->blockSignals(false);
    click("btnReadFiscalize");
    EXPECT_EQ(child<QLineEdit>("ledSerial")->text(), QStringLiteral("DT123456"));
    answer = idNo;
    sim.clearRequests();
    click("bbtnFiscalize");
    EXPECT_TRUE(requests().isEmpty()); // No sends nothing
    EXPECT_FALSE(settings->fiscalised());
    picture("jvpg_Sub_06_Fiscalization");

    tool()->showPage(QStringLiteral("jvpg_Sub_19_CashINOUT"));
    child<QLineEdit>("ledCashIn")->setText(QStringLiteral("20.00"));
    click("bbtnCashIn");
    EXPECT_EQ(child<QLabel>("lbCashSum")->text(), QStringLiteral("20.00"));
    picture("jvpg_Sub_19_CashINOUT");

    tool()->showPage(QStringLiteral("jvpg_Sub_08_Reports"));
    child<QComboBox>("cbxRepType")->setCurrentIndex(1);
    EXPECT_TRUE(child<QLabel>("lbDeptVAT")->isEnabled());
    settings->setAnswer(88, {"2", "1.20", "14", "20.40", "2", "2.40", "X"});
    sim.clearRequests();
    click("btnGrpDeptReport");
    EXPECT_EQ(requests(), QList<QByteArray>{"88:1\t"});
    EXPECT_EQ(child<QLabel>("lbGrpDeptSales")->text(), QStringLiteral("14/2"));
    picture("jvpg_Sub_08_Reports");
    picture("jvpg_Sub_09_FiscalReports");
    picture("jvpg_Sub_21_Test");
    picture("jvpg_Sub_26_PinPad");
}

// The range is checked before anything goes: a check that fails on its own (its box
// raises) says so in the box of the check's exception, and nothing is sent.
TEST_F(KB32PagesWindow, AnInvoiceRangeCheckThatFailsSaysWhy)
{
    open();
    tool()->showPage(QStringLiteral("jvpg_Sub_20_Invoices"));
    child<QLineEdit>("ledInvoiceStart")->setText(QStringLiteral("0"));
    child<QLineEdit>("ledInvoiceEnd")->setText(QStringLiteral("100"));
    sim.clearRequests();
    boxes.clear();
    failingBox = QStringLiteral("no box");
    click("bbtnSaveInvRange");
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes.at(0), QStringLiteral("Моля въведете правилна стойност за начален номер"));
    EXPECT_EQ(boxes.at(1), QStringLiteral("Exception in method \"check_InvoiceRange\":no box"));
    EXPECT_TRUE(child<QPushButton>("bbtnSaveInvRange")->isEnabled());
}

// The header waits for a day without sums: command 110's sums 1 to 7 are decimal texts
// and what follows them is left; a sum above zero keeps the header as it is, a field
// that is no number stops the write with its alert.
TEST_F(KB32PagesWindow, TheHeaderWriteReadsTheDaysSumsAsDecimals)
{
    open();
    tool()->showPage(QStringLiteral("jvpg_Sub_01_Clishe"));
    const QList<QByteArray> zeros(7, "0.00");
    const struct {
        const char* label;
        QList<QByteArray> sums;
        bool headerWritten;
        QString box;
    } cases[] = {
        {"all zero", zeros, true, TKB32Page::msg_DataSavedToEcr()},
        {"whole zeros and a field after the seven", {"0", "0", "0", "0", "0", "0", "0", "9"}, true,
         TKB32Page::msg_DataSavedToEcr()},
        {"a sum", {"0.00", "0.00", "15.50", "0.00", "0.00", "0.00", "0.00"}, false, TKB32Cliche::accumulatedSumsText()},
        {"a tenth of a cent", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.001"}, false,
         TKB32Cliche::accumulatedSumsText()},
        {"no number", {"0.00", "n/a", "0.00", "0.00", "0.00", "0.00", "0.00"}, false,
         QStringLiteral("Неразбираем отговор на устройството за команда 110: поле 2: стойността \"n/a\" не е число")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        settings->setAnswer(110, c.sums);
        sim.clearRequests();
        boxes.clear();
        click("bbtnSetCliche");
        int footer = 0, header = 0;
        for (const QByteArray& r : requests()) {
            footer += r.startsWith("255:Footer\t");
            header += r.startsWith("255:Header\t");
        }
        EXPECT_EQ(footer, 10);
        EXPECT_EQ(header, c.headerWritten ? 10 : 0);
        EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), c.box.toStdString());
    }
}

TEST_F(KB32PagesWindow, AFiscalisedDeviceKeepsFiscalisationAndTheIdentifierWriteOff)
{
    open();
    auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
    pages->blockSignals(true);
    tool()->showPage(QStringLiteral("jvpg_Sub_06_Fiscalization"));
    pages->blockSignals(false);
    click("btnReadFiscalize"); // not yet fiscalised: all on after the exchanges
    for (const char* name : {"bbtnFiscalize", "bbtnSetEIK", "btnReadFiscalize", "bbtnPrintDiag2"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    sim.setStatusBytes(QByteArray("\0\0\0\0\0\x08", 6)); // byte 5 bit 3: in fiscal mode
    click("btnReadFiscalize");
    EXPECT_FALSE(child<QWidget>("bbtnFiscalize")->isEnabled());
    EXPECT_FALSE(child<QWidget>("bbtnSetEIK")->isEnabled());
    EXPECT_TRUE(child<QWidget>("btnReadFiscalize")->isEnabled());
    EXPECT_TRUE(child<QWidget>("bbtnPrintDiag2")->isEnabled());
}

TEST_F(KB32PagesWindow, TheJournalArrivesInTheMemoAndIsSaved)
{
    open();
    settings->makeJournal(30, 20);
    tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    EXPECT_TRUE(child<QLineEdit>("edKLfromNo")->isEnabled());
    EXPECT_FALSE(child<QWidget>("dtpKLstartDate")->isEnabled());
    child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
    child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("30"));
    click("bbtnGetKLEN");
    EXPECT_EQ(child<QPlainTextEdit>("mmo_KLEN")->document()->blockCount(), 600);
    EXPECT_TRUE(child<QPushButton>("bbtnSaveKLtoFile")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbtnStopKLdate")->isEnabled());
    const QString file = QDir::temp().filePath(QStringLiteral("kb32_klen_test.txt"));
    tool()->settingsPages().nextFileName = file;
    click("bbtnSaveKLtoFile");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("\r\n"), 600);
    saved.remove();
    picture("jvpg_Sub_11_KLEN");
}

// While a logo is written its gauge comes up above the page's buttons, which stay where
// they were.
TEST_F(KB32PagesWindow, TheReceiptFormatButtonsStayWhereTheyWereWhileALogoIsWritten)
{
    open();
    // A bitmap of 576 x 96 dots in four blocks of the upload.
    QByteArray bmp(54 * 4, 'z');
    const auto put = [&bmp](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, quint32(bmp.size()));
    put(18, 576);
    put(22, 96);
    const QString file = folders.file(QStringLiteral("logo.bmp"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bmp);
    out.close();
    tool()->settingsPages().nextFileName = file;
    {
        const QSignalBlocker noRefresh(child<QStackedWidget>("jvpl_Root_KB32"));
        tool()->showPage(QStringLiteral("jvpg_Sub_04_ReceiptFormat"));
        QCoreApplication::processEvents();
    }
    const QList<QPushButton*> buttons =
        tool()->pageWidget(QStringLiteral("jvpg_Sub_04_ReceiptFormat"))->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    const auto places = [this, &buttons] {
        QList<QPoint> at;
        for (const QPushButton* b : buttons)
            at << b->mapTo(window.get(), QPoint());
        return at;
    };
    const QList<QPoint> before = places();
    auto* gauge = child<QWidget>("pbLogo");
    QList<QPoint> during;
    QObject::connect(&tool()->work(), &TLongWork::pumping, window.get(), [&] {
        if (gauge->isVisible())
            during = places(); // the last turn's: laid out at the turns before
    });
    sim.setLinePace(9600); // each block takes longer than the window waits for its turn
    click("bbtnLogo");
    sim.setLinePace(0);
    EXPECT_TRUE(settings->logoCommitted());
    EXPECT_EQ(during, before);
}

TEST_F(KB32PagesWindow, APrinterReadsItsInterfaceAndPaperCut)
{
    open("KC-45X");
    refresh("jvpg_Sub_24_Communication");
    EXPECT_EQ(child<QComboBox>("cbxInterfaceType")->currentText(), QStringLiteral("LAN"));
    refresh("jvpg_Sub_04_ReceiptFormat");
    EXPECT_EQ(child<QComboBox>("cbxPaperCuttingType")->currentText(), QStringLiteral("Пълно"));
    EXPECT_TRUE(child<QCheckBox>("chbxAutoPaperCut")->isChecked());
    EXPECT_EQ(child<QLineEdit>("ledBT_PinCode")->text(), QStringLiteral("5927"));
}

// The settings grids take no more characters than the device's field holds, and a
// grid stands on its first row after a read.
TEST_F(KB32PagesWindow, GridTextsAreLimitedAtEntryAndAReadGridStandsOnItsFirstRow)
{
    open();
    const std::pair<const char*, int> grids[] = {{"dbgHeader", 64},    {"dbgFooter", 64},    {"dbg_MeasureUnits", 6},
                                                 {"dbgPayments", 16},  {"dbgOperators", 30}, {"dbgStock", 32},
                                                 {"dbg_Department", 72}};
    for (const auto& [name, length] : grids) {
        SCOPED_TRACE(name);
        auto* grid = child<QTableWidget>(name);
        if (grid->rowCount() == 0)
            grid->setRowCount(1);
        std::unique_ptr<QWidget> editor(grid->itemDelegateForColumn(1)->createEditor(
            grid->viewport(), QStyleOptionViewItem(), grid->model()->index(0, 1)));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->maxLength(), length);
    }
    refresh("jvpg_Sub_12_Departments");
    auto* departments = child<QTableWidget>("dbg_Department");
    ASSERT_GT(departments->rowCount(), 1);
    EXPECT_EQ(departments->currentRow(), 0);
}

} // namespace

TEST_F(KB32PagesWindow, PaymentColumnsOfferTheirListsAndThePickedEntryIsWritten)
{
    open();
    refresh("jvpg_Sub_13_Payments");
    auto* grid = child<QTableWidget>("dbgPayments");
    grid->setFocus();
    // Entering a pick-list column opens its list; the entry is committed when the row changes.
    auto pick = [&](int row, int column, const QStringList& offered, const QString& entry) {
        grid->setCurrentCell(row, 1);
        grid->setCurrentCell(row, column);
        auto* list = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row, column)));
        ASSERT_NE(list, nullptr) << column;
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, offered);
        list->setCurrentIndex(list->findText(entry));
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid takes the entry when the list closes
        EXPECT_EQ(cell("dbgPayments", row, column), entry);
    };
    pick(3, 2, {QStringLiteral("Да"), QStringLiteral("Не")}, QStringLiteral("Да"));
    pick(3, 3, TKB32Lists::napPickList(), QStringLiteral("10 - Резервирано"));
    ASSERT_EQ(TKB32Lists::napPickList().size(), 11);
    EXPECT_EQ(TKB32Lists::napPickList().at(9), QStringLiteral("9 - \"НЗОК\""));
    pick(1, 2, {QStringLiteral("Да"), QStringLiteral("Не")}, QStringLiteral("Не"));

    sim.clearRequests();
    click("bbtnSavePayment");
    EXPECT_EQ(device->variable("Payment_forbidden", 3), QByteArray("1"));
    EXPECT_EQ(device->variable("PYxx_Server", 3), QByteArray("10"));
    EXPECT_EQ(device->variable("Payment_forbidden", 1), QByteArray("0"));
    EXPECT_EQ(device->variable("Payment_forbidden", 2), QByteArray("1")); // read as "Да", kept
}

TEST_F(KB32PagesWindow, OperatorCountersShowAmountsWithTwoDecimals)
{
    open();
    settings->setAnswer(112, {"12", " 345.6 ", "1", "2", "0", "0.00", "3", "4.50"});
    refresh("jvpg_Sub_15_Operators");
    QStringList counters;
    for (int c = 3; c < 11; ++c)
        counters << cell("dbgOperators", 0, c);
    EXPECT_EQ(counters, QStringList({QStringLiteral("12"), QStringLiteral("345.60"), QStringLiteral("1"), QStringLiteral("2.00"),
                                     QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("3"),
                                     QStringLiteral("4.50")}));

    // Not numbers: the reading ends with an alert naming the command, nothing garbled shown.
    settings->setAnswer(112, {"?", "x.5", "", "", "", "", "", ""});
    boxes.clear();
    refresh("jvpg_Sub_15_Operators");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.at(0).contains(QStringLiteral("команда 112"))) << boxes.at(0).toStdString();
    EXPECT_EQ(cell("dbgOperators", 0, 3), QString());
    EXPECT_EQ(cell("dbgOperators", 0, 4), QString());
}

// After every read a grid's columns stand within its view showing their texts whole,
// and its text column has the room of a whole line of as many characters as its field
// holds while the view has room for it (always in the header's and footer's grids),
// whether the device's texts are that long (the header's first line) or short (the
// other lines, the footer's, the names).
TEST_F(KB32PagesWindow, TextColumnsHoldTheirFieldsWholeTextAfterEveryRead)
{
    open();
    const QString sample = QStringLiteral(
        "Благодарим Ви за покупката! Заповядайте отново в магазин Здраве, бул. Витоша 12, гр. София");
    QStringEncoder cp1251("windows-1251");
    device->setElement("Header", 0, cp1251.encode(sample.left(64)));
    const struct {
        const char* page;
        const char* grid;
        int size;
        bool whole; // the header's and footer's lines
    } cases[] = {{"jvpg_Sub_01_Clishe", "dbgHeader", 64, true},
                 {"jvpg_Sub_01_Clishe", "dbgFooter", 64, true},
                 {"jvpg_Sub_25_MeasureUnits", "dbg_MeasureUnits", 6, false},
                 {"jvpg_Sub_13_Payments", "dbgPayments", 16, false},
                 {"jvpg_Sub_15_Operators", "dbgOperators", 30, false},
                 {"jvpg_Sub_22_StockGrp", "dbgStock", 32, false},
                 {"jvpg_Sub_12_Departments", "dbg_Department", 72, false}};
    for (const auto& c : cases) {
        const QSignalBlocker noRefresh(child<QStackedWidget>("jvpl_Root_KB32"));
        tool()->showPage(QLatin1String(c.page));
        QCoreApplication::processEvents();
        expectTextColumnHoldsAfterEveryRead(child<QTableWidget>(c.grid), sample.left(c.size), c.whole);
    }
    EXPECT_EQ(cell("dbgHeader", 0, 1), sample.left(64));
}

// Every amount typed on the settings and cash pages is read as every typed amount: "."
// or ",", digits only, within the device's range. What is taken goes out as before
// ("4,50" as "4.50", or in the device's units); what is refused is named in the box of
// the handler's exception and nothing is sent.
TEST_F(KB32PagesWindow, AmountsTypedOnThePagesAreReadAsDigitsWithAPointOrAComma)
{
    open();
    struct Case {
        const char* page;
        const char* edit; // an edit, or the price cell of department 1 when none
        const char* button;
        const char* typed;
        const char* command; // the requests counted: "<command>:"
        const char* sent; // a part of one of them; none sent when refused
        const char16_t* said; // a part of the box when refused
    };
    const Case cases[] = {
        {"jvpg_Sub_17_Corrections", "ledSurchargeValue", "btnSaveCorrections", "4,50", "255:", "KeyNDB_percentage\t\t450\t", nullptr},
        {"jvpg_Sub_17_Corrections", "ledSurchargeSum", "btnSaveCorrections", "2.539", "255:", "KeyNDB_value\t\t253\t", nullptr},
        {"jvpg_Sub_17_Corrections", "ledSurchargeValue", "btnSaveCorrections", "1e3", "255:", nullptr,
         u"Полето \"Надбавка в %\": \"1e3\" не е число"},
        {"jvpg_Sub_17_Corrections", "ledSurchargeSum", "btnSaveCorrections", "inf", "255:", nullptr,
         u"Полето \"Надбавка по сума\": \"inf\" не е число"},
        {"jvpg_Sub_17_Corrections", "ledSurchargeValue", "btnSaveCorrections", "100", "255:", nullptr, u"извън границите"},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "bbtnSetCurrency", "1,95583", "255:", "ExchangeRate\t\t195583\t", nullptr},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "bbtnSetCurrency", "abc", "255:", nullptr,
         u"Полето \"Курс\": \"abc\" не е число"},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "bbtnSetCurrency", "1e3", "255:", nullptr, u"не е число"},
        {"jvpg_Sub_12_Departments", nullptr, "bbtnSetDept", "4,50", "255:", "Dept_price\t0\t450\t", nullptr},
        {"jvpg_Sub_12_Departments", nullptr, "bbtnSetDept", "1e3", "255:", nullptr,
         u"Полето \"Цена (департамент 1)\": \"1e3\" не е число"},
        {"jvpg_Sub_12_Departments", nullptr, "bbtnSetDept", "inf", "255:", nullptr, u"не е число"},
        {"jvpg_Sub_02_Vats", "edVAT_1", "bbtnSetVAT", "9,50", "83:", "83:9.50\t", nullptr},
        {"jvpg_Sub_02_Vats", "edVAT_1", "bbtnSetVAT", "20.00", "83:", "83:20.00\t", nullptr},
        {"jvpg_Sub_02_Vats", "edVAT_1", "bbtnSetVAT", "5.500", "83:", "83:5.50\t", nullptr},
        {"jvpg_Sub_02_Vats", "edVAT_1", "bbtnSetVAT", "1e3", "83:", nullptr, u"Полето \"Ставка 1\": \"1e3\" не е число"},
        {"jvpg_Sub_19_CashINOUT", "ledCashIn", "bbtnCashIn", "4,50", "70:", "70:0\t4.50\t", nullptr},
        {"jvpg_Sub_19_CashINOUT", "ledCashOut", "bbtnCashOut", "5.00", "70:", "70:1\t5.00\t", nullptr},
        {"jvpg_Sub_19_CashINOUT", "ledCashIn", "bbtnCashIn", "1e3", "70:", nullptr,
         u"Полето \"Сума за внос\": \"1e3\" не е число"},
        {"jvpg_Sub_19_CashINOUT", "ledCashOut", "bbtnCashOut", "inf", "70:", nullptr, u"не е число"},
        {"jvpg_Sub_19_CashINOUT", "ledCashIn", "bbtnCashIn", "4.555", "70:", nullptr, u"приема до 2 знака"},
        {"jvpg_Sub_19_CashINOUT", "ledCashIn", "bbtnCashIn", "4.500", "70:", "70:0\t4.50\t", nullptr},
        {"jvpg_Sub_19_CashINOUT", "ledCashIn", "bbtnCashIn", "", "70:", nullptr, u"Полето \"Сума за внос\": \"\" не е число"},
        {"jvpg_Sub_19_CashINOUT", "ledCashOut", "bbtnCashOut", "", "70:", nullptr, u"Полето \"Сума за износ\": \"\" не е число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.typed);
        if (QByteArray(c.page) == "jvpg_Sub_19_CashINOUT")
            tool()->showPage(QLatin1String(c.page)); // a page without a reader
        else
            ASSERT_NO_FATAL_FAILURE(refresh(c.page));
        if (c.edit) {
            auto* edit = child<QLineEdit>(c.edit);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        } else {
            auto* grid = child<QTableWidget>("dbg_Department");
            ASSERT_GT(grid->rowCount(), 0);
            ASSERT_NO_FATAL_FAILURE(tooltest::typeIntoCell(grid, grid->model()->index(0, 2), QString::fromUtf8(c.typed)));
        }
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        const QList<QByteArray> sent = requestsStartingWith(c.command);
        if (c.sent) {
            EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const QByteArray& q) { return q.contains(c.sent); }))
                << sent.join('|').toStdString();
        } else {
            EXPECT_TRUE(sent.isEmpty()) << sent.join('|').toStdString();
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        }
    }
}

// A tax-rate read that fails (an answer that is no rate, a dead link) says so and leaves
// the page as it showed; until a read has succeeded "Запиши" sends nothing and says the
// rates were not read, after one it writes what the page shows.
TEST_F(KB32PagesWindow, AFailedTaxRateReadKeepsThePageAndAWriteNeedsARead)
{
    open();
    struct Shown {
        QStringList rates;
        QList<int> allowed;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [this] {
        Shown s;
        for (int g = 1; g <= 8; ++g) {
            s.rates << child<QLineEdit>(QStringLiteral("edVAT_%1").arg(g).toLatin1().constData())->text();
            s.allowed << child<QComboBox>(QStringLiteral("cbxVAT%1").arg(g).toLatin1().constData())->currentIndex();
        }
        return s;
    };
    const auto write = [this] {
        sim.clearRequests();
        boxes.clear();
        click("bbtnSetVAT");
        return requestsStartingWith("83:");
    };

    device->setElement("valVat", 3, "abc"); // "0\tabc\t"
    {
        const QSignalBlocker noRefresh(child<QStackedWidget>("jvpl_Root_KB32")); // F5 reads it, not the page change
        tool()->showPage(QStringLiteral("jvpg_Sub_02_Vats"));
    }
    const Shown initial = shown();
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(refresh("jvpg_Sub_02_Vats"));
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"valVat\" (индекс 3)"))) << boxes[0].toStdString();
    EXPECT_TRUE(shown() == initial) << shown().rates.join(u' ').toStdString();
    EXPECT_TRUE(write().isEmpty());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Данъчните ставки не са прочетени от устройството.")});

    device->setElement("valVat", 3, "10000");
    ASSERT_NO_FATAL_FAILURE(refresh("jvpg_Sub_02_Vats"));
    const Shown read = shown();
    EXPECT_EQ(read.rates.first(), QStringLiteral("20.00"));

    struct Failure {
        const char* what;
        std::function<void()> make;
        const char16_t* said;
        bool writable; // the device still takes a write
    };
    const Failure failures[] = {
        {"an answer that is no rate", [this] { device->setElement("valVat", 0, "abc"); }, u"\"valVat\" (индекс 0)", true},
        {"a dead link", [this] { sim.stop(); }, u"Връзката с устройството е прекъсната", false},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        f.make();
        boxes.clear();
        ASSERT_NO_FATAL_FAILURE(refresh("jvpg_Sub_02_Vats"));
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(f.said))) << boxes[0].toStdString();
        EXPECT_TRUE(shown() == read) << shown().rates.join(u' ').toStdString();
        if (f.writable) // what the page shows goes out, not eight forbidden groups
            EXPECT_EQ(write(), QList<QByteArray>{"83:20.00\t9.00\t0.00\t100.00\t100.00\t100.00\t100.00\t100.00\t2\t"});
    }
}

// The departments' tax groups are read as the prices are, every row before anything is
// written: a group typed in the third row that is no whole number of 1 to 8 is named
// with its row and the device is not written at all; a sound one goes out as typed.
TEST_F(KB32PagesWindow, DepartmentTaxGroupsOfEveryRowAreCheckedBeforeAnythingIsWritten)
{
    open();
    ASSERT_NO_FATAL_FAILURE(refresh("jvpg_Sub_12_Departments"));
    auto* grid = child<QTableWidget>("dbg_Department");
    ASSERT_EQ(grid->rowCount(), 99);
    const struct {
        const char* typed; // "\b": the cell emptied
        const char* sent; // a write of it; none when refused
    } cases[] = {{"abc", nullptr}, {"2,5", nullptr}, {"\b", nullptr}, {"9", nullptr}, {"0", nullptr},
                 {"5", "255:Dept_vat\t2\t5\t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NO_FATAL_FAILURE(tooltest::typeIntoCell(grid, grid->model()->index(2, 3), QString::fromUtf8(c.typed)));
        ASSERT_EQ(cell("dbg_Department", 2, 3), QString::fromUtf8(c.typed).remove(u'\b'));
        sim.clearRequests();
        boxes.clear();
        click("bbtnSetDept");
        const QList<QByteArray> sent = requestsStartingWith("255:");
        if (c.sent) {
            EXPECT_TRUE(sent.contains(c.sent)) << sent.join('|').toStdString();
            EXPECT_EQ(sent.size(), 3 * 99);
        } else {
            EXPECT_TRUE(sent.isEmpty()) << sent.join('|').toStdString();
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("Дан. група (департамент 3)"))) << boxes[0].toStdString();
        }
    }
}

// A read of departments, operators or payments that the device garbles keeps only the
// records it gave, and of them only what it gave: a record of which nothing was read is
// no row, a row cut short holds no value in place of the missing ones. "Запиши" then
// writes the rows read whole and nothing else; it sends nothing at all for an empty grid
// or a row without a value it must write.
TEST_F(KB32PagesWindow, AFailedListReadKeepsOnlyWhatTheDeviceGaveAndTheWriteNothingElse)
{
    open();
    const QByteArray garbage = "0\tabc\tdef\t";
    const QString empty = QStringLiteral("Таблицата е празна: нищо не е записано.");
    const QString unread = QStringLiteral("Полето \"%1\" на плащане %2 не е прочетено от устройството: нищо не е записано.");
    struct Case {
        const char* what;
        const char* page;
        const char* grid;
        const char* save;
        const char* garbled; // the variable read answered with garbage ("name\tindex\t"); none: every answer
        int rows; // left in the grid
        int unread; // a column of the last row left empty (-1: none)
        int sent; // the requests of "Запиши"
        QString said; // in the box of "Запиши"
    };
    const Case cases[] = {
        {"departments, every answer", "jvpg_Sub_12_Departments", "dbg_Department", "bbtnSetDept", nullptr, 0, -1, 0,
         empty},
        {"operators, every answer", "jvpg_Sub_15_Operators", "dbgOperators", "bbtnSaveOper", nullptr, 0, -1, 0, empty},
        {"payments, every answer", "jvpg_Sub_13_Payments", "dbgPayments", "bbtnSavePayment", nullptr, 0, -1, 0, empty},
        {"departments, the third name", "jvpg_Sub_12_Departments", "dbg_Department", "bbtnSetDept", "Dept_name\t2\t",
         2, -1, 2 * 3, TKB32Page::msg_DataSavedToEcr()},
        {"operators, the third name", "jvpg_Sub_15_Operators", "dbgOperators", "bbtnSaveOper", "OperName\t2\t", 2, -1,
         2 * 2, TKB32Page::msg_DataSavedToEcr()},
        {"payments, the fourth name", "jvpg_Sub_13_Payments", "dbgPayments", "bbtnSavePayment", "PayName\t3\t", 3, -1,
         2 * 3, TKB32Page::msg_DataSavedToEcr()},
        {"departments, the first tax group", "jvpg_Sub_12_Departments", "dbg_Department", "bbtnSetDept",
         "Dept_vat\t0\t", 1, 3, 0, QStringLiteral("Полето \"Дан. група (департамент 1)\": \"\" не е данъчна група")},
        {"operators, the first password", "jvpg_Sub_15_Operators", "dbgOperators", "bbtnSaveOper", "OperPasw\t0\t", 1,
         2, 0, QStringLiteral("Паролата на оператор 1 не е прочетена от устройството: нищо не е записано.")},
        // payment 2 is one the device forbids: it must not go out allowed
        {"payments, the third flag", "jvpg_Sub_13_Payments", "dbgPayments", "bbtnSavePayment",
         "Payment_forbidden\t2\t", 3, 2, 0, unread.arg(QStringLiteral("Забранено")).arg(2)},
        {"payments, the third revenue-agency type", "jvpg_Sub_13_Payments", "dbgPayments", "bbtnSavePayment",
         "PYxx_Server\t2\t", 3, 3, 0, unread.arg(QStringLiteral("НАП полета")).arg(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(refresh(c.page)); // the grid full of what the device holds
        QStringList names;
        for (int r = 0; r < child<QTableWidget>(c.grid)->rowCount(); ++r)
            names << cell(c.grid, r, 1);
        sim.setHandler([this, &c, garbage](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
            if (!c.garbled || (cmd == 255 && data.startsWith(c.garbled)))
                return garbage;
            return device->answer(cmd, data);
        });
        boxes.clear();
        ASSERT_NO_FATAL_FAILURE(refresh(c.page));
        EXPECT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString(); // the read's alert
        sim.setHandler([this](std::uint16_t cmd, const QByteArray& data) { return device->answer(cmd, data); });
        auto* grid = child<QTableWidget>(c.grid);
        EXPECT_EQ(grid->rowCount(), c.rows);
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(cell(c.grid, r, 1), names.value(r));
        if (c.unread >= 0) {
            EXPECT_EQ(cell(c.grid, c.rows - 1, c.unread), QString());
        }

        sim.clearRequests();
        boxes.clear();
        click(c.save);
        const QList<QByteArray> sent = requests();
        EXPECT_EQ(sent.size(), c.sent) << sent.join('|').toStdString();
        for (const QByteArray& request : sent) { // the rows read whole, none after them
            const QList<QByteArray> f = request.mid(request.indexOf(':') + 1).split('\t');
            EXPECT_LE(request.startsWith("255:") ? f.value(1).toInt() + 1 : f.value(0).toInt(), c.rows)
                << request.constData();
        }
        EXPECT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes.value(0).contains(c.said)) << boxes.value(0).toStdString();
    }
}

// "Стоп" during the journal reading says at which document it cut the journal and that
// the lines read are not all of it; the file saved then holds the lines as they were
// read (a no-break space among them), each followed by CR LF.
TEST_F(KB32PagesWindow, AJournalCutByStopSaysWhereAndTheFileHoldsTheLinesRead)
{
    open();
    std::map<int, sim::SimJournalDocument> journal;
    QList<QByteArray> all;
    for (int d = 1; d <= 200; ++d) {
        sim::SimJournalDocument& doc = journal[d];
        doc.moment = QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(60 * d);
        for (int l = 1; l <= 20; ++l)
            doc.lines << "Doc " + QByteArray::number(d) + " line " + QByteArray::number(l) + " \xA0" "1.00";
        all += doc.lines;
    }
    settings->setJournal(journal);
    tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
    child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("200"));
    tooltest::StopClick seen;
    stopWhen(tool()->work(), child<QPushButton>("bbtnStopKLdate"), [this] { return sim.requestCount() >= 100; }, seen);
    boxes.clear();
    click("bbtnGetKLEN");
    ASSERT_TRUE(seen.clicked);
    auto* memo = child<QPlainTextEdit>("mmo_KLEN");
    const int read = memo->document()->blockCount();
    ASSERT_GT(read, 0);
    ASSERT_LT(read, int(all.size()));
    // the last document read, or the next one when the stop came between the two
    const int last = (read - 1) / 20 + 1;
    const QString cut = QStringLiteral("Четенето на КЛЕН е спряно при документ %1.\r\nПрочетените редове не са целият КЛЕН.");
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0] == cut.arg(last) || (read % 20 == 0 && boxes[0] == cut.arg(last + 1))) << boxes[0].toStdString();

    const QString file = folders.file(QStringLiteral("klen.txt"));
    tool()->settingsPages().nextFileName = file;
    click("bbtnSaveKLtoFile");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), all.mid(0, read).join("\r\n") + "\r\n");
}

// The items page's gauge follows the works of its own page: a journal read leaves it
// empty.
TEST_F(KB32PagesWindow, AJournalReadLeavesTheItemsGaugeEmpty)
{
    open();
    settings->makeJournal(30, 20);
    auto* gauge = child<QProgressBar>("gProgress");
    ASSERT_LE(gauge->value(), gauge->minimum());
    tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
    child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("30"));
    click("bbtnGetKLEN");
    ASSERT_EQ(child<QPlainTextEdit>("mmo_KLEN")->document()->blockCount(), 600);
    {
        const QSignalBlocker noRefresh(child<QStackedWidget>("jvpl_Root_KB32"));
        tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(child<QTableView>("dbg_Articles")->model()->rowCount(), 0);
    EXPECT_LE(gauge->value(), gauge->minimum()) << gauge->value() << " of " << gauge->maximum();
}
