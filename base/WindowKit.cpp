/*
 * Creates and adjusts the widgets of fixed-layout windows and makes them usable from the keyboard.
 * Functions that create widgets hand them to the given parent, which owns and deletes them;
 * callers keep plain pointers. Key handling sits in two event filters, installed by
 * arrowKeysChoose and keyboardClickable and owned by a widget they watch, so neither has to be
 * deleted by hand. keyboardLink is built on keyboardClickable. paint and setShown first compare
 * with the present state and leave the widget alone when nothing would change.
 */
#include "base/WindowKit.h"

#include "base/ScreenReader.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace WindowKit {

namespace {

// Moves the choice along a column of option buttons on the arrow keys. Qt's own handling
// looks for a button in the key's direction, so Left and Right find none in a column.
class ArrowKeysChoose : public QObject
{
public:
    ArrowKeysChoose(const QList<QAbstractButton *> &column, QObject *parent)
        : QObject(parent), m_column(column)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored so that arrows on the number pad work too; with Shift, Ctrl
        // or Alt held the key goes on to Qt.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        int step = 0;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
            step = -1;
        else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
            step = 1;
        // The cast serves only to compare addresses; an object outside the column gives -1 and is
        // left alone.
        const auto at = m_column.indexOf(static_cast<QAbstractButton *>(watched));
        if (step == 0 || at < 0)
            return QObject::eventFilter(watched, event);
        // The ends do not wrap: in a column of three, Down on index 2 gives clamp(3, 0, 2) = 2,
        // the same button.
        QAbstractButton *chosen = m_column.at(std::clamp<qsizetype>(at + step, 0, m_column.size() - 1));
        // A disabled or hidden neighbour stops the move instead of being skipped. The key is still
        // consumed, or Qt's own arrow handling would run after all.
        if (!chosen->isEnabled() || chosen->isHidden())
            return true;
        // The click runs what a click runs, once; the focus stays in the column even when
        // the click's command moved it, so that the next arrow goes on from here.
        if (!chosen->isChecked())
            chosen->click();
        chosen->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    // Not owned: the buttons must live as long as the filter, which uses these pointers unchecked.
    QList<QAbstractButton *> m_column;
};

// Space and Enter on a label click it.
class KeysClick : public QObject
{
public:
    KeysClick(std::function<void()> click, QObject *parent) : QObject(parent), m_click(std::move(click)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Key_Enter is the keypad's Enter and arrives with the keypad flag, so the flag is
            // masked out before the test for no modifiers.
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                m_click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Must hold a callable, since calling an empty std::function throws.
    std::function<void()> m_click;
};

} // namespace

void fixedWindow(QWidget *window, const QString &name, const QString &caption, QSize clientSize)
{
    window->setObjectName(name);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    // Sets minimum and maximum size together, so the student cannot resize the window; the title
    // bar and frame come on top of this size.
    window->setFixedSize(clientSize);
}

QFrame *panel(QWidget *parent, const QString &name, int frameStyle, const QRect &at, int lineWidth)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(frameStyle);
    frame->setLineWidth(lineWidth);
    frame->setGeometry(at);
    return frame;
}

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour, QPalette::ColorGroup group)
{
    QPalette palette = widget->palette();
    // All can be set but not read back as a group, so the comparison goes through the three real
    // groups. A colour inherited from the parent counts as painted too.
    const auto groups = group == QPalette::All
                            ? QList<QPalette::ColorGroup>{QPalette::Active, QPalette::Inactive, QPalette::Disabled}
                            : QList<QPalette::ColorGroup>{group};
    bool painted = true;
    for (const QPalette::ColorGroup each : groups)
        painted = painted && palette.color(each, role) == colour;
    if (painted)
        return;
    // Reached only on a real difference, because setPalette makes the widget and its children
    // handle a palette change and repaint.
    palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

LabelledEdit labelledEdit(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &captionAt, const QRect &fieldAt)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(captionAt);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(fieldAt);
    // A mnemonic in the caption, such as "&Name", now moves the focus to the field.
    label->setBuddy(edit);
    return {label, edit};
}

QPushButton *pictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap picture,
                           const QString &text, const QRect &at)
{
    auto *button = new QPushButton(parent->style()->standardIcon(picture), text, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    return button;
}

QLineEdit *hiddenField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // Hidden explicitly, so showing the parent later does not bring the field up with it.
    field->hide();
    return field;
}

void setShown(QLineEdit *field, const QString &text, bool showBeginning)
{
    // Setting the same text again would lose the cursor position, the selection and the undo
    // history.
    if (field->text() == text)
        return;
    // Keeps textChanged from firing, so handlers do not take a value set by the program for one
    // the student typed.
    const QSignalBlocker blocker(field);
    field->setText(text);
    // setText leaves the cursor at the end, which scrolls a long text out of view at its start. An
    // editable field that has the focus keeps the cursor at the end for typing.
    if (field->isReadOnly() || (showBeginning && !field->hasFocus()))
        field->setCursorPosition(0);
}

void tabOrder(const QList<QWidget *> &readingOrder)
{
    // Links neighbours from front to back: for a, b, c it sets a to b, then b to c. A list of
    // fewer than two widgets changes nothing.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        QWidget::setTabOrder(readingOrder.at(i - 1), readingOrder.at(i));
}

void arrowKeysChoose(const QList<QAbstractButton *> &column)
{
    if (column.isEmpty())
        return;
    // One filter serves the whole column and belongs to its first button; the empty list has to be
    // turned away before first() is called.
    auto *filter = new ArrowKeysChoose(column, column.first());
    for (QAbstractButton *button : column)
        button->installEventFilter(filter);
}

void keyboardClickable(QLabel *label, std::function<void()> click)
{
    // A label takes no focus by default and would never receive the key presses the filter waits
    // for.
    label->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(new KeysClick(std::move(click), label));
    ScreenReader::actAsButton(label);
}

void keyboardLink(QLabel *label, const QString &address)
{
    // The key emits the signal a mouse click on a link emits, so one connected slot serves both.
    // The captured label cannot dangle, as the filter holding the lambda is the label's child.
    keyboardClickable(label, [label, address] { emit label->linkActivated(address); });
    ScreenReader::actAsButton(label, address);
}

} // namespace WindowKit
