// The tool's pages through the main window: F5 on the header page, writes through
// the controls, the reconnect after a paper change that frees the tool, and a
// picture of every page.
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace fpgui;

TEST_F(QuillonWindowTest, F5OnTheHeaderPageReadsHeaderFooterAndClock)
{
    printer->setLine(0, sim::SimFiscalPrinterSide::device(QStringLiteral("МАГАЗИН")));
    printer->setLine(6, "FOOT");
    printer->setClock(QDateTime(QDate(2027, 1, 5), QTime(8, 30, 0)));
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(tool()->activePage(), QStringLiteral("jvpg_01_Clishe"));
    sim.clearRequests();
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(requests(), (QList<QByteArray>{"43:I0", "43:I1", "43:I2", "43:I3", "43:I4", "43:I5", "43:I6", "43:I7",
                                             "62:"}));
    EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->toPlainText(), QStringLiteral("МАГАЗИН\n\n\n\n\n"));
    EXPECT_EQ(child<QPlainTextEdit>("mem_Foother_BUL")->toPlainText(), QStringLiteral("FOOT\n"));
    EXPECT_EQ(child<QDateEdit>("dtp_BUL_DATE")->date(), QDate(2027, 1, 5));
    EXPECT_EQ(child<QTimeEdit>("dtp_BUL_TIME")->time().hour(), 8);
    EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->textCursor().position(), 0);
    EXPECT_TRUE(tool()->pageListCahnged());
}

TEST_F(QuillonWindowTest, TheHeaderPageWritesWhatIsTyped)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    auto* header = child<QPlainTextEdit>("mem_Header_BUL");
    header->setPlainText(QStringLiteral("РЕД 1\nРЕД 2"));
    child<QPlainTextEdit>("mem_Foother_BUL")->setPlainText(QStringLiteral("ЧАО"));
    answer = idYes;
    QTest::mouseClick(child<QPushButton>("btn__SET_HFP"), Qt::LeftButton);
    EXPECT_EQ(sim::SimFiscalPrinterSide::text(printer->lines()[1]), QStringLiteral("РЕД 2"));
    EXPECT_EQ(sim::SimFiscalPrinterSide::text(printer->lines()[6]), QStringLiteral("ЧАО"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Операцията е успешна."));
    EXPECT_EQ(header->toPlainText(), QStringLiteral("РЕД 1\nРЕД 2\n\n\n\n")); // padded to the six device lines
}

// The tool's boxes show through a utility component of its own, which has no caption:
// its questions, information and alerts have an empty title.
TEST_F(QuillonWindowTest, TheToolsBoxesHaveAnEmptyTitle)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    t->show_Page(QStringLiteral("jvpg_01_Clishe"));
    boxes.clear();
    captions.clear();
    answer = idYes;
    click("btn__SET_HFP");
    t->show_Page(QStringLiteral("jvpg_02_Vats"));
    printer->failNext(83);
    click("btn_Get_Stavki");
    ASSERT_EQ(boxes.size(), 3) << boxes.join(u'|').toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("Сигурни ли сте?"));
    EXPECT_EQ(boxes[1], QStringLiteral("Операцията е успешна."));
    EXPECT_TRUE(boxes[2].startsWith(QStringLiteral("Данъчните ставки не са прочетени"))) << boxes[2].toStdString();
    EXPECT_EQ(captions, QStringList(3, QString())) << captions.join(u'|').toStdString();
}

TEST_F(QuillonWindowTest, ShowingPagesRunsTheirReactionsAndTheFiscalisationPageStaysClosed)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    const std::pair<const char*, QList<QByteArray>> cases[] = {
        {"jvpg_04_Logo", {"43:IL"}},
        {"jvpg_12_AutoZReports", {"43:IH"}},
        {"jvpg_10_Other_05_Switches", {"90:*1"}},
        {"jvpg_02_Vats", {}}, // no auto-refresh
        {"jvpg_01_Clishe", {}},
        {"jvpg_05_Fiscalization", {}},
    };
    for (const auto& [page, sent] : cases) {
        sim.clearRequests();
        t->show_Page(QLatin1String(page));
        EXPECT_EQ(requests(), sent) << page;
    }
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_None"));
    t->show_Page(QStringLiteral("jvpg_10_Other_05_Switches"));
    EXPECT_EQ(child<QComboBox>("cbx_Sw_0567_BaudRate")->currentText(), QStringLiteral("115200"));

    // F5 on the logo page reads every print option.
    t->show_Page(QStringLiteral("jvpg_04_Logo"));
    sim.clearRequests();
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(requests().size(), 12);

    sim.clearRequests();
    t->show_Page(QStringLiteral("jvpg_11_PanickOperation"));
    EXPECT_EQ(requests(), QList<QByteArray>{"76:T"});
}

TEST_F(QuillonWindowTest, TaxRatesAreWrittenThroughThePage)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    t->show_Page(QStringLiteral("jvpg_02_Vats"));
    EXPECT_FALSE(child<QPushButton>("btn_SET_DECIMALS")->isEnabled()); // nothing read yet
    QTest::mouseClick(child<QPushButton>("btn_Get_Stavki"), Qt::LeftButton);
    ASSERT_TRUE(child<QPushButton>("btn_SET_DECIMALS")->isEnabled());
    auto* e = child<QComboBox>("cbx_cTaxReg_E_BUL");
    e->setCurrentIndex(1);
    Q_EMIT e->activated(1);
    EXPECT_TRUE(child<QLineEdit>("ed_cTaxReg_E_BUL")->isEnabled());
    child<QLineEdit>("ed_cTaxReg_E_BUL")->setText(QStringLiteral("5"));
    answer = idYes;
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btn_SET_DECIMALS"), Qt::LeftButton);
    EXPECT_EQ(requests(), QList<QByteArray>{sim::SimFiscalPrinterSide::device(
                              QStringLiteral("83:0,2,ЛЕВА,11111000,0.00,20.00,20.00,9.00,5.00,0.00,0.00,0.00"))});
}

namespace {

// The option pages, each shown from its struct: the tool opened and connected first.
class OptionPagesTest : public QuillonWindowTest {
protected:
    Tfm_Quillon* connected()
    {
        open();
        connectDevice();
        return tool();
    }
};

} // namespace

TEST_F(OptionPagesTest, PrintOptionsReadOnTheLogoPageShowOnTheParamsPageAndRefusalsTakeTheFocus)
{
    printer->setOption('D', "3");
    printer->setOption('L', "1,120");
    Tfm_Quillon* t = connected();
    ASSERT_NE(t, nullptr);
    t->show_Page(QStringLiteral("jvpg_04_Logo"));
    EXPECT_EQ(child<QComboBox>("cbx_PRINT_LOGO_02")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("ed_GLHEIGHT_02")->text(), QStringLiteral("120"));
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);

    // What the logo page read is what the options page shows, not its controls' old values.
    t->show_Page(QStringLiteral("jvpg_03_Params"));
    EXPECT_EQ(child<QComboBox>("cbx_PLYTNOST_PRNT")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>("cbx_PRINT_LOGO_01")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("ed_GLHEIGHT_01")->text(), QStringLiteral("120"));
    EXPECT_TRUE(child<QPushButton>("btn_Get_Quillon_Params")->isEnabled());

    auto* barcode = child<QLineEdit>("ed_BARCODEHEGHT_BUL");
    barcode->setText(QStringLiteral("3"));
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btn_PRINTER_OPTIONS"), Qt::LeftButton);
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(barcode->text(), QStringLiteral("80"));
    EXPECT_TRUE(barcode->hasFocus());

    // The list the logo page writes from, refused without a choice.
    t->show_Page(QStringLiteral("jvpg_04_Logo"));
    auto* logo = child<QComboBox>("cbx_PRINT_LOGO_02");
    logo->setCurrentIndex(-1);
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btn_SAVELOGOOPTIONS"), Qt::LeftButton);
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_TRUE(logo->hasFocus());
    EXPECT_TRUE(child<QPushButton>("btn_SAVE_CURRENT_LOGO")->isEnabled());
}

TEST_F(OptionPagesTest, TheAutoZPageShowsTheBoxesItReadsAndWritesTheChecked)
{
    printer->setFirmware("2.00BG");
    printer->setOption('H', "1pA");
    Tfm_Quillon* t = connected();
    ASSERT_NE(t, nullptr);
    t->show_Page(QStringLiteral("jvpg_12_AutoZReports"));
    auto* list = child<QComboBox>("cbx_GrA_Enable_AutoZReports");
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>("chbx_GrA_p_AutoZReports")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chbx_GrA_AA_AutoZReports")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chbx_GrA_a_AutoZReports")->isChecked());
    child<QCheckBox>("chbx_GrA_d_AutoZReports")->setChecked(true);
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btn_Set_IH_Options"), Qt::LeftButton);
    EXPECT_EQ(requests(), (QList<QByteArray>{"90:1", "43:H1pdA", "41:"}));
    EXPECT_TRUE(child<QPushButton>("btn_Get_IH_Options")->isEnabled());

    // Switched off, the boxes go off and unchecked.
    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    EXPECT_FALSE(child<QCheckBox>("chbx_GrA_p_AutoZReports")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("chbx_GrA_p_AutoZReports")->isChecked());
}

TEST_F(QuillonWindowTest, APaperChangeWhoseReconnectFailsFreesTheToolSafely)
{
    open();
    connectDevice();
    QPointer<Tfm_Quillon> t = tool();
    ASSERT_TRUE(t);
    t->show_Page(QStringLiteral("jvpg_10_Other_05_Switches"));
    child<QComboBox>("cbx_Sw_02_Paper")->setCurrentIndex(1);
    // The printer restarts and never comes back: the simulator goes with the first pause of the wait.
    dm->set_Sleeper([this](int) {
        if (sim.isRunning())
            sim.stop();
    });
    answer = idYes;
    QTest::mouseClick(child<QPushButton>("btn_Set_Switches"), Qt::LeftButton);
    EXPECT_EQ(printer->switches(), "0010011100000000");
    EXPECT_EQ(window->deviceTool(TDeviceTool::Quillon), nullptr);
    EXPECT_FALSE(dm->settings().Connected.toDevice);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);
}

TEST_F(QuillonWindowTest, SavesAPictureOfEveryPage)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    forEachPage(QString(), [this](const char* page, const QString& file) {
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull()) << page;
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    });
}

namespace {

// The header page's text file, chosen in its dialogs.
class HeaderFileTest : public QuillonWindowTest {
protected:
    void SetUp() override
    {
        open();
        connectDevice();
        t = tool();
        ASSERT_NE(t, nullptr);
    }
    Tfm_Quillon* t = nullptr;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klishe.txt"));
};

} // namespace

TEST_F(HeaderFileTest, TheHeaderFileIsSavedAndLoadedThroughItsDialogs)
{
    t->saveText = [this](QWidget*) { return path; };
    child<QPlainTextEdit>("mem_Header_BUL")->setPlainText(QStringLiteral("ФИРМА"));
    child<QPlainTextEdit>("mem_Foother_BUL")->setPlainText(QStringLiteral("ЧАО\nДОВИЖДАНЕ"));
    QTest::mouseClick(child<QPushButton>("btn_SAVE_KLISHE"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(path));

    // A cancelled open leaves both memos as they are; a chosen file replaces them.
    child<QPlainTextEdit>("mem_Header_BUL")->setPlainText(QStringLiteral("ДРУГА"));
    t->openText = [](QWidget*) { return QString(); };
    QTest::mouseClick(child<QPushButton>("btn_LOAD_KLISHE"), Qt::LeftButton);
    EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->toPlainText(), QStringLiteral("ДРУГА"));
    EXPECT_EQ(child<QPlainTextEdit>("mem_Foother_BUL")->toPlainText(), QStringLiteral("ЧАО\nДОВИЖДАНЕ"));
    t->openText = [this](QWidget*) { return path; };
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btn_LOAD_KLISHE"), Qt::LeftButton);
    EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->toPlainText(), QStringLiteral("ФИРМА\n \n \n \n \n "));
    EXPECT_EQ(child<QPlainTextEdit>("mem_Foother_BUL")->toPlainText(), QStringLiteral("ЧАО\nДОВИЖДАНЕ"));
    EXPECT_EQ(sim.requestCount(), 0u);
}

// Format characters code page 1251 cannot hold (zero-width space, non-joiner and joiner,
// word joiner, byte-order mark, the marks, embeddings, overrides and isolates of writing
// direction, invisible operators, tag characters) show nothing and are left out of the
// saved line, which the printer would print as "?" otherwise: a line of them alone is the
// blank. The soft hyphen, which the code page holds, stays. Saving and loading the file
// ask the printer nothing.
TEST_F(HeaderFileTest, FormatCharactersTheCodePageCannotHoldAreLeftOutOfTheSavedFile)
{
    t->saveText = [this](QWidget*) { return path; };
    t->openText = [this](QWidget*) { return path; };
    struct Case {
        const char16_t* typed; // the header's first line
        QByteArray saved; // the file's first line
        const char16_t* loaded; // the header memo after the file is loaded back
    };
    const Case cases[] = {
        {u"a\u200Bb", "ab", u"ab"},
        {u"\u200B\u200C\u200D\u2060\uFEFF", " ", u" "},
        {u"\uFEFF\u0424\u0418\u0420\u041C\u0410\u200D", "\xD4\xC8\xD0\xCC\xC0", u"\u0424\u0418\u0420\u041C\u0410"},
        {u" \u2060 ", " ", u" "},
        {u"a\u200Cb c\u2060", "ab c", u"ab c"},
        {u"a\u200Eb\u200Fc", "abc", u"abc"},
        {u"\u202A\u0424\u202C \u202B\u0418\u202D\u202E", "\xD4 \xC8", u"\u0424 \u0418"},
        {u"\u2066\u2067\u2068\u2069\u061C\u2062", " ", u" "},
        {u"\U000E0001\U000E0042x\U000E0047\U000E007F", "x", u"x"},
        {u"\U000E0001\U000E007F", " ", u" "},
        {u"a\u00AD.", "a\xAD.", u"a\u00AD."},
    };
    auto* header = child<QPlainTextEdit>("mem_Header_BUL");
    child<QPlainTextEdit>("mem_Foother_BUL")->clear();
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toUtf8().toHex(' ').toStdString());
        header->clear();
        header->setFocus();
        for (const char32_t ch : typed.toUcs4()) // typed as the characters they are, whatever key gives them
            QTest::sendKeyEvent(QTest::Click, header, Qt::Key_unknown, QStringView(QChar::fromUcs4(ch)).toString(),
                                Qt::NoModifier);
        ASSERT_EQ(header->toPlainText(), typed);
        sim.clearRequests();
        QTest::mouseClick(child<QPushButton>("btn_SAVE_KLISHE"), Qt::LeftButton);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.saved + "\r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
        f.close();
        QTest::mouseClick(child<QPushButton>("btn_LOAD_KLISHE"), Qt::LeftButton);
        EXPECT_EQ(header->toPlainText(), QString::fromUtf16(c.loaded) + QStringLiteral("\n \n \n \n \n "));
        EXPECT_EQ(sim.requestCount(), 0u);
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// A header file saved in UTF-8, with its mark or without, or in code page 1251, loads
// as written and goes to the printer as the same letters.
TEST_F(HeaderFileTest, AHeaderFileInUtf8WithOrWithoutItsMarkLoadsAsWritten)
{
    t->openText = [this](QWidget*) { return path; };
    const QString text = QStringLiteral("ФИРМА 1\r\nАДРЕС\r\n");
    for (const QByteArray& bytes :
         {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), sim::SimFiscalPrinterSide::device(text)}) {
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QTest::mouseClick(child<QPushButton>("btn_LOAD_KLISHE"), Qt::LeftButton);
        EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->toPlainText(), QStringLiteral("ФИРМА 1\nАДРЕС\n \n \n \n "));
        answer = idYes;
        QTest::mouseClick(child<QPushButton>("btn__SET_HFP"), Qt::LeftButton);
        EXPECT_EQ(printer->lines()[0], sim::SimFiscalPrinterSide::device(QStringLiteral("ФИРМА 1")));
        printer->setLine(0, QByteArray());
    }
}

// Code page 1251 letters whose bytes UTF-8 does not allow although they look like its
// sequences ("н«»" a surrogate, "а„“" an overlong form) load as the letters, and go to the
// printer as the same bytes.
TEST_F(HeaderFileTest, ACodePage1251FileThatLooksLikeMalformedUtf8LoadsAsItsLetters)
{
    t->openText = [this](QWidget*) { return path; };
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sim::SimFiscalPrinterSide::device(QStringLiteral("н«» 1\r\nа„“ 2\r\n")));
    f.close();
    QTest::mouseClick(child<QPushButton>("btn_LOAD_KLISHE"), Qt::LeftButton);
    EXPECT_EQ(child<QPlainTextEdit>("mem_Header_BUL")->toPlainText(), QStringLiteral("н«» 1\nа„“ 2\n \n \n \n "));
    answer = idYes;
    QTest::mouseClick(child<QPushButton>("btn__SET_HFP"), Qt::LeftButton);
    EXPECT_EQ(printer->lines()[0], QByteArray("\xED\xAB\xBB 1"));
    EXPECT_EQ(printer->lines()[1], QByteArray("\xE0\x84\x93 2"));
}

TEST_F(QuillonWindowTest, WithItsAutoRefreshFlagShowingTheHeaderPageReadsIt)
{
    open();
    dm->settings().Tallion.a_autoRefresh_ClicheTab = true;
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    t->show_Page(QStringLiteral("jvpg_10_Other_05_Switches"));
    sim.clearRequests();
    t->show_Page(QStringLiteral("jvpg_01_Clishe"));
    EXPECT_EQ(requests(), (QList<QByteArray>{"43:I0", "43:I1", "43:I2", "43:I3", "43:I4", "43:I5", "43:I6", "43:I7",
                                             "62:"}));
}

TEST_F(QuillonWindowTest, TheWindowTakesItsTurnsDuringTheHeaderPageReadingAndRefusesAnotherOperation)
{
    open();
    expectConnectingAndF5ReadingTakeTurns(
        {"43:I0", "43:I1", "43:I2", "43:I3", "43:I4", "43:I5", "43:I6", "43:I7", "62:"}, QStringLiteral("Данъчни ставки"));
}

// "Департаменти" clicked with the mouse during the F5 reading of "Опции за печат" is
// refused: the tree keeps the page read, its node current and the only one selected.
TEST_F(QuillonWindowTest, ANodeClickedDuringAReadingLeavesTheTreeOnThePageRead)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    tool()->show_Page(QStringLiteral("jvpg_03_Params"));
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    expectANodeClickedDuringAReadingKeepsThePageNode([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                                     QStringLiteral("Департаменти"));
}

// "Дата и клише" shares its page with "Инициализация": clicked, it stays the tree's node
// through an F5 of its page, and the tree is not touched.
TEST_F(QuillonWindowTest, TheClickedNodeOfASharedPageStaysThroughF5)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    expectF5KeepsTheClickedNode(QStringLiteral("Дата и клише"));
}

// The page is off while it is read; the control that had the focus has it again after.
TEST_F(QuillonWindowTest, F5InTheHeaderMemoLeavesTheFocusThere)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* memo = child<QPlainTextEdit>("mem_Header_BUL");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(pressF5().size(), 9);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(pressF5().size(), 9) << "the second F5";
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

TEST_F(QuillonWindowTest, ConnectingAndEachF5ReadTheHeaderPageOnce)
{
    const QList<QByteArray> read{"43:I0", "43:I1", "43:I2", "43:I3", "43:I4", "43:I5", "43:I6", "43:I7", "62:"};
    for (const bool autoRefresh : {false, true}) {
        SCOPED_TRACE(autoRefresh ? "header page read when shown" : "header page read on F5 only");
        shutDown();
        startTcp();
        sim.clearRequests();
        ToolWindowRig::open([autoRefresh](Tdm& dm) { dm.settings().Tallion.a_autoRefresh_ClicheTab = autoRefresh; });
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        expectConnectingAndEachF5ReadOnce(read);
    }
}
