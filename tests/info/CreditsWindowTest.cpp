/*
 * Checks that the credits window runs its scrolling timer only while it is open, and that a second
 * opening goes on from the line where the first one stopped. The steps are made by direct calls,
 * so the test need not wait for the 2000 ms timer.
 */
#include "info/CreditsWindow.h"

#include "support/WindowDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

TEST(CreditsWindow, ScrollsOnlyWhileOpenAndKeepsItsPlaceBetweenOpenings)
{
    CreditsWindow credits(nullptr);
    EXPECT_EQ(credits.size(), QSize(432, 480));
    auto *timer = child<QTimer>(&credits, u"Timer1"_s);
    auto *text = child<QPlainTextEdit>(&credits, u"Memo1"_s);
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(text->isEnabled());
    const QStringList stored = text->toPlainText().split(u'\n');
    ASSERT_EQ(stored.size(), 13);
    EXPECT_EQ(stored.count(QString()), 2);

    credits.prepare();
    showWindow(&credits);
    EXPECT_TRUE(timer->isActive());
    credits.scrollOneLine();
    credits.scrollOneLine();
    child<QPushButton>(&credits, u"SpeedButton1"_s)->click();
    EXPECT_FALSE(credits.isVisible());
    EXPECT_FALSE(timer->isActive());

    credits.prepare();
    showWindow(&credits);
    EXPECT_EQ(text->toPlainText().split(u'\n'), stored.mid(2) + stored.mid(0, 2));
    credits.reject(); // Esc and the close box end the same way
    EXPECT_FALSE(timer->isActive());
}
