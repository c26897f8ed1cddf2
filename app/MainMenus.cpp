/*
 * Lays out the main window's menus as nested tables and turns them into working menus. Two
 * functions return the tables, one for the menu bar and one for the results list, and tie each
 * command to a handler the caller supplies. The build step passes both to MenuTable, hooks the
 * list's context menu and its Y key, then puts one event filter on the window's text fields. That
 * filter looks the actions up at each key press, so it depends on the finished menus and keeps no
 * list of its own.
 */
#include "app/MainMenus.h"

#include "app/ToolPictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace MainMenus {

namespace {

// A field would keep some of the menu keys for itself (Ctrl+A selects its text, Ctrl+Y
// redoes); in the main window every menu key runs its command from anywhere.
class MenuKeysFirst : public QObject
{
public:
    // The window is also the filter's Qt parent, so the filter goes with it and the reference does
    // not outlive it.
    MenuKeysFirst(QWidget &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts; a field
        // that accepts it gets the key as ordinary typing. Returning true here stops the event
        // before the field can accept it.
        if (event->type() == QEvent::ShortcutOverride) {
            // The combination carries the modifiers, so Ctrl+A equals the sequence of "Seçenekler"
            // while a plain A matches nothing and stays with the field.
            const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
            for (const QAction *action : m_window.findChildren<QAction *>()) {
                // All of an action's shortcuts count, so Alt+comma works for "Özel Hesap" as well
                // as Alt+Ö. Actions with widget context, such as the results list's Y, are passed
                // over and the field treats that key as usual.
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

// Entries are filled by position: name, text, shortcut, handler, picture, children, and for the
// save menu a further handler after its children. An empty {} holds a place, so dropping one
// shifts the values behind it. A key given to two entries becomes ambiguous in Qt and runs
// neither.
QList<MenuEntry> menuBar(const MainMenuHandlers &h)
{
    using namespace ToolPictures;
    return {
        {u"Dosya1"_s, u"Dosya"_s, {}, {}, {}, {
            {u"YeniDersHavuzu1"_s, u"Yeni Ders Havuzu"_s, QKeySequence(Qt::ALT | Qt::Key_H), h.newPool, newPool},
            {u"HesaplamalarTemizle1"_s, u"Hesaplamaları Temizle"_s, QKeySequence(Qt::CTRL | Qt::Key_T),
             h.clearCalculations, clear},
            {u"Yazdr2"_s, u"Yazdır"_s, QKeySequence(Qt::CTRL | Qt::Key_Y), h.printResults, print},
            {u"DersProgram1"_s, u"Ders Programı"_s, {}, h.timetable, timetable},
            menuSeparator(),
            {u"k1"_s, u"Çıkış :("_s, {}, h.quit, quit},
        }},
        {u"lemler1"_s, u"Kayıt işlemleri"_s, {}, {}, {}, {
            {u"VerileriKaydet1"_s, u"Verileri Kaydet"_s, {}, {}, save, {
                {u"allanDersHavuzuna1"_s, u"Çalışılan Ders Havuzuna"_s, {}, h.saveToWorkingPool, save},
                {u"YeniDersHavuzuOlutur1"_s, u"Farklı Kaydet"_s, {}, h.saveAs, saveAs},
            }},
            menuSeparator(),
            {u"DnemIlemleri1"_s, u"Dönem İşlemleri"_s, {}, {}, copySemester, {
                {u"IDnemDersleriniIIDnemeAkta1"_s, u"I.Dönem Derslerini II.Döneme de Aktar"_s, {},
                 h.copyFirstSemester, copySemester},
            }},
            {u"EskiVerileriYkle1"_s, u"Verileri Yükle"_s, {}, h.reloadPool, reload},
        }, h.saveMenuOpening},
        {u"Hesaplar1"_s, u"Hesaplar"_s, {}, {}, {}, {
            {u"VizleriDeerlendir1"_s, u"Vize Değerlendir"_s, QKeySequence(Qt::ALT | Qt::Key_V),
             h.evaluateMidterms, midterms},
            {u"VizeFinalDeerlendir1"_s, u"Vize-Final Değerlendir"_s, QKeySequence(Qt::ALT | Qt::Key_F),
             h.evaluateMidtermFinals, midtermFinals},
            // The Ö key of the Turkish Q keyboard sits where other layouts have the comma.
            {.name = u"zelHesap1"_s, .text = u"Özel Hesap"_s,
             .shortcut = QKeySequence(Qt::ALT | Qt::Key_Odiaeresis), .handler = h.targetAverage,
             .icon = targetAverage, .moreShortcuts = {QKeySequence(Qt::ALT | Qt::Key_Comma)}},
            menuSeparator(),
            {u"BaarNotu1"_s, u"Başarı Notu - Transkript"_s, QKeySequence(Qt::ALT | Qt::Key_T), h.successGrade,
             successGrade},
        }},
        {u"Ayarlar1"_s, u"Ayarlar"_s, {}, {}, {}, {
            {u"Seenekler1"_s, u"Seçenekler"_s, QKeySequence(Qt::CTRL | Qt::Key_A), h.settings, settings},
            {.name = u"yapmc1"_s, .text = u"yapımıc"_s,
             .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1), .handler = h.credits,
             .hidden = true},
        }},
        {u"Hakknda1"_s, u"Hakkında"_s, {}, {}, {}, {
            {u"Kuulanm1"_s, u"Kullanım"_s, QKeySequence(Qt::Key_F1), h.usageHelp, usageHelp},
            menuSeparator(),
            {u"Program1"_s, u"Program"_s, QKeySequence(Qt::Key_F2), h.about, about},
        }},
    };
}

// Runs the same handler as Ctrl+Y in the menu bar. A bare letter can be a shortcut here because
// build narrows it to the list.
QList<MenuEntry> resultsMenu(const MainMenuHandlers &h)
{
    return {
        {u"Yazdr1"_s, u"Yazdır"_s, QKeySequence(Qt::Key_Y), h.printResults, ToolPictures::print},
    };
}

void build(QMainWindow &window, QListWidget &results, const MainMenuHandlers &handlers)
{
    MenuTable::build(window.menuBar(), menuBar(handlers));

    // The list owns the popup, which therefore lives as long as the list does.
    auto *popup = new QMenu(&results);
    popup->setObjectName(u"PopupMenu1"_s);
    MenuTable::build(popup, resultsMenu(handlers));
    for (QAction *action : popup->actions()) {
        // Y prints only while the list has the focus; elsewhere it is a letter.
        action->setShortcutContext(Qt::WidgetShortcut);
        // A widget-context shortcut answers only on a widget that holds the action, so being in
        // the popup is not enough.
        results.addAction(action);
    }
    results.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&results, &QWidget::customContextMenuRequested, popup,
                     [popup, &results](const QPoint &at) { popup->popup(results.mapToGlobal(at)); });

    // One filter serves all the fields, but only those that exist now; a field created after this
    // call needs it installed separately.
    auto *filter = new MenuKeysFirst(window);
    for (QLineEdit *field : window.findChildren<QLineEdit *>())
        field->installEventFilter(filter);
}

} // namespace MainMenus
