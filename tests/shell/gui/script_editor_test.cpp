#include "shell/gui/TScriptEditor.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>

TEST(ScriptEditor, GutterCountsFromZeroAndTabTypesATab)
{
    TScriptEditor editor;
    EXPECT_EQ(TScriptEditor::gutterText(0), QStringLiteral("0"));
    editor.show();
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("\t"));
}

TEST(ScriptEditor, SelectRowSelectsTheZeroBasedRow)
{
    TScriptEditor editor;
    editor.setPlainText("first\nsecond row\nthird");
    editor.selectRow(1);
    EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("second row"));
    editor.selectRow(7); // no such row: nothing changes
    EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("second row"));
}

TEST(ScriptEditor, SelectionModesGiveTheirText)
{
    TScriptEditor editor;
    editor.setPlainText("abcdef\nghijkl\nmnopqr");
    QTextCursor c(editor.document());
    c.setPosition(1);
    c.setPosition(editor.document()->findBlockByNumber(1).position() + 3, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
    EXPECT_EQ(editor.selectedScriptText(), QStringLiteral("bcdef\nghi"));
    editor.set_SelectionMode(TSelectionMode::smColumns);
    EXPECT_EQ(editor.selectedScriptText(), QStringLiteral("bc\nhi"));
    editor.set_SelectionMode(TSelectionMode::smLines);
    EXPECT_EQ(editor.selectedScriptText(), QStringLiteral("abcdef\nghijkl"));
}
