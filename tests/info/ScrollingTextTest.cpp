/*
 * Checks one scrolling step on a list of lines: the first line moves to the end, and an empty or
 * one-line list comes back as it was.
 */
#include "info/ScrollingText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ScrollingText, FirstLineGoesToTheEndAndAFullRoundRestoresTheOrder)
{
    EXPECT_EQ(ScrollingText::scrolledUp({}), QStringList());
    EXPECT_EQ(ScrollingText::scrolledUp({u"a"_s}), QStringList{u"a"_s});
    EXPECT_EQ(ScrollingText::scrolledUp({u"a"_s, QString(), u"c"_s}), (QStringList{QString(), u"c"_s, u"a"_s}));

    QStringList lines;
    for (int i = 0; i < 13; ++i)
        lines.append(u"%1"_s.arg(i));
    QStringList scrolled = lines;
    for (int step = 1; step <= 13; ++step) {
        scrolled = ScrollingText::scrolledUp(scrolled);
        // The 13 lines all differ, so the starting order may return at step 13 and no sooner.
        EXPECT_EQ(scrolled == lines, step == 13) << step;
    }
}
