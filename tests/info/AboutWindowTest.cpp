#include "info/AboutWindow.h"
#include "info/IntroPictureWindow.h"

#include "support/WindowDriver.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

namespace {

// Stands in for the browser: records the addresses handed over.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(u"https"_s, this, "openUrl"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(u"https"_s); }
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened.append(url); }
};

} // namespace

TEST(AboutWindow, OpeningSetsHeightAndButtonAndTamamPassesThroughTheIntroPicture)
{
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    auto *ok = child<QPushButton>(&about, u"SpeedButton1"_s);
    ok->move(0, 0);
    about.setFixedSize(413, 200);

    about.prepare();
    EXPECT_EQ(ok->geometry(), QRect(160, 360, 121, 25));
    EXPECT_EQ(about.width(), 413);
    EXPECT_GE(about.height(), ok->geometry().bottom() + 1);
    EXPECT_EQ(intro.size(), QSize(491, 429));
    EXPECT_TRUE(intro.windowFlags() & Qt::FramelessWindowHint);

    showWindow(&about);
    bool introShown = false;
    QTimer::singleShot(0, &intro, [&] {
        introShown = intro.isVisible() && about.isVisible();
        child<QPushButton>(&intro, u"SpeedButton1"_s)->click();
    });
    ok->click();
    EXPECT_TRUE(introShown);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutWindow, LinksGoToTheBrowserAndTheWindowStaysOpen)
{
    Browser browser;
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    showWindow(&about);
    for (const QString &name : {u"Label6"_s, u"Label7"_s, u"Label8"_s}) {
        auto *link = child<QLabel>(&about, name);
        emit link->linkActivated(link->toolTip());
    }
    ASSERT_EQ(browser.opened.size(), 3);
    EXPECT_EQ(browser.opened[1], QUrl(u"https://notakar.example.org/"_s));
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(intro.isVisible());
}

#include "AboutWindowTest.moc"
