/*
 * Checks how a stored window position is fitted to a work area: a table of edge cases for an area
 * at the origin, then an area that starts elsewhere. Positions are written top, left, width,
 * height, and the area ends with its right and bottom edges.
 */
#include "shell/gui/TFormPosition.h"

#include <gtest/gtest.h>

TEST(FormPosition, ClampsTheStoredPositionOntoTheWorkArea)
{
    const TWorkArea w{0, 0, 1920, 1040};
    struct Case {
        const char* what;
        TFormPosition stored;
        TFormPosition shown;
    };
    // The last top that stays is bottom - 30 = 1010 and the last left is right - 10 = 1910; past
    // these the value becomes 10. A width over 1920 shrinks to 1910.
    const Case cases[] = {
        {"inside stays", {100, 200, 800, 600}, {100, 200, 800, 600}},
        {"top at bottom - 29", {1040 - 29, 200, 800, 600}, {10, 200, 800, 600}},
        {"top at bottom - 30 stays", {1040 - 30, 200, 800, 600}, {1010, 200, 800, 600}},
        {"top above the area", {-1, 200, 800, 600}, {10, 200, 800, 600}},
        {"left at right - 9", {100, 1920 - 9, 800, 600}, {100, 10, 800, 600}},
        {"left at right - 10 stays", {100, 1920 - 10, 800, 600}, {100, 1910, 800, 600}},
        {"left left of the area", {100, -5, 800, 600}, {100, 10, 800, 600}},
        {"too wide", {100, 200, 2000, 600}, {100, 200, 1910, 600}},
        {"too tall: top 10 whatever stored", {300, 200, 800, 1100}, {10, 200, 800, 1030}},
        {"as large as the area stays", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFormPosition::clamped(c.stored, w), c.shown) << c.what;
}

TEST(FormPosition, WorkAreaAwayFromTheOrigin)
{
    // The edges are left + width and top + height; QRect::right() would give 1099 here.
    const TWorkArea w = TWorkArea::of(QRect(100, 50, 1000, 700)); // right 1100, bottom 750
    EXPECT_EQ(w.right, 1100);
    EXPECT_EQ(w.bottom, 750);
    EXPECT_EQ(TFormPosition::clamped({40, 90, 500, 400}, w), (TFormPosition{10, 10, 500, 400}));
    EXPECT_EQ(TFormPosition::clamped({50, 100, 500, 400}, w), (TFormPosition{50, 100, 500, 400}));
}
