#include "app/MainActions.h"

#include "app/MainWindow.h"
#include "app/ToolPictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace MainActions {

namespace {

// A field would keep some of the menu keys for itself (Ctrl+A selects its text, Ctrl+Y
// redoes); in the main window every menu key runs its command from anywhere.
class MenuKeysFirst : public QObject
{
public:
    MenuKeysFirst(QWidget &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
            for (const QAction *action : m_window.findChildren<QAction *>()) {
                if (action->shortcutContext() != Qt::WidgetShortcut && action->shortcuts().contains(pressed))
                    return true; // left unaccepted: the shortcut runs
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
};

} // namespace

QList<ActionEntry> table(MainWindow &window)
{
    using namespace ToolPictures;
    const auto run = [&window](void (MainWindow::*handler)()) -> std::function<void()> {
        return [&window, handler] { (window.*handler)(); };
    };
    const auto keys = [](std::initializer_list<QKeyCombination> combinations) {
        QList<QKeySequence> sequences;
        for (const QKeyCombination combination : combinations)
            sequences.append(QKeySequence(combination));
        return sequences;
    };
    return {
        // The menus of the bar.
        {u"Dosya1"_s, u"Dosya"_s},
        {u"lemler1"_s, u"Kayıt işlemleri"_s, {}, {}, run(&MainWindow::offerSemesterCommands)},
        {u"Hesaplar1"_s, u"Hesaplar"_s},
        {u"Ayarlar1"_s, u"Ayarlar"_s},
        {u"Hakknda1"_s, u"Hakkında"_s},
        // "Dosya"
        {u"YeniDersHavuzu1"_s, u"Yeni Ders Havuzu"_s, keys({Qt::ALT | Qt::Key_H}), newPool,
         run(&MainWindow::openNewPool)},
        {u"HesaplamalarTemizle1"_s, u"Hesaplamaları Temizle"_s, keys({Qt::CTRL | Qt::Key_T}), clear,
         run(&MainWindow::clearCalculations)},
        {u"Yazdr2"_s, u"Yazdır"_s, keys({Qt::CTRL | Qt::Key_Y}), print, run(&MainWindow::printResults)},
        {u"DersProgram1"_s, u"Ders Programı"_s, {}, timetable, run(&MainWindow::openTimetable)},
        {u"k1"_s, u"Çıkış :("_s, {}, quit, run(&MainWindow::quit)},
        // "Kayıt işlemleri"
        {u"VerileriKaydet1"_s, u"Verileri Kaydet"_s, {}, save},
        {u"allanDersHavuzuna1"_s, u"Çalışılan Ders Havuzuna"_s, {}, save, run(&MainWindow::saveToWorkingPool)},
        {u"YeniDersHavuzuOlutur1"_s, u"Farklı Kaydet"_s, {}, saveAs, run(&MainWindow::openSaveAs)},
        {u"DnemIlemleri1"_s, u"Dönem İşlemleri"_s, {}, copySemester},
        {u"IDnemDersleriniIIDnemeAkta1"_s, u"I.Dönem Derslerini II.Döneme de Aktar"_s, {}, copySemester,
         run(&MainWindow::copyFirstSemester)},
        {u"EskiVerileriYkle1"_s, u"Verileri Yükle"_s, {}, reload, run(&MainWindow::reloadPool)},
        // "Hesaplar"
        {u"VizleriDeerlendir1"_s, u"Vize Değerlendir"_s, keys({Qt::ALT | Qt::Key_V}), midterms,
         run(&MainWindow::evaluateMidterms)},
        {u"VizeFinalDeerlendir1"_s, u"Vize-Final Değerlendir"_s, keys({Qt::ALT | Qt::Key_F}), midtermFinals,
         run(&MainWindow::evaluateMidtermFinals)},
        // The Ö key of the Turkish Q keyboard sits where other layouts have the comma.
        {u"zelHesap1"_s, u"Özel Hesap"_s, keys({Qt::ALT | Qt::Key_Odiaeresis, Qt::ALT | Qt::Key_Comma}),
         targetAverage, run(&MainWindow::openTargetAverage)},
        {u"BaarNotu1"_s, u"Başarı Notu - Transkript"_s, keys({Qt::ALT | Qt::Key_T}), successGrade,
         run(&MainWindow::openSuccessGrade)},
        // "Ayarlar"
        {u"Seenekler1"_s, u"Seçenekler"_s, keys({Qt::CTRL | Qt::Key_A}), settings, run(&MainWindow::openSettings)},
        {u"yapmc1"_s, u"yapımıc"_s, keys({Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1}), {},
         run(&MainWindow::openCredits)},
        // "Hakkında"
        {u"Kuulanm1"_s, u"Kullanım"_s, keys({Qt::Key_F1}), usageHelp, run(&MainWindow::openUsageHelp)},
        {u"Program1"_s, u"Program"_s, keys({Qt::Key_F2}), about, run(&MainWindow::openAbout)},
        // The results list's menu: Y only while the list has the focus.
        {u"Yazdr1"_s, u"Yazdır"_s, keys({Qt::Key_Y}), print, run(&MainWindow::printResults)},
        // Commands of the tool panel alone.
        {.name = u"SpeedButton2"_s, .text = u"Çalışılan Ders Havuzuna Kaydet"_s, .picture = save,
         .handler = run(&MainWindow::saveFromToolPanel)},
        {.name = u"SpeedButton1"_s, .text = u"Temizle"_s, .picture = clear, .handler = run(&MainWindow::clearAndReload),
         .hint = u"Yazdırım Bilgilerini Temizler"_s},
    };
}

QList<MenuEntry> menuBar()
{
    const MenuEntry separator;
    return {
        {u"Dosya1"_s,
         {{u"YeniDersHavuzu1"_s}, {u"HesaplamalarTemizle1"_s}, {u"Yazdr2"_s}, {u"DersProgram1"_s}, separator,
          {u"k1"_s}}},
        {u"lemler1"_s,
         {{u"VerileriKaydet1"_s, {{u"allanDersHavuzuna1"_s}, {u"YeniDersHavuzuOlutur1"_s}}},
          separator,
          {u"DnemIlemleri1"_s, {{u"IDnemDersleriniIIDnemeAkta1"_s}}},
          {u"EskiVerileriYkle1"_s}}},
        {u"Hesaplar1"_s,
         {{u"VizleriDeerlendir1"_s}, {u"VizeFinalDeerlendir1"_s}, {u"zelHesap1"_s}, separator, {u"BaarNotu1"_s}}},
        {u"Ayarlar1"_s, {{u"Seenekler1"_s}, {.name = u"yapmc1"_s, .hidden = true}}},
        {u"Hakknda1"_s, {{u"Kuulanm1"_s}, separator, {u"Program1"_s}}},
    };
}

QList<MenuEntry> resultsMenu()
{
    return {{u"Yazdr1"_s}};
}

QList<ToolPlace> toolPanel()
{
    return {
        {u"VizleriDeerlendir1"_s, u"SpeedButton3"_s, {2, 2, 44, 42}},
        {u"VizeFinalDeerlendir1"_s, u"SpeedButton4"_s, {48, 2, 44, 42}},
        {u"SpeedButton2"_s, u"SpeedButton2"_s, {2, 46, 44, 42}},
        {u"SpeedButton1"_s, u"SpeedButton1"_s, {48, 46, 44, 42}, true},
    };
}

void build(MainWindow &window, const ActionTable &actions, QListWidget &results, QWidget &panel,
           QAbstractButton &quit)
{
    actions.buildMenuBar(window.menuBar(), menuBar());

    auto *popup = new QMenu(&results);
    popup->setObjectName(u"PopupMenu1"_s);
    actions.buildMenu(popup, resultsMenu());
    for (QAction *action : popup->actions()) {
        // Y prints only while the list has the focus; elsewhere it is a letter.
        action->setShortcutContext(Qt::WidgetShortcut);
        results.addAction(action);
    }
    results.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&results, &QWidget::customContextMenuRequested, popup,
                     [popup, &results](const QPoint &at) { popup->popup(results.mapToGlobal(at)); });

    for (const ToolPlace &place : toolPanel())
        actions.buildToolButton(&panel, place);
    actions.offer(&quit, u"k1"_s);

    auto *filter = new MenuKeysFirst(window);
    for (QLineEdit *field : window.findChildren<QLineEdit *>())
        field->installEventFilter(filter);
}

} // namespace MainActions
