// Device-independent rectangles in the screen's pixels, as the accessibility bus is told
// them: at every scale and on a screen that does not start at the corner, neighbouring
// controls stay neighbours, and every screen pixel of a control leads back to that control.

#include "windowkit/AccessiblePositions.h"

#include <gtest/gtest.h>

using AccessiblePositions::ScreenScale;

TEST(AccessiblePositions, ScreenPixelsKeepNeighboursAndLeadBack)
{
    const ScreenScale scales[] = {
        {{0, 0}, 1}, {{0, 0}, 1.25}, {{0, 0}, 1.5}, {{0, 0}, 2},
        // A second screen to the right of a 1280-pixel one, and one below it.
        {{1280, 0}, 1.5}, {{1280, 0}, 2}, {{0, 1024}, 1.75},
    };
    for (const ScreenScale &scale : scales) {
        SCOPED_TRACE(testing::Message() << "origin " << scale.origin.x() << "," << scale.origin.y()
                                        << " factor " << scale.factor);
        // Two fields side by side and a third beneath the first, as in a course row.
        const QRect left(scale.origin + QPoint(11, 7), QSize(41, 21));
        const QRect right(left.topRight() + QPoint(1, 0), QSize(33, 21));
        const QRect below(left.bottomLeft() + QPoint(0, 1), QSize(41, 23));
        const QRect shownLeft = scale.toScreen(left);
        EXPECT_EQ(shownLeft.topLeft(), scale.origin + QPoint(qRound(11 * scale.factor), qRound(7 * scale.factor)));
        EXPECT_NEAR(shownLeft.width(), 41 * scale.factor, 1);
        EXPECT_NEAR(shownLeft.height(), 21 * scale.factor, 1);
        EXPECT_EQ(scale.toScreen(right).left(), shownLeft.right() + 1);
        EXPECT_EQ(scale.toScreen(below).top(), shownLeft.bottom() + 1);
        for (int x = shownLeft.left(); x <= shownLeft.right(); ++x)
            for (int y = shownLeft.top(); y <= shownLeft.bottom(); ++y)
                ASSERT_TRUE(left.contains(scale.fromScreen({x, y}))) << x << "," << y;
        EXPECT_FALSE(left.contains(scale.fromScreen(shownLeft.topRight() + QPoint(1, 0))));
    }
}
