// The help panel's text and its scrolling loop.

#include "app/HelpText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(HelpText, ThirtyLinesWithTheShortcutLines)
{
    const QStringList &lines = HelpText::lines();
    ASSERT_EQ(lines.size(), 30);
    // The trailing space belongs to the text; the comparison is exact.
    EXPECT_EQ(lines[2], u"+Kısa Yol Tuşları: Alt+V: vize hesaplamaları Alt+F: final hesaplamaları Ctrl+T:hesap sonuçlarını temizler "_s);
    EXPECT_EQ(lines[3], u"Ctrl+Y:sonuçları yazdırır!"_s);
}

TEST(HelpText, ScrollingMovesTheFirstLineToTheEndAndComesBackAfterThirtySteps)
{
    // A copy to compare with after a full round.
    const QStringList stored = HelpText::lines();
    QStringList shown = HelpText::scrolled(stored);
    EXPECT_EQ(shown, stored.mid(1) + stored.mid(0, 1));
    // Starts at 2 because one step is already done. No earlier step may restore the order, which a
    // repeating set of lines would do.
    for (int step = 2; step <= 30; ++step) {
        shown = HelpText::scrolled(shown);
        if (step < 30) {
            EXPECT_NE(shown, stored) << step;
        }
    }
    EXPECT_EQ(shown, stored);
    // One line scrolls onto itself, and an empty list stays empty.
    EXPECT_EQ(HelpText::scrolled({u"tek"_s}), QStringList{u"tek"_s});
    EXPECT_EQ(HelpText::scrolled({}), QStringList());
}
