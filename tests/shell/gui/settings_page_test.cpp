/*
 * Drives the real main window through its settings page and checks what reaches the settings, the
 * settings file and the stored form position. Each test opens a fresh program through the
 * WindowTest fixture, works the controls as a user would, and then reads the module's settings
 * back. The fixture's answer member decides how the closing question is answered, and boxes
 * collects the texts of the message boxes shown. Tests that imitate a second run destroy the
 * window, then sdm, then dm, because each was built from the ones after it, and only then build
 * them anew.
 */
#include "tests/shell/gui/WindowRig.h"

#include "shell/TAppSettings.h"
#include "shell/gui/TColorPanel.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TSettingsPage.h"
#include "support/TKReg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace wintest;

namespace {

// Reads the main form's stored position straight through TKReg, not through the window. When the
// read fails it returns a default TFormPosition, so comparing with TFormPosition{} asks whether
// nothing was stored.
TFormPosition storedPosition()
{
    TKReg reg;
    reg.set_AppName(QStringLiteral("Tilset"));
    reg.set_Section(QStringLiteral("MainForm"));
    TFormPosition p;
    if (!reg.get_FormPosition(QStringLiteral("fmMainForm"), p.top, p.left, p.width, p.height))
        return {};
    return p;
}

} // namespace

TEST_F(WindowTest, SettingsRoundTripAColourAndASeparatorThroughTheSettingsFile)
{
    open();
    // The replaced chooser returns its colour at once, so the mouse click below does not wait on a
    // modal dialog.
    window->dialogs.chooseColor = [](QWidget*, TColor) -> std::optional<TColor> { return 0x123456; };
    window->pomn_AppSettings->trigger();
    window->settingsPage->show_Page(QStringLiteral("jvpg_LogEngine"));
    QTest::mouseClick(child<TColorPanel>("pnlDataColor"), Qt::LeftButton);
    EXPECT_EQ(child<TColorPanel>("pnlDataColor")->color(), 0x123456);
    // The colour is saved at once.
    EXPECT_EQ(dm->settings().ScryptLog.hexPacket.data_Color, 0x123456);

    auto* type = child<QComboBox>("cbx_HeaderDataSeparatorType");
    auto* custom = child<QLineEdit>("ed_HeaderData_CustomSeparator");
    // Type 3 fills the custom field with its own separator, a tab, and locks it; type 5 unlocks
    // the field for free text.
    type->setCurrentIndex(3);
    EXPECT_EQ(custom->text(), QStringLiteral("\t"));
    EXPECT_FALSE(custom->isEnabled());
    type->setCurrentIndex(5);
    ASSERT_TRUE(custom->isEnabled());
    // Cleared first, so that the typed text is the whole separator. Its blanks on both sides
    // count: a trimmed value would fail here and again after the file is reread.
    custom->clear();
    QTest::keyClicks(custom, QStringLiteral(" | "));
    EXPECT_EQ(window->get_LogSeparator(), QStringLiteral(" | "));

    answer = idYes;
    window->close();
    ASSERT_FALSE(window->isVisible());
    // With the old objects gone, the values checked after the next open() cannot come from their
    // memory.
    window.reset();
    sdm.reset();
    dm.reset();

    open(); // a new program run reads the file
    EXPECT_EQ(dm->settings().ScryptLog.hexPacket.data_Color, 0x123456);
    EXPECT_EQ(dm->settings().ScryptLog.HeaderDataSeparatorType, 5);
    EXPECT_EQ(dm->settings().ScryptLog.HeaderData_Custom, QStringLiteral(" | "));
    EXPECT_EQ(child<TColorPanel>("pnlDataColor")->color(), 0x123456);
    EXPECT_EQ(child<QComboBox>("cbx_HeaderDataSeparatorType")->currentIndex(), 5);
    EXPECT_EQ(child<QLineEdit>("ed_HeaderData_CustomSeparator")->text(), QStringLiteral(" | "));
}

TEST_F(WindowTest, AnsweringNoToTheClosingQuestionChangesNothing)
{
    open();
    const QString ini = dm->appSettings().iniFileName();
    // The time stamp is compared as well as the bytes, since a rewrite with the same content would
    // leave the bytes equal.
    const QDateTime before = QFileInfo(ini).lastModified();
    const QByteArray content = readAll(ini);
    // setChecked emits toggled but not clicked, so the page gets a change without a user's click.
    // The file was read before this, so a write caused by the toggle itself would fail the test
    // too.
    child<QCheckBox>("chbx_AddBracketsInHeader")
        ->setChecked(!child<QCheckBox>("chbx_AddBracketsInHeader")->isChecked());
    answer = idNo;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(boxes.contains(QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?")));
    EXPECT_EQ(readAll(ini), content);
    EXPECT_EQ(QFileInfo(ini).lastModified(), before);
    EXPECT_EQ(storedPosition(), TFormPosition{});
}

TEST_F(WindowTest, ClosingStoresThePositionAndTheNextShowClampsIt)
{
    open();
    window->setGeometry(20, 30, 700, 580);
    // Read back after setGeometry, because the window system may adjust the requested rectangle.
    // TFormPosition starts with the top, so an unadjusted window is stored as {30, 20, 700, 580}.
    const QRect shown = window->geometry();
    answer = idYes;
    window->close();
    EXPECT_EQ(storedPosition(), (TFormPosition{shown.y(), shown.x(), shown.width(), shown.height()}));
    window.reset();
    sdm.reset();
    dm.reset();

    TKReg reg;
    reg.set_AppName(QStringLiteral("Tilset"));
    reg.set_Section(QStringLiteral("MainForm"));
    // Stored before the new window exists. The top of 471 leaves 29 rows of a 500 high work area,
    // and the width of 3000 is far beyond its 700.
    reg.SaveOwner(TFormLayout{QStringLiteral("fmMainForm"), QStringLiteral("Tilset"), 500 - 29, 50, 3000, 400});
    TdmOptions options;
    options.families = windowFamilies();
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    sdm = std::make_unique<Tsdm>(*dm);
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    // A fixed work area makes the result independent of the screen the test runs on.
    window->workArea = [] { return TWorkArea{0, 0, 700, 500}; };
    // The top of 471 becomes 10 and the width of 3000 becomes 690, ten less than the area's; the
    // left of 50 and the height of 400 fit and stay. The position is asked for directly, without
    // showing the window.
    EXPECT_EQ(window->formPositionToShow(), (TFormPosition{10, 50, 690, 400}));
}

TEST_F(WindowTest, TheSettingsTreeSelectsItsPages)
{
    open();
    QTreeWidget* tree = window->settingsPage->jtrv_Settings;
    QStringList pages;
    // The iterator visits a parent before its children, so the list also fixes the order of the
    // nodes. Making an item current is what switches the page.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        tree->setCurrentItem(*it);
        pages << (*it)->text(0) + QLatin1Char('=') + window->settingsPage->currentPageName();
    }
    // Three nodes share one caption yet lead to three different pages, so a page cannot be found
    // by caption alone.
    EXPECT_EQ(
        pages,
        QStringList({"Обща информация=jvpg_UserInfo", "Компютър=jvpg_UserInfo", "Новини=jvpg_News",
                     "Настройки на програмата=jvpg_None", "Общо=jvpg_AppSett", "Скрипт машина=jvpg_ScryptEngine",
                     "Лог машина=jvpg_LogEngine", "Quillon=jvpg_None", "Автоматично обновяване=jvpg_A_AutoRefresh",
                     "Tallion=jvpg_None", "Автоматично обновяване=jvpg_O_Tallion_AutoRefresh",
                     "Артикули - стойности по подразбиране=jvpg_O_Tallion_DefItems", "Tallion - Х устройства=jvpg_None",
                     "Автоматично обновяване=jvpg_X_Tallion_AutoRefresh",
                     "Артикули - стойности по подразбиране=jvpg_X_Tallion_DefItems"}));
}

TEST_F(WindowTest, EveryTreeNodeShowsWholeAtTheDefaultSplitterWidth)
{
    open();
    window->resize(1000, 700);
    window->show_PageByTag(tag_AppSettings);
    // Lets the pending resize and layout events run, as the cell and viewport sizes read below
    // depend on them.
    QCoreApplication::processEvents();
    QTreeWidget* tree = window->settingsPage->jtrv_Settings;
    const QFontMetrics metrics(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        SCOPED_TRACE((*it)->text(0).toStdString());
        const QRect cell = tree->visualItemRect(*it);
        // the text starts after the branch indentation and must end inside the view
        EXPECT_LE(cell.left() + metrics.horizontalAdvance((*it)->text(0)), tree->viewport()->width());
    }
}

TEST_F(WindowTest, ThePcInformationValuesStandInOneColumn)
{
    open();
    QPlainTextEdit* memo = window->settingsPage->mem_PCInfo;
    const QStringList lines = memo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // An assertion, since lines.first() below needs at least one line.
    ASSERT_EQ(lines.size(), 55);
    // Every character shown that the font the memo got holds takes one advance, whatever
    // the font says of its spacing (many a monospaced font tells none); one it lacks
    // comes from another font and stands after the column.
    const QFontMetrics metrics(memo->font());
    // QRawFont stands for the physical font the request resolved to, so supportsCharacter tells
    // its own glyphs from those a fallback font would supply.
    const QRawFont resolved = QRawFont::fromFont(memo->font());
    ASSERT_TRUE(resolved.isValid());
    const int advance = metrics.horizontalAdvance(u'0');
    QString otherAdvance;
    for (const QString& line : lines) {
        for (QChar c : line) {
            // Each offending character is collected once, so a failure prints the characters
            // themselves and not a count.
            if (c.isPrint() && resolved.supportsCharacter(c) && metrics.horizontalAdvance(c) != advance &&
                !otherAdvance.contains(c))
                otherAdvance += c;
        }
    }
    EXPECT_EQ(otherAdvance.toStdString(), "");
    // The first 40 characters of each line must be as wide as those of the first line. With an
    // advance of 8 pixels that is 320; a line shorter than 40 characters would come out narrower
    // and fail.
    const int valueColumn = metrics.horizontalAdvance(lines.first().left(40));
    for (const QString& line : lines)
        EXPECT_EQ(metrics.horizontalAdvance(line.left(40)), valueColumn) << line.toStdString();
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(WindowTest, FiscalisationBoxesShowCheckedAfterEveryStartAndAreSavedSo)
{
    open();
    EXPECT_TRUE(child<QCheckBox>("chbx_autoRefresh_A_FiscalTab")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chbx_autoRefresh_FiscalTab")->isChecked());
    EXPECT_EQ(child<QCheckBox>("chbx_autoRefresh_X_Clients")->text(),
              QStringLiteral("Автоматично опресняване в страница \"Клиенти\""));
    ASSERT_TRUE(window->set_VCLToSettings());
    EXPECT_TRUE(dm->settings().Tallion.a_autoRefresh_FiscalTab);
    EXPECT_TRUE(dm->settings().Tallion.autoRefresh_FiscalTab);
    // Clicking a tool box saves at once.
    auto* clients = child<QCheckBox>("chbx_autoRefresh_X_Clients");
    // Clicked twice, so both states are seen to reach the settings whatever the box started with,
    // and the box ends as it began.
    clients->click();
    EXPECT_EQ(dm->settings().Tallion.x_autoRefresh_ClientInfoTab, clients->isChecked());
    clients->click();
    EXPECT_EQ(dm->settings().Tallion.x_autoRefresh_ClientInfoTab, clients->isChecked());
}

TEST_F(WindowTest, AnItemDefaultThatIsNoNumberStopsTheCopyIntoTheSettings)
{
    open();
    const int startPage = dm->settings().FDClient_StartPage;
    child<QLineEdit>("ed_X_Items_DefStock")->setText(QStringLiteral("abc"));
    // Changed along with the bad number, to show whether a step after the failing one was still
    // written.
    child<QComboBox>("cbx_StartPageAfterFDConnect")->setCurrentIndex(3);
    boxes.clear();
    EXPECT_FALSE(window->set_VCLToSettings());
    // The whole list is compared, so exactly one box may appear; it names the field and quotes the
    // rejected text.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Полето \"Стокова група (1-9)\": \"abc\" не е цяло число.")});
    EXPECT_EQ(dm->settings().FDClient_StartPage, startPage); // later steps are not written
    child<QLineEdit>("ed_X_Items_DefStock")->setText(QStringLiteral("15"));
    child<QComboBox>("cbx_StartPageAfterFDConnect")->setCurrentIndex(-1);
    EXPECT_TRUE(window->set_VCLToSettings());
    EXPECT_EQ(dm->settings().FDClient_StartPage, 1); // nothing selected stores 1
}

TEST_F(WindowTest, UncheckingAColumnUnchecksAndDisablesItsDescription)
{
    open();
    auto* add = child<QCheckBox>("chbxAddcCommand");
    auto* description = child<QCheckBox>("chbxAddcCommandDescription");
    auto* edit = child<QLineEdit>("edcCommandDescription");
    // The starting state comes from the settings, so the column is switched on first; otherwise
    // the later click would check it instead of unchecking it.
    if (!add->isChecked())
        add->click();
    description->setChecked(true);
    EXPECT_TRUE(description->isEnabled());
    add->click();
    EXPECT_FALSE(description->isChecked());
    EXPECT_FALSE(description->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
}
