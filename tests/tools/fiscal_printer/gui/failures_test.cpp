// Failures through the main window, each with a word of its own: a device that falls
// silent in the middle of an operation gives one alert naming the link's error and the
// command where it stopped, and nothing after it is sent; an answer that is no value
// of its field is named in Bulgarian and the page keeps what it showed.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "shell/Tdm.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

using namespace fpgui;

namespace {

class FailuresTest : public QuillonWindowTest {
protected:
    FailuresTest() { side.install(); }
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        dm->fCore().TCPIP().set_exitByTimeValue(200);
    }
    // The device answers nothing to that command (and data, when given) from now on.
    void silentOn(std::uint16_t command, const QByteArray& data = {})
    {
        silentWhen([command, data](std::uint16_t cmd, const QByteArray& d) {
            return cmd == command && (data.isEmpty() || d == data);
        });
    }
    // The same for every request that `silent` picks.
    void silentWhen(const std::function<bool(std::uint16_t, const QByteArray&)>& silent)
    {
        sim.setHandler([this, silent](std::uint16_t cmd, const QByteArray& d) -> std::optional<QByteArray> {
            if (silent(cmd, d)) {
                sim::SimFaults faults;
                faults.silence = true;
                sim.setFaults(faults, 1);
            }
            if (std::optional<QByteArray> mine = side.answer(cmd, d))
                return mine;
            return printer->answer(cmd, d);
        });
    }
    // The one alert of a link that stopped at `command`: its error, then where it stopped.
    void expectOneLinkAlert(int command)
    {
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        const QString tail = QStringLiteral("\r\nОперацията е прекратена при команда %1.").arg(command);
        ASSERT_TRUE(boxes[0].endsWith(tail)) << boxes[0].toStdString();
        EXPECT_FALSE(boxes[0].chopped(tail.size()).trimmed().isEmpty());
    }

    sim::SimFiscalPrinterReports side{sim, printer.get()};
};

} // namespace

TEST_F(FailuresTest, ASilentAutoZReadGivesOneAlertAndThePageKeepsWhatItShowed)
{
    printer->setFirmware("2.00BG");
    printer->setOption('H', "1pA");
    show("jvpg_12_AutoZReports");
    auto* list = child<QComboBox>("cbx_GrA_Enable_AutoZReports");
    ASSERT_EQ(list->currentIndex(), 1);
    silentOn(43, "IH");
    click("btn_Get_IH_Options");
    EXPECT_EQ(sent().filter(QStringLiteral("43:")).size(), sent().count(QStringLiteral("43:IH")));
    expectOneLinkAlert(43);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btn_Get_IH_Options")->isEnabled());
}

// Each exchange of the write: the firmware check, the options themselves and the command
// 41 that keeps them. Nothing is sent after the one that fell silent.
TEST_F(FailuresTest, ASilentAutoZWriteGivesOneAlertNamingTheLinkWhereverItStops)
{
    struct Case {
        std::uint16_t command;
        QByteArray data; // of the request that gets no answer
        const char* last; // the request it is
    };
    const Case cases[] = {{90, "1", "90:1"}, {43, "H1pA", "43:H1pA"}, {41, "", "41:"}};
    printer->setFirmware("2.00BG");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        sim.setHandler({});
        side.install();
        printer->setOption('H', "1pA");
        show("jvpg_12_AutoZReports");
        ASSERT_EQ(child<QComboBox>("cbx_GrA_Enable_AutoZReports")->currentIndex(), 1);
        silentOn(c.command, c.data);
        sim.clearRequests();
        boxes.clear();
        click("btn_Set_IH_Options");
        ASSERT_FALSE(sent().isEmpty());
        EXPECT_EQ(sent().last(), QString::fromLatin1(c.last)) << sent().join(u' ').toStdString();
        expectOneLinkAlert(c.command);
        EXPECT_TRUE(child<QPushButton>("btn_Set_IH_Options")->isEnabled());
    }
}

// The header and footer lines and the status read of the emergency page: a link lost in
// the middle is said once, with its error and where it stopped, and nothing follows it.
TEST_F(FailuresTest, ASilentLineWriteOrStatusReadGivesOneAlert)
{
    struct Case {
        const char* page;
        const char* button;
        QByteArray silent; // the data of the command 43 or 76 that gets no answer
        std::uint16_t command;
        const char16_t* starts; // the alert's first line; empty: any
    };
    const Case cases[] = {
        {"jvpg_01_Clishe", "btn__SET_HFP", "6", 43, u""}, // the footer's first line
        {"jvpg_01_Clishe", "btn__SET_HFP", "2", 43, u""}, // a header line
        {"jvpg_11_PanickOperation", "btn_PANIC", "T", 76, u"Изпълнението на командата не премина успешно."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.silent.toStdString());
        sim.setHandler({});
        side.install();
        if (c.command == 76) {
            side.setReceipt(1, 2, 1250, 0, true); // an open receipt: the page offers its recovery
            show("jvpg_01_Clishe");
        }
        show(c.page);
        ASSERT_TRUE(child<QPushButton>(c.button)->isEnabled());
        silentWhen([&c](std::uint16_t cmd, const QByteArray& d) { return cmd == c.command && d.startsWith(c.silent); });
        sim.clearRequests();
        boxes.clear();
        answer = idYes; // to "Сигурни ли сте?"
        click(c.button);
        ASSERT_FALSE(sent().isEmpty());
        EXPECT_TRUE(sent().last().startsWith(QStringLiteral("%1:%2").arg(c.command).arg(QString::fromLatin1(c.silent))))
            << sent().join(u' ').toStdString(); // nothing after it
        boxes.removeAll(QStringLiteral("Сигурни ли сте?"));
        expectOneLinkAlert(c.command);
        EXPECT_TRUE(boxes.value(0).startsWith(QString::fromUtf16(c.starts))) << boxes.value(0).toStdString();
    }
}

TEST_F(FailuresTest, ASilentCancelOfTheOpenReceiptGivesOneAlertAndNoPayment)
{
    side.setReceipt(1, 2, 1250, 0, true);
    show("jvpg_01_Clishe");
    show("jvpg_11_PanickOperation"); // the page change reads the status
    ASSERT_TRUE(child<QPushButton>("btn_PANIC")->isEnabled());
    silentOn(60);
    answer = idYes; // to "cancel it?"
    click("btn_PANIC");
    const QStringList s = sent();
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.first(), QStringLiteral("76:T"));
    EXPECT_EQ(s.filter(QStringLiteral("60:")).size(), s.size() - 1) << s.join(u' ').toStdString(); // nothing after it
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.takeFirst().contains(QStringLiteral("откаже?"))); // the question
    expectOneLinkAlert(60);
    EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("Програмата не успява да анулира фискалния бон.")));
}

// The fiscalisation page, which the tree does not open, put on top of the stack.
TEST_F(FailuresTest, ASilentFiscalisationNumberWriteOrDiagnosticPrintSaysSoWithTheLinksError)
{
    struct Case {
        const char* button;
        std::uint16_t command;
        const char16_t* starts; // the alert's first line
    };
    const Case cases[] = {
        {"bbtn_Fiscalization_BUL", 72, u"Командата не премина успешно!"},
        {"bbtn_SET_BULSTAT", 98, u"Неуспешно изпълнение на командата."},
        {"btn_Quillon_Print_71", 71, u""},
    };
    Tfm_Quillon* t = tool();
    t->jvpl_RootQuillon->blockSignals(true);
    t->jvpl_RootQuillon->setCurrentWidget(t->page(QStringLiteral("jvpg_05_Fiscalization")));
    t->jvpl_RootQuillon->blockSignals(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sim.setHandler({});
        side.install();
        printer->setFiscalised(false); // the silent 72 before went through on the device
        click("btn_ReadFiscalize"); // enables the buttons of a printer not yet fiscalised
        ASSERT_TRUE(child<QPushButton>(c.button)->isEnabled());
        child<QLineEdit>("ed_SERNUM_BUL")->setText(QStringLiteral("KL000001"));
        child<QComboBox>("cbx_EIK_TYPE")->setCurrentIndex(0);
        child<QLineEdit>("ed_EIK_VALUE")->setText(QStringLiteral("831641791"));
        child<QLineEdit>("ed_EIK_NAME")->setText(QStringLiteral("ЕИК"));
        silentOn(c.command);
        sim.clearRequests();
        boxes.clear();
        answer = idYes;
        click(c.button);
        EXPECT_EQ(sent().filter(QStringLiteral("%1:").arg(c.command)).size(), sent().size())
            << sent().join(u' ').toStdString(); // no command 32 after a silent 72
        if (c.command == 72 && !boxes.isEmpty())
            boxes.removeFirst(); // "Сигурни ли сте?"
        expectOneLinkAlert(c.command);
        EXPECT_TRUE(boxes.value(0).startsWith(QString::fromUtf16(c.starts))) << boxes.value(0).toStdString();
    }
}

TEST_F(FailuresTest, AnOptionAnswerThatIsNoValueIsNamedAndThePageKeepsWhatItShowed)
{
    struct Case {
        const char* page;
        char letter;
        QByteArray answer;
        const char* edit; // keeps its text
        const char16_t* field; // named in the alert
    };
    const Case cases[] = {
        {"jvpg_03_Params", 'E', "abc,1.5", "ed_EURO_LEV", u"Печат на общата сума в EUR"},
        {"jvpg_03_Params", 'E', "1,abc", "ed_EURO_LEV", u"Валидния курс EUR/ЛВ"},
        {"jvpg_03_Params", 'B', "abc", "ed_BARCODEHEGHT_BUL", u"Височина на баркода в пиксели"},
        {"jvpg_03_Params", 'Q', "1,abc,30", "ed_A_ILQ_Lines", u"Подтискане на печата - линии"},
        {"jvpg_04_Logo", 'L', "1,abc", "ed_GLHEIGHT_02", u"Височина на графичното лого"},
        {"jvpg_04_Logo", 'L', "abc", "ed_GLHEIGHT_02", u"Печат на графичното лого"},
    };
    printer->setOption('Q', "1,5,30");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + c.answer.toStdString());
        const QByteArray good = printer->option(c.letter);
        show(c.page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); // every print option, read well
        auto* edit = child<QLineEdit>(c.edit);
        const QString shown = edit->text();
        ASSERT_FALSE(shown.isEmpty());
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        printer->setOption(c.letter, c.answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        printer->setOption(c.letter, good);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].contains(u'"' + QString::fromUtf16(c.field) + u'"')) << boxes[0].toStdString();
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("valid"))) << boxes[0].toStdString();
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(sent().size(), 2 * 12); // the reading went on to the last option
    }
}

TEST_F(FailuresTest, ATaxRatesAnswerThatDoesNotFillThePageLeavesTheWriteClosedAndSaysWhy)
{
    struct Case {
        const char* what;
        QByteArray answer; // empty: the printer answers "F"
        const char16_t* said; // the alert's last line
    };
    const Case cases[] = {
        {"a letter in the mask", "0,2,LV,11X10000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Данъчни групи\": \"11X10000\" не е осем знака 0 (забранена) или 1 (разрешена)."},
        {"a short mask", "0,2,LV,1111000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Данъчни групи\": \"1111000\" не е осем знака 0 (забранена) или 1 (разрешена)."},
        {"a digit no list holds", "0,2,LV,11120000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Данъчни групи\": \"11120000\" не е осем знака 0 (забранена) или 1 (разрешена)."},
        {"two fields", "0,2", u"Отговорът има 2 от 12-те полета."},
        {"eleven fields", "0,2,LV,11110000,5.00,20.00,20.00,9.00,0.00,0.00,0.00", u"Отговорът има 11 от 12-те полета."},
        {"F", {}, u"Принтерът отказа командата."},
        {"decimals no integer", "0,x,LV,11110000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Десетични знаци\": \"x\" не е цяло число."},
        {"a rate no number", "0,2,LV,11110000,5.00,abc,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Данъчна група Б\": \"abc\" не е число."},
        {"a mask of blanks and digits", "0,2,LV,1111 000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00",
         u"Полето \"Данъчни групи\": \"1111 000\" не е осем знака 0 (забранена) или 1 (разрешена)."},
    };
    const QByteArray good = "0,2,LV,11110000,5.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00";
    show("jvpg_02_Vats");
    auto* write = child<QPushButton>("btn_SET_DECIMALS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer->setTaxRates(good);
        click("btn_Get_Stavki");
        ASSERT_TRUE(write->isEnabled());
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        if (c.answer.isEmpty())
            printer->failNext(83);
        else
            printer->setTaxRates(c.answer);
        sim.clearRequests();
        click("btn_Get_Stavki");
        EXPECT_EQ(requests(), QList<QByteArray>{"83:"});
        EXPECT_FALSE(write->isEnabled());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Данъчните ставки не са прочетени от принтера (отговор: \"%1\").\r\n")
                                            .arg(QString::fromLatin1(c.answer.isEmpty() ? QByteArray("F") : c.answer))))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].endsWith(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        // The page shows no reading: the groups closed with their defaults, as after a failed exchange.
        EXPECT_EQ(child<QLineEdit>("ed_cTaxReg_A_BUL")->text(), QStringLiteral("0.00"));
        EXPECT_FALSE(child<QComboBox>("cbx_cTaxReg_D_BUL")->isEnabled());
        click("btn_SET_DECIMALS");
        EXPECT_EQ(requests(), QList<QByteArray>{"83:"}); // nothing written
        EXPECT_EQ(boxes.size(), 1);
        boxes.clear();
    }
}

// A tax-rates answer with empty fields or blanks beside them is a reading: each field is
// taken trimmed, an empty one leaves the page's reset value (the currency "ЛЕВ", the
// default rate) or, for the decimals, what the page showed; "Запиши" opens and sends
// the page as it then stands.
TEST_F(FailuresTest, ATaxRatesAnswerWithEmptyFieldsOrBlanksIsTakenAndOpensTheWrite)
{
    struct Case {
        const char* what;
        QByteArray answer;
        const char16_t* currency; // ed_LEVA after the reading
        const char16_t* written; // "Запиши"'s input
    };
    const Case cases[] = {
        {"an empty currency", "0,2,,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00", u"ЛЕВ",
         u"0,2,ЛЕВ,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"},
        {"blanks beside every field", "0, 2, LV, 11110000, 0.00, 20.00, 20.00, 9.00, 0.00, 0.00, 0.00, 0.00", u"LV",
         u"0,2,LV,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"},
        {"a blank after the mask", "0,2,LV,11110000 ,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00", u"LV",
         u"0,2,LV,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"},
        {"an empty rate", "0,2,LV,11110000,0.00,20.00,20.00,,0.00,0.00,0.00,0.00", u"LV",
         u"0,2,LV,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"},
        {"empty decimals", "0,,EU,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00", u"EU",
         u"0,2,EU,11110000,0.00,20.00,20.00,9.00,0.00,0.00,0.00,0.00"},
    };
    const QByteArray good = "0,2,LV,11100000,0.00,20.00,20.00,9.00,5.00,5.00,5.00,5.00";
    show("jvpg_02_Vats");
    auto* write = child<QPushButton>("btn_SET_DECIMALS");
    answer = idYes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer->setTaxRates(good);
        click("btn_Get_Stavki");
        ASSERT_TRUE(write->isEnabled());
        printer->setTaxRates(c.answer);
        sim.clearRequests();
        boxes.clear();
        click("btn_Get_Stavki");
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        ASSERT_TRUE(write->isEnabled());
        EXPECT_EQ(child<QLineEdit>("ed_LEVA")->text(), QString::fromUtf16(c.currency));
        EXPECT_TRUE(child<QComboBox>("cbx_cTaxReg_D_BUL")->isEnabled());
        EXPECT_TRUE(child<QLineEdit>("ed_TAX_D")->isEnabled()); // group Г allowed, as the mask says
        click("btn_SET_DECIMALS");
        EXPECT_EQ(requests(), (QList<QByteArray>{"83:", sim::SimFiscalPrinterSide::device(
                                                            QStringLiteral("83:") + QString::fromUtf16(c.written))}));
    }
}

// A header line the printer refused to read stays empty in its place and is no text to
// write: "Запис" then sends nothing and names the line, until a text is typed into it.
TEST_F(FailuresTest, AHeaderLineNotReadIsNotWrittenWhileItStaysEmpty)
{
    for (int n = 0; n < 6; ++n)
        printer->setLine(n, "LINE" + QByteArray::number(n));
    show("jvpg_01_Clishe");
    printer->refuse(43, "I2");
    click("btn_GetClishe");
    printer->clearRefusals();
    auto* memo = child<QPlainTextEdit>("mem_Header_BUL");
    ASSERT_EQ(memo->toPlainText(), QStringLiteral("LINE0\nLINE1\n\nLINE3\nLINE4\nLINE5"));
    answer = idYes;
    sim.clearRequests();
    boxes.clear();
    click("btn__SET_HFP");
    EXPECT_TRUE(requests().isEmpty()) << requests().join('|').toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Ред 3 от \"HEADER\" не е прочетен от принтера: нищо не е записано.")});

    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
    memo->setTextCursor(cursor);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NEW2"));
    sim.clearRequests();
    boxes.clear();
    click("btn__SET_HFP");
    EXPECT_TRUE(requests().contains("43:2NEW2")) << requests().join('|').toStdString();
    EXPECT_TRUE(requests().contains("43:3LINE3")) << requests().join('|').toStdString();
    EXPECT_EQ(printer->lines()[2], "NEW2");
}
