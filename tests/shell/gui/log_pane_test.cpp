/*
 * Checks the log pane's rows and its RTF files: initForSniff begins a row, add_Text appends
 * coloured text to it, and rows() returns the content that a save and a load must keep.
 */
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TRtfReader.h"

#include "tests/common/TestFolders.h"

#include <gtest/gtest.h>

TEST(RichLogPane, RowsStartBoldSize9AndAnEmptyPaneGetsNoLeadingLine)
{
    TRichLogPane pane;
    pane.initForSniff();
    EXPECT_EQ(pane.lineCount(), 0);
    pane.add_Text("Request ", 0xFFBA75);
    pane.add_Text("01 02", 0x0080FF);
    pane.initForSniff();
    pane.initForSniff(); // the last line is empty now: no second break
    pane.add_Text("Answer", 0x008000);
    ASSERT_EQ(pane.lineCount(), 2);
    const TRtfRows rows = pane.rows();
    ASSERT_EQ(rows.size(), 2u);
    // Each add_Text stays a run with its own colour, even when two share a row.
    EXPECT_EQ(rows[0], (TRtfRow{{TRtfRun{"Request ", 0xFFBA75, true, 9}, TRtfRun{"01 02", 0x0080FF, true, 9}}}));
    EXPECT_EQ(rows[1].text(), QStringLiteral("Answer"));
}

TEST(RichLogPane, SavesAndLoadsItsRowsAsRtf)
{
    TestFolders dir;
    TRichLogPane pane;
    pane.initForSniff();
    // Cyrillic letters and a tab both have to survive the trip through the file.
    pane.add_Text("Отговор\t", 0x0000FF);
    pane.initForSniff();
    pane.add_Text("x", 0x00FF00);
    const QString file = dir.file("pane.rtf");
    ASSERT_TRUE(pane.saveToFile(file));
    EXPECT_TRUE(TRtfReader::read(readAll(file)).ownFormat);

    TRichLogPane other;
    ASSERT_TRUE(other.loadFromFile(file));
    EXPECT_EQ(other.rows(), pane.rows());

    QString error;
    // The pane already holds loaded rows here, so a load that emptied it before failing would be
    // noticed.
    EXPECT_FALSE(other.loadFromFile(dir.file("missing.rtf"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(other.rows(), pane.rows()); // a failed load leaves the pane as it was
    EXPECT_FALSE(pane.saveToFile(dir.file("no/such/folder/pane.rtf")));
}
