#include "base/WebAddress.h"
#include "info/AboutWindow.h"
#include "info/IntroPictureWindow.h"
#include "printing/ResultsReport.h"
#include "settings/PasswordDialog.h"
#include "settings/SystemList.h"

#include "support/WindowDriver.h"

#include <QAccessible>
#include <QApplication>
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

// The window opens with the focus on "Tamam": Enter closes it (through the intro picture)
// and opens no link.
TEST(AboutWindow, OpensOnTamamAndEnterClosesIt)
{
    Browser browser;
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    showWindow(&main);
    QString focused;
    bool introShown = false;
    QTimer::singleShot(0, &about, [&] {
        QWidget *focus = about.focusWidget(); // the focus of the window, active or not
        focused = focus ? focus->objectName() : QString();
        QTimer::singleShot(0, &intro, [&] {
            introShown = intro.isVisible();
            child<QPushButton>(&intro, u"SpeedButton1"_s)->click();
        });
        QTest::keyClick(focus ? focus : &about, Qt::Key_Return);
        if (about.isVisible())
            about.reject(); // Enter did not close it: the test ends, and fails below
    });
    about.openAbout();
    EXPECT_EQ(focused, u"SpeedButton1"_s);
    EXPECT_TRUE(introShown);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_TRUE(browser.opened.isEmpty());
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
    EXPECT_EQ(browser.opened[1], QUrl(QString::fromUtf16(WebAddress::Product)));
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(intro.isVisible());
    EXPECT_EQ(takeShownBoxes(), QStringList()) << "the browser took every address";
}

// The links are reached by Tab and opened with Enter or Space, in the about window as in the
// password window.
TEST(AboutWindow, LinksOpenFromTheKeyboard)
{
    Browser browser;
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    SystemList system;
    PasswordDialog password(system);
    const std::pair<QWidget *, QString> links[] = {
        {&about, u"Label6"_s}, {&about, u"Label7"_s}, {&about, u"Label8"_s}, {&password, u"Label3"_s}};
    for (const auto &[window, name] : links) {
        showWindow(window);
        auto *link = child<QLabel>(window, name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            browser.opened.clear();
            link->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(link->hasFocus()) << name.toStdString();
            QTest::keyClick(link, key);
            EXPECT_EQ(browser.opened.size(), 1) << name.toStdString();
        }
    }
    EXPECT_EQ(browser.opened.value(0), QUrl(QString::fromUtf16(WebAddress::Product)));
    EXPECT_TRUE(about.isVisible());
}

// A link that no browser opens (the offscreen desktop has none) says so and names the
// address, in the about window as in the password window.
TEST(WebLinks, ALinkNoBrowserOpensSaysSo)
{
    RecordedMessages recorded;
    const QString product = QString::fromUtf16(WebAddress::Product);
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    SystemList system;
    PasswordDialog password(system);
    for (QWidget *window : {static_cast<QWidget *>(&about), static_cast<QWidget *>(&password)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto *link = child<QLabel>(window, window == &about ? u"Label7"_s : u"Label3"_s);
        emit link->linkActivated(product);
        const QStringList shown = takeShownBoxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(u"message: Web adresi açılamadı: "_s + product)) << shown[0].toStdString();
    }
}

// The intro picture has words on it (the weights of the grades and the pass mark). A screen
// reader reads the texts of a window as it opens but not its pictures: the window itself
// tells those words, in the words a screen reader says.
TEST(IntroPictureWindow, TellsAScreenReaderWhatIsWrittenOnThePicture)
{
    QWidget main;
    IntroPictureWindow intro(&main);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&intro);
    ASSERT_NE(window, nullptr);
    const QString told = window->text(QAccessible::Name) + u" "_s + window->text(QAccessible::Description);
    for (const QString &words : {u"Vize %40"_s, u"Final %60"_s, u"Geçme notu 50"_s})
        EXPECT_TRUE(told.contains(words)) << told.toStdString();
    EXPECT_FALSE(told.contains(u'·')) << "read out as a word";
}

// The product has one web address: the about window's product link, the password window's
// link and the results report's footer name the same one.
TEST(WebLinks, TheProductHasOneAddressEverywhere)
{
    const QString product = QString::fromUtf16(WebAddress::Product);
    QWidget main;
    IntroPictureWindow intro(&main);
    AboutWindow about(intro, &main);
    EXPECT_EQ(child<QLabel>(&about, u"Label7"_s)->toolTip(), product);
    SystemList system;
    PasswordDialog password(system);
    EXPECT_EQ(child<QLabel>(&password, u"Label3"_s)->text(), u"<a href=\"%1\">%1</a>"_s.arg(product));
    EXPECT_EQ(QString::fromUtf16(ResultsReport::AddressLine), product);
}

#include "AboutWindowTest.moc"
