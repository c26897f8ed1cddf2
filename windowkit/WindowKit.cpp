/*
 * Sizes windows to their screen and builds the controls, keyboard handling and notes they share. A
 * window's wanted size is kept on the window itself as a dynamic property: setClientSize writes
 * it, fitToScreen reads it back, and makeResizable clears it and sets a second property that sends
 * fitToScreen down another branch. Where the content is too large, a scroll area is put in once,
 * found again by its name and reused. The arrow and click helpers are event filters, each owned by
 * a widget it serves, so Qt deletes them with that widget.
 */
#include "windowkit/WindowKit.h"

#include "base/TextFile.h"
#include "windowkit/ScreenReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace WindowKit {

namespace {

// Moves the choice along a column of option buttons on the arrow keys. Qt's own handling
// looks for a button in the key's direction, so Left and Right find none in a column.
class ArrowKeysChoose : public QObject
{
public:
    // The list holds plain pointers, so the buttons have to live as long as this filter, which the
    // first of them owns.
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
        // Some platforms mark the arrow keys as keypad keys, so that modifier is let through; with
        // Shift, Ctrl or Alt the key keeps its usual meaning.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        int step = 0;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
            step = -1;
        else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
            step = 1;
        const auto at = m_column.indexOf(static_cast<QAbstractButton *>(watched));
        if (step == 0 || at < 0)
            return QObject::eventFilter(watched, event);
        // Clamping keeps the ends in place: Up on button 0 gives -1, which becomes 0, so the
        // button chosen is the same one and, if checked already, is not clicked again.
        QAbstractButton *chosen = m_column.at(std::clamp<qsizetype>(at + step, 0, m_column.size() - 1));
        // A disabled or hidden neighbour stops the move; the search does not go past it. The key
        // is still consumed, so that Qt's own arrow handling does not act on it.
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
    QList<QAbstractButton *> m_column;
};

// Moves the focus across a grid of fields on the arrow keys (WindowKit::arrowKeysWalkGrid).
class GridArrows : public QObject
{
public:
    GridArrows(QList<QList<QWidget *>> rows, QObject *parent) : QObject(parent), m_rows(std::move(rows)) {}

    // Installs this one filter on each field of the grid. The fields must not be null.
    void watch()
    {
        for (const QList<QWidget *> &row : std::as_const(m_rows)) {
            for (QWidget *field : row)
                field->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        int row = -1;
        qsizetype column = -1;
        // The search ends as soon as a row yields a column, with row left at that row's number.
        // When none does, column stays -1 and row means nothing, hence the check that follows.
        for (int r = 0; r < m_rows.size() && column < 0; ++r) {
            column = m_rows.at(r).indexOf(static_cast<QWidget *>(watched));
            row = r;
        }
        if (column < 0)
            return QObject::eventFilter(watched, event);
        const auto *edit = qobject_cast<QLineEdit *>(watched);
        // A widget that is no line edit, an empty field and a fully selected text count as being
        // at both ends, so Left and Right leave them at once. Otherwise the caret decides: in "12"
        // with the caret at 1 both keys stay with the field, while at 2 Right moves on and Left
        // does not. A partly selected text is at neither end.
        const bool whole = !edit || edit->text().isEmpty() || edit->selectedText() == edit->text();
        const bool atStart = whole || (!edit->hasSelectedText() && edit->cursorPosition() == 0);
        const bool atEnd = whole || (!edit->hasSelectedText() && edit->cursorPosition() == edit->text().size());
        int toRow = row;
        qsizetype toColumn = column;
        switch (key->key()) {
        case Qt::Key_Up: toRow = row - 1; break;
        case Qt::Key_Down: toRow = row + 1; break;
        case Qt::Key_Left:
            if (!atStart)
                return QObject::eventFilter(watched, event);
            toColumn = column - 1;
            break;
        case Qt::Key_Right:
            if (!atEnd)
                return QObject::eventFilter(watched, event);
            toColumn = column + 1;
            break;
        default: return QObject::eventFilter(watched, event);
        }
        // The row is checked before its length is read. Rows may differ in length: Down from
        // column 3 into a row of two fields has no target, so the focus stays.
        if (toRow < 0 || toRow >= m_rows.size() || toColumn < 0 || toColumn >= m_rows.at(toRow).size())
            return true; // the edge of the grid: the focus stays
        QWidget *next = m_rows.at(toRow).at(toColumn);
        // A field that is disabled or not visible is not skipped over: the focus stays where it
        // is, and the key is consumed all the same.
        if (next->isEnabled() && next->isVisible())
            next->setFocus(key->key() == Qt::Key_Left || key->key() == Qt::Key_Up ? Qt::BacktabFocusReason
                                                                                   : Qt::TabFocusReason);
        return true;
    }

private:
    QList<QList<QWidget *>> m_rows;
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
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                m_click();
                // Consumed here, so the label and its parents do not see the key as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_click;
};

} // namespace

void fixedWindow(QWidget *window, const QString &name, const QString &caption, QSize clientSize)
{
    // The name and caption come first, the size last, as setClientSize may fit the window at once
    // if it is already visible. An empty caption leaves the title as it is.
    window->setObjectName(name);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    setClientSize(window, clientSize);
}

namespace {

constexpr char ClientSizeProperty[] = "notakarClientSize";
constexpr char ResizableProperty[] = "notakarResizable";

// The frame around a shown window; before it is first shown, room for a title bar and
// borders as window managers draw them.
QMargins frameAround(const QWidget *window)
{
    // Until the window system has drawn a frame, both rectangles are the same and the margins are
    // null; the estimate of 28 above and 4 on the other sides then stands in. A frameless window
    // keeps its null margins.
    const QRect client = window->geometry(), frame = window->frameGeometry();
    const QMargins drawn(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return drawn.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint) ? QMargins(4, 28, 4, 4) : drawn;
}

// The content's size in a window of at most `room`, with a scroll bar beside or beneath
// the content where it does not fit.
QSize shownSize(QSize content, QSize room, int bar)
{
    // Two passes, because a scroll bar for one direction takes room from the other. With content
    // 800x600, room 810x500 and a bar of 16, the first pass finds only the height too large and
    // gives 816x600; now the width is over 810 too, so the second gives 816x616, cut to 810x500.
    // Content that fits comes back unchanged.
    QSize shown = content;
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = shown.width() > room.width(), down = shown.height() > room.height();
        shown = content + QSize(down ? bar : 0, across ? bar : 0);
    }
    return shown.boundedTo(room);
}

// A scroll area as the window's client, holding what the window held.
QScrollArea *scrollArea(QWidget *window)
{
    // An area made earlier is returned as it is, so repeated fitting does not nest one inside
    // another.
    if (auto *area = window->findChild<QScrollArea *>(ClientScrollName, Qt::FindDirectChildrenOnly))
        return area;
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        if (auto *area = qobject_cast<QScrollArea *>(main->centralWidget()); area && area->objectName() == ClientScrollName)
            return area;
    }
    auto *area = new QScrollArea;
    area->setObjectName(ClientScrollName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->viewport()->setAutoFillBackground(false);
    // The control that takes the focus comes into view, however it gets it (Tab, a click, the
    // program).
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        // focusChanged reports the whole application's focus, so changes outside this content, and
        // a null widget when focus is lost, are ignored. With the area as context, the connection
        // ends when the area is destroyed.
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // Taking the central widget out first hands over its ownership without deleting it;
        // setCentralWidget would otherwise dispose of the old one when the area replaces it.
        QWidget *central = main->takeCentralWidget();
        area->setWidget(central);
        main->setCentralWidget(area);
        return area;
    }
    // The window's controls move into the content at their places; the focus chain stays,
    // as they stay in the same window.
    auto *content = new QWidget;
    content->setObjectName(u"ScrolledClient"_s);
    // Listed before the area gets its parent, so that the area is not moved into its own content.
    const QList<QWidget *> held = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QWidget *focus = window->focusWidget(); // Qt clears the focus of a control it reparents
    area->setParent(window);
    for (QWidget *child : held) {
        // A child that is a window of its own, such as a dialog, stays a child of this window.
        if (child->isWindow())
            continue;
        // setParent hides a widget and may move it, so both the place and the explicit hidden
        // state are read before and put back after. isHidden is used because isVisible would be
        // false for each control of a window not yet shown.
        const bool hidden = child->isHidden();
        const QRect at = child->geometry();
        child->setParent(content);
        child->setGeometry(at);
        child->setVisible(!hidden);
    }
    area->setWidget(content);
    area->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return area;
}

} // namespace

void setClientSize(QWidget *window, QSize clientSize)
{
    // Stored before the fitting, which reads the size from this property. It keeps the wanted size
    // even when the screen forces a smaller one, so a later fitting starts from the full size.
    window->setProperty(ClientSizeProperty, clientSize);
    if (window->findChild<QScrollArea *>(ClientScrollName) || window->isVisible())
        fitToScreen(window);
    else
        window->setFixedSize(clientSize); // fitted as it shows
}

// Three cases, tested in this order: a main window is sized by its size hint, a resizable window
// is only made smaller, and a fixed window takes its stored client size. Each one falls back on
// scrolling when the room is short.
void fitToScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    // The room is for the client alone: an available 1024x728 less margins of 4, 28, 4 and 4
    // leaves 1016x696.
    const QSize room = screen->availableGeometry().marginsRemoved(frameAround(window)).size();
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // The menus and the status bar stay; the central widget scrolls.
        QWidget *central = main->centralWidget();
        auto *area = qobject_cast<QScrollArea *>(central);
        QWidget *content = area && area->objectName() == ClientScrollName ? area->widget() : central;
        // What the main window needs beyond its central part, such as menus and status bar; it is
        // taken off the room before the content is fitted.
        const QSize around = main->sizeHint() - (area ? area->size() : central->size());
        if (!area && main->sizeHint().width() <= room.width() && main->sizeHint().height() <= room.height()) {
            main->setFixedSize(main->sizeHint());
            return;
        }
        area = scrollArea(main);
        area->setFixedSize(shownSize(content->size(), room - around, bar));
        // The hint is asked for again because the area's new fixed size has changed it.
        main->setFixedSize(main->sizeHint());
        return;
    }
    if (window->property(ResizableProperty).toBool()) {
        window->resize(window->size().boundedTo(room));
        return;
    }
    const QSize client = window->property(ClientSizeProperty).toSize();
    // A window that never had a client size set yields an invalid size and is left untouched.
    if (!client.isValid())
        return;
    auto *area = window->findChild<QScrollArea *>(ClientScrollName, Qt::FindDirectChildrenOnly);
    // Once there is an area it stays in use, even if the client now fits; shownSize then returns
    // the full client size and nothing scrolls.
    if (!area && client.width() <= room.width() && client.height() <= room.height()) {
        window->setFixedSize(client);
        return;
    }
    area = scrollArea(window);
    area->widget()->setFixedSize(client);
    const QSize shown = shownSize(client, room, bar);
    area->setGeometry(QRect(QPoint(), shown));
    window->setFixedSize(shown);
    // The control the window opens on comes into view once the window has its size.
    QTimer::singleShot(0, area, [area, window] {
        if (QWidget *focus = window->focusWidget(); focus && area->widget()->isAncestorOf(focus))
            area->ensureWidgetVisible(focus);
    });
}

QWidget *makeResizable(QWidget *window)
{
    // Read before the next line clears it, as it serves below both as the content's minimum and as
    // the opening size.
    const QSize client = window->property(ClientSizeProperty).toSize();
    window->setProperty(ClientSizeProperty, QVariant());
    window->setProperty(ResizableProperty, true);
    QScrollArea *area = scrollArea(window);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus); // the Tab walk is the controls'
    area->widget()->setMinimumSize(client);
    // This layout holds only the area; the controls inside keep their absolute places. The window
    // must not have a layout of its own already, since Qt would not install a second one.
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // setFixedSize had pinned both the minimum and the maximum, so both are released; otherwise
    // the resize and the student's dragging would have no effect.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(client);
    return area->widget();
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
    // All is a shorthand for setting, not a state whose colour can be read, so the three states
    // are compared one by one. If Active and Inactive match but Disabled differs, the palette is
    // still written.
    const auto groups = group == QPalette::All
                            ? QList<QPalette::ColorGroup>{QPalette::Active, QPalette::Inactive, QPalette::Disabled}
                            : QList<QPalette::ColorGroup>{group};
    bool painted = true;
    for (const QPalette::ColorGroup each : groups)
        painted = painted && palette.color(each, role) == colour;
    if (painted)
        return;
    palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

QLineEdit *lineField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(int(TextFile::MaxFileBytes));
    return field;
}

LabelledEdit labelledEdit(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &captionAt, const QRect &fieldAt)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(captionAt);
    QLineEdit *edit = lineField(parent, name);
    edit->setGeometry(fieldAt);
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
    QLineEdit *field = lineField(parent, name);
    // Hidden explicitly, so showing the parent window does not bring the field up with it.
    field->hide();
    return field;
}

void setShown(QLineEdit *field, const QString &text, bool showBeginning)
{
    // Equal text returns early, which also leaves the caret and selection as they are.
    if (field->text() == text)
        return;
    // Blocks the field's signals until the function returns, so code that relies on textChanged is
    // not told of this change.
    const QSignalBlocker blocker(field);
    field->setText(text);
    // setText leaves the caret at the end, which would show only the tail of a long text. An
    // editable field that has the focus is not touched, even when the beginning is asked for.
    if (field->isReadOnly() || (showBeginning && !field->hasFocus()))
        field->setCursorPosition(0);
}

void tabOrder(const QList<QWidget *> &readingOrder)
{
    // Each call puts one control right after the one before it, so the pairs must go from front to
    // back: A, B, C gives A-B, then B-C. A list of one or none makes no call.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        QWidget::setTabOrder(readingOrder.at(i - 1), readingOrder.at(i));
}

void arrowKeysChoose(const QList<QAbstractButton *> &column)
{
    // The first button becomes the filter's owner, so an empty column has to leave here.
    if (column.isEmpty())
        return;
    auto *filter = new ArrowKeysChoose(column, column.first());
    for (QAbstractButton *button : column)
        button->installEventFilter(filter);
}

void arrowKeysWalkGrid(const QList<QList<QWidget *>> &rows)
{
    // The first field of the first row owns the filter and so must exist; later rows may be empty.
    if (rows.isEmpty() || rows.first().isEmpty())
        return;
    auto *arrows = new GridArrows(rows, rows.first().first());
    arrows->watch();
}

void keyboardClickable(QLabel *label, std::function<void()> click)
{
    label->setFocusPolicy(Qt::StrongFocus);
    // The label owns the filter and with it the click function, so a function that captures the
    // label, as keyboardLink's does, cannot outlive it.
    label->installEventFilter(new KeysClick(std::move(click), label));
    ScreenReader::actAsButton(label);
}

void keyboardLink(QLabel *label, const QString &address)
{
    keyboardClickable(label, [label, address] { emit label->linkActivated(address); });
    // Comes after keyboardClickable, which has already announced the label as a plain button, so
    // that the call with the address is the last word.
    ScreenReader::actAsButton(label, address);
}

// The note and its timer are made on the window's first call and found by name afterwards; later
// calls change only the text, the place and the remaining time.
void showNote(QLineEdit *field, const QString &text)
{
    QWidget *window = field->window();
    auto *note = window->findChild<QLabel *>(NoteName);
    if (!note) {
        note = new QLabel(window);
        note->setObjectName(NoteName);
        ScreenReader::readAsNote(note);
        note->setAutoFillBackground(true);
        note->setBackgroundRole(QPalette::ToolTipBase);
        note->setForegroundRole(QPalette::ToolTipText);
        note->setFrameShape(QFrame::Box);
        note->setMargin(2);
        auto *timer = new QTimer(note);
        timer->setObjectName(u"NoteTimer"_s);
        timer->setSingleShot(true);
        timer->setInterval(4000);
        QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    }
    note->setText(text);
    note->setAccessibleName(text);
    // Must come before the placing, which uses the note's new width and height.
    note->adjustSize();
    QPoint at = field->mapTo(window, QPoint(0, field->height()));
    // In a window 300 high, a field at y 270 of height 24 puts a note of height 20 at 294; it
    // would end at 314, so it goes to 270 - 20 = 250 instead.
    if (at.y() + note->height() > window->height())
        at.setY(field->mapTo(window, QPoint(0, 0)).y() - note->height()); // above a field at the bottom
    // Shifts the note left to keep it inside: with window 200, note 150 and field at 120, x
    // becomes 50. The inner max keeps the upper bound from falling below 0 when the note is wider
    // than the window, as std::clamp requires.
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - note->width())));
    note->move(at);
    note->show();
    note->raise();
    // Starting a running timer restarts it, so a new text gets its full four seconds.
    note->findChild<QTimer *>(u"NoteTimer"_s)->start();
    ScreenReader::announce(window, text);
}

} // namespace WindowKit
