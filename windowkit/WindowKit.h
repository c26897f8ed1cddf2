#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QStyle>

#include <functional>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What every window builds the same way: its fixed frame, its colours, its captioned fields
// and picture buttons, and fields that show what a command left. Windows talk to the
// student through their CommandRunner.
namespace WindowKit {

// The colours of the program's windows.
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Cream{255, 251, 240};
inline const QColor Silver{192, 192, 192};
inline const QColor MoneyGreen{192, 220, 192};

// A window of fixed size: its established name, its caption (none for a window without a
// title bar) and its client area, which the student cannot resize.
void fixedWindow(QWidget *window, const QString &name, const QString &caption, QSize clientSize);

// The client size of a fixed window, at any time (a window whose size changes with what
// it shows). Where the screen has less room (larger text on a small screen), see
// fitToScreen.
void setClientSize(QWidget *window, QSize clientSize);
// Fits a fixed window to the screen it opens on: one larger than the screen's room takes
// that room, and its content, kept at its size, scrolls (a QScrollArea named ClientScroll
// holds it; for a main window, its central widget). Every dialog is fitted as it shows
// (DialogPlacement); a main window calls it once its controls are made.
void fitToScreen(QWidget *window);
inline const QString ClientScrollName = QStringLiteral("ClientScroll");

// Makes a window made as a fixed one (its controls already in their places) one that the
// student can enlarge: its controls move into a widget that fills a scroll area
// (ClientScroll) as large as the window and is never smaller than the window's client size,
// so that a window made smaller, or opened on a screen with less room, scrolls. The window
// opens at its client size, or the screen's room where that is less. Returns the widget
// that holds the controls: the window lays them out again when it is resized.
QWidget *makeResizable(QWidget *window);

// A panel: a frame of the given QFrame style (shape and shadow) around a part of a window.
QFrame *panel(QWidget *parent, const QString &name, int frameStyle, const QRect &at, int lineWidth = 1);

// Gives the widget that colour in that role, in the given states of its window (all by
// default). A widget that has it already is left alone, so that showing the same again
// repaints nothing.
void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour,
           QPalette::ColorGroup group = QPalette::All);

// A one-line field, named, as every window makes them: it holds a whole line of any file
// the program reads (a bare QLineEdit keeps only 32,767 characters and would cut a longer
// text filled from a file at the next save). A field limited to what the student may type
// sets its own maximum after.
QLineEdit *lineField(QWidget *parent, const QString &name);

// A one-line field with its caption. The caption is the field's buddy: it names the field
// and its underlined letter takes the focus there.
struct LabelledEdit
{
    QLabel *label;
    QLineEdit *edit;
};
LabelledEdit labelledEdit(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &captionAt, const QRect &fieldAt);

// A push button with one of the style's standard pictures, as the dialogs' "Tamam",
// "İptal", "Kaydet" buttons have.
QPushButton *pictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap picture,
                           const QString &text, const QRect &at);

// A hidden field that keeps a text of the window's commands (kirk and atmis, the shares of
// the last row computed).
QLineEdit *hiddenField(QWidget *parent, const QString &name);

// A field that shows what a command left: only a real change is written, and the field's
// change rule does not run for it (the command ran it). A read-only field shows the text
// from its beginning; so does another one when asked, unless the student is typing in it.
void setShown(QLineEdit *field, const QString &text, bool showBeginning = false);

// A note beneath the field (above a field at the window's bottom), over what is below it,
// for a few seconds: what the field refused as the student typed. Typing on leaves it (a
// tooltip would go with the next key), and a screen reader says it at once. One note per
// window, reused.
void showNote(QLineEdit *field, const QString &text);
inline const QString NoteName = QStringLiteral("NumberNote");

// The order in which Tab walks the window's controls (Shift+Tab the other way round): the
// order in which the student reads them. Given whole, once every control of the window is
// made: a control made afterwards would otherwise land at the end of the walk.
void tabOrder(const QList<QWidget *> &readingOrder);

// A column of option buttons answers all four arrow keys: Left and Up choose the one above,
// Right and Down the one below, each as a click on it does (the first and the last stay
// where they are).
void arrowKeysChoose(const QList<QAbstractButton *> &column);

// The arrow keys walk a grid of fields (rows, each a list of its fields from left to right):
// Up and Down go to the same column of the row above or below, Left at the start of a field
// and Right at its end (or with the whole text selected, as Tab leaves it) to the field
// beside it in the row; inside a text they move the caret as ever. Tab keeps its order.
void arrowKeysWalkGrid(const QList<QList<QWidget *>> &rows);

// A label that works as a link or a button is reached by Tab too, Space or Enter on it
// does what a click on it does, and a screen reader reads it as a button.
void keyboardClickable(QLabel *label, std::function<void()> click);
// The same for a label that shows a link: Space or Enter activates it, as a click does; a
// screen reader reads it as a link with its address.
void keyboardLink(QLabel *label, const QString &address);

} // namespace WindowKit
