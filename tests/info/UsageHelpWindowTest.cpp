#include "info/UsageHelpWindow.h"

#include "support/WindowDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

TEST(UsageHelpWindow, SixPagesInOrderAndTamamClosesWithOk)
{
    UsageHelpWindow help(nullptr);
    EXPECT_EQ(help.size(), QSize(469, 355));
    auto *notebook = child<QTabWidget>(&help, u"TabbedNotebook1"_s);
    const QStringList titles = {u"İlk Açılış"_s, u"Dosya Menüsü"_s, u"Kayıt Alma İşlemleri"_s,
                                u"Hesaplamalar"_s, u"Ayarlar"_s, u"Önemli Bilgiler"_s};
    ASSERT_EQ(notebook->count(), 6);
    // In the program's small font all six tabs stand in one row, none cut off.
    QFont small(u"MS Sans Serif"_s);
    small.setPixelSize(11);
    const QFont before = QApplication::font();
    QApplication::setFont(small);
    UsageHelpWindow inSmallFont(nullptr);
    showWindow(&inSmallFont);
    auto *tabs = child<QTabWidget>(&inSmallFont, u"TabbedNotebook1"_s);
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(notebook->tabText(page), titles[page]);
        auto *text = qobject_cast<QPlainTextEdit *>(notebook->widget(page));
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, page >= 2) << page;
    }
    // The texts name the program's own defaults and shortcuts.
    const auto pageText = [&](int page) { return qobject_cast<QPlainTextEdit *>(notebook->widget(page))->toPlainText(); };
    EXPECT_TRUE(pageText(0).contains(u"C:/Belgelerim/Özel.ntk"_s));
    EXPECT_TRUE(pageText(3).contains(u"Alt+V"_s));
    EXPECT_TRUE(pageText(5).contains(u"50"_s));
    // What the first start shows: empty names and grades, and "0" in every credit field.
    EXPECT_TRUE(pageText(0).contains(u"\"0\""_s));
    EXPECT_TRUE(pageText(1).contains(u"Yeni Ders Havuzu (Alt+H)"_s));
    // The first two pages have no scroll bar: their whole text shows.
    for (int page = 0; page < 2; ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        auto *text = qobject_cast<QPlainTextEdit *>(tabs->widget(page));
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "page " << page << " is cut off";
    }
    QApplication::setFont(before);

    showWindow(&help);
    child<QPushButton>(&help, u"BitBtn1"_s)->click();
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), QDialog::Accepted);
}
