#include "tests/shell/gui/WindowRig.h"

#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TRtfReader.h"
#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "shell/gui/TSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace wintest;

class ScriptPageTest : public WindowTest {
protected:
    void SetUp() override { open(); }
    TScriptPage& page() const { return *window->scriptPage; }
    TScriptEditor& editor() const { return *page().SynEdit1; }
};

TEST_F(ScriptPageTest, TabsAreShownAsBackslashTAndSavedSo)
{
    const QString txt = folders.file("script.txt");
    writeAll(txt, "90\t1\r\n38,\tx\r\n");
    window->load_ScriptFile(txt, true);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("90\\t1\n38,\\tx\n"));
    EXPECT_EQ(page().pc_ZSLMain->currentWidget(), page().ts_SimpleScript);
    EXPECT_EQ(window->lastScriptFileName(), txt);
    EXPECT_EQ(child<QLineEdit>("ed_LastScript")->text(), txt);
    window->save_ScriptFile(txt);
    EXPECT_EQ(readAll(txt), QByteArray("90\\t1\n38,\\tx\n"));
}

TEST_F(ScriptPageTest, RtfIsChosenByTheLowerCasedName)
{
    // Saved as RTF because the whole name holds ".rtf"; loaded as plain text because its extension is not RTF.
    const QString both = folders.file("a.rtf.txt");
    editor().setPlainText(QStringLiteral("90\n38,x"));
    window->save_ScriptFile(both);
    EXPECT_TRUE(TRtfReader::isRtf(readAll(both)));
    window->load_ScriptFile(both, false);
    EXPECT_TRUE(editor().toPlainText().startsWith(QStringLiteral("{\\rtf1")));

    const QString upper = folders.file("B.RTF");
    editor().setPlainText(QStringLiteral("90\n38,x"));
    window->save_ScriptFile(upper);
    window->load_ScriptFile(upper, false);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("90\n38,x"));
}

TEST_F(ScriptPageTest, SavingDisablesTheSaveButtonsUntilTheNextChange)
{
    QTest::keyClicks(&editor(), QStringLiteral("90"));
    EXPECT_TRUE(page().btn_SaveScript->isEnabled());
    EXPECT_TRUE(page().btn_SaveScriptAs->isEnabled());
    window->save_ScriptFile(folders.file("s.txt"));
    EXPECT_FALSE(page().btn_SaveScript->isEnabled());
    EXPECT_FALSE(page().btn_SaveScriptAs->isEnabled());
    QTest::keyClicks(&editor(), QStringLiteral("1"));
    EXPECT_TRUE(page().btn_SaveScript->isEnabled());
    EXPECT_TRUE(page().btn_SaveScriptAs->isEnabled());
}

TEST_F(ScriptPageTest, RunButtonsFollowTheLinkAndABlankScriptCountsAsEmpty)
{
    editor().setPlainText(QStringLiteral("  \n\t\n "));
    EXPECT_FALSE(page().btn_ExecuteScrypt->isEnabled());
    EXPECT_FALSE(page().btn_SaveScript->isEnabled());
    editor().setPlainText(QStringLiteral("90"));
    EXPECT_FALSE(page().btn_ExecuteScrypt->isEnabled()); // no link open
    chooseSimulator();
    pressConnect();
    EXPECT_TRUE(page().btn_ExecuteScrypt->isEnabled());
    EXPECT_TRUE(page().btn_ExecuteSelected->isEnabled());
    pressConnect(); // disconnect
    window->update_ScriptButtons();
    EXPECT_FALSE(page().btn_ExecuteScrypt->isEnabled());
}

TEST_F(ScriptPageTest, RunningTheWholeScriptWithTheLinkClosedDoesNothing)
{
    editor().setPlainText(QStringLiteral("90"));
    window->btn_ExecuteScryptClick();
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ScriptPageTest, AnEmptySelectionIsRefused)
{
    editor().setPlainText(QStringLiteral("90"));
    window->btn_ExecuteSelectedClick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("За да може да се изпълни нещо")));
}

TEST_F(ScriptPageTest, DeletingAsksAndDefaultsToNo)
{
    child<QCheckBox>("chbx_ClearScriptWithoutQuestion")->setChecked(false);
    editor().setPlainText(QStringLiteral("90"));
    answer = idNo;
    QTest::mouseClick(page().btn_ClearScript, Qt::LeftButton);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("90"));
    EXPECT_TRUE(boxes.contains(QStringLiteral("Сигурни ли сте?")));
    answer = idYes;
    QTest::mouseClick(page().btn_ClearScript, Qt::LeftButton);
    EXPECT_TRUE(editor().toPlainText().isEmpty());
    // With "without questions" checked nothing is asked.
    child<QCheckBox>("chbx_ClearScriptWithoutQuestion")->setChecked(true);
    editor().setPlainText(QStringLiteral("90"));
    boxes.clear();
    QTest::mouseClick(page().btn_ClearScript, Qt::LeftButton);
    EXPECT_TRUE(editor().toPlainText().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ScriptPageTest, TheExceptionsTabAppearsWithItsFirstLine)
{
    EXPECT_FALSE(page().tabVisible(page().tsExceptions));
    window->addLog(QStringLiteral("Can't create the folder: /x"));
    EXPECT_TRUE(page().tabVisible(page().tsExceptions));
    EXPECT_TRUE(page().re_Exceptions->toPlainText().endsWith(QStringLiteral("]: Can't create the folder: /x")));
    EXPECT_TRUE(page().re_Exceptions->toPlainText().startsWith(QLatin1Char('[')));
}

TEST_F(ScriptPageTest, AFullPaneIsSavedWithTheCounterInItsNameAndCleared)
{
    TLogSettingsPage& log = *window->settingsPage->logPage;
    const QString folder = folders.file("logs") + QLatin1Char('/');
    log.ed_LogFolder->setText(folder);
    log.ed_SaveHLOn->setText(QStringLiteral("3"));
    window->set_VCLToSettings();
    window->set_Settings_ToVCL(); // the counters start at the row counts
    TRichLogPane* pane = page().reHumanLog;
    for (int row = 0; row < 2; ++row) {
        pane->initForSniff();
        pane->add_Text(QStringLiteral("row %1").arg(row), 0x008000);
    }
    window->autoSaveHumanLog();
    EXPECT_EQ(pane->lineCount(), 2); // below the limit: nothing
    pane->initForSniff();
    pane->add_Text(QStringLiteral("row 2"), 0x008000);
    window->autoSaveHumanLog();
    EXPECT_EQ(pane->lineCount(), 0);
    const QStringList saved = QDir(folder).entryList({QStringLiteral("autoSaveDATLog_*.rtf")});
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith(QStringLiteral("autoSaveDATLog_00004_"))) << saved[0].toStdString();
    const TRtfDocument doc = TRtfReader::read(readAll(folder + saved[0]));
    ASSERT_EQ(doc.rows.size(), 3u);
    EXPECT_EQ(doc.rows[2].text(), QStringLiteral("row 2"));
    EXPECT_EQ(doc.rows[2].runs[0].color, 0x008000);
}

TEST_F(ScriptPageTest, AnAutomaticSaveIntoAFolderThatCannotBeMadeSaysSoInThePane)
{
    TLogSettingsPage& log = *window->settingsPage->logPage;
    writeAll(folders.file("file"), "x");
    log.ed_LogFolder->setText(folders.file("file") + QStringLiteral("/sub/"));
    log.ed_SaveHEXLogOn->setText(QStringLiteral("1"));
    TRichLogPane* pane = page().reHEXLog;
    pane->add_Text(QStringLiteral("01 02"), 0);
    window->autoSaveHEXLog();
    EXPECT_TRUE(pane->toPlainText().endsWith(QStringLiteral("No acces to folder:\"") + folders.file("file") +
                                             QStringLiteral("/sub/\"")))
        << pane->toPlainText().toStdString();
}

TEST_F(ScriptPageTest, AFailedRunReportsAndSelectsTheFailingRow)
{
    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(window->tabVisible(tag_ScriptTool));
    window->show_PageByTag(tag_ScriptTool);
    child<QCheckBox>("chbx_stopOnError")->setChecked(true);
    child<QCheckBox>("chbx_ShowStatusError")->setChecked(true);
    child<QCheckBox>("chbx_AddStatusErrorToLog")->setChecked(true);
    child<QComboBox>("cbx_OnStatusErrorGotoPage")->setCurrentIndex(1);
    editor().setPlainText(QStringLiteral(";first\n1x,2\n;last"));
    boxes.clear();
    QTest::mouseClick(page().btn_ExecuteScrypt, Qt::LeftButton);
    EXPECT_EQ(editor().textCursor().selectedText(), QStringLiteral("1x,2"));
    EXPECT_EQ(page().pc_ZSLMain->currentWidget(), page().ts_SimpleScript);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Last error code: -"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("\r\n\r\nLook at line (1):\r\n\"1x,2\""))) << boxes[0].toStdString();
    EXPECT_TRUE(page().re_Exceptions->toPlainText().contains(QStringLiteral("Look at line (1):")));
    EXPECT_FALSE(window->scryptFlag());
    EXPECT_TRUE(page().btn_ExecuteScrypt->isEnabled());

    // The status page instead, when chosen.
    child<QComboBox>("cbx_OnStatusErrorGotoPage")->setCurrentIndex(0);
    QTest::mouseClick(page().btn_ExecuteScrypt, Qt::LeftButton);
    EXPECT_EQ(window->currentPageTag(), tag_StatusBytes);
}

TEST_F(ScriptPageTest, ARunWithLoggingOnWritesTheTrafficIntoThePanes)
{
    chooseSimulator();
    pressConnect();
    window->set_enableLogging(true);
    editor().setPlainText(QStringLiteral("90,"));
    QTest::mouseClick(page().btn_ExecuteScrypt, Qt::LeftButton);
    EXPECT_FALSE(page().reHumanLog->toPlainText().isEmpty());
    EXPECT_FALSE(page().reHEXLog->toPlainText().isEmpty());
}

// A script file that cannot be read is said so and leaves the editor's text, saved
// or not, and the last script's name as they were.
TEST_F(ScriptPageTest, AFileThatCannotBeReadLeavesTheEditorAsItWas)
{
    const QString kept = folders.file("kept.txt");
    writeAll(kept, "90\r\n");
    window->load_ScriptFile(kept, true);
    QTest::keyClicks(&editor(), QStringLiteral("38,unsaved"));
    const QString text = editor().toPlainText();
    const QString folder = folders.file("a folder.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& bad : {folder, folders.file("missing.txt")}) {
        boxes.clear();
        window->dialogs.openFile = [&](QWidget*, const QString&) { return bad; };
        page().btn_LoadScriptFromFile->click();
        ASSERT_EQ(boxes.size(), 1) << bad.toStdString();
        EXPECT_TRUE(boxes[0].contains(bad)) << boxes[0].toStdString();
        EXPECT_EQ(editor().toPlainText(), text);
        EXPECT_EQ(window->lastScriptFileName(), kept);
        EXPECT_EQ(child<QLineEdit>("ed_LastScript")->text(), kept);
    }
}
