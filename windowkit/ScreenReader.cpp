#include "windowkit/ScreenReader.h"

#include "base/CourseRows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace ScreenReader {

namespace {

// A caption as a screen reader should say it: no & marker, one line, no closing colon.
QString spoken(QString caption)
{
    // "&&" shows one "&"; a single "&" only marks the letter that follows.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at < caption.size(); at = caption.indexOf(u'&', at + 1))
        caption.remove(at, 1);
    caption = caption.simplified();
    while (caption.endsWith(u':'))
        caption = caption.chopped(1).trimmed();
    // The dots after a caption ("Havuz Ekle...") show that a window follows; a screen reader
    // would read them out, one "nokta" each.
    for (const QString &dots : {u"..."_s, u"…"_s}) {
        if (caption.endsWith(dots) && caption.size() > dots.size())
            caption = caption.chopped(dots.size()).trimmed();
    }
    return caption;
}

// The window's own widgets (not those of the dialogs it owns), the window first.
QList<QWidget *> widgetsOf(QWidget *window)
{
    QList<QWidget *> own{window};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window)
            own.append(widget);
    }
    return own;
}

// The objectName of a window's notice and the properties that mark a label as a button or
// a link for the factory below.
const QString NoticeName = u"ScreenReaderNotice"_s;
const char *const ActsAs = "screenReaderActsAs";
const char *const Address = "screenReaderAddress";

// A label that works as a button or link: Qt reads a label as static text, without an
// action; this one is pressed as Space presses it.
class ClickableLabel : public QAccessibleWidget
{
public:
    ClickableLabel(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (!own.isEmpty())
            return own;
        if (kind == QAccessible::Description)
            return widget()->property(Address).toString();
        if (kind == QAccessible::Name) // the caption a link's markup shows
            return spoken(QTextDocumentFragment::fromHtml(static_cast<QLabel *>(widget())->text()).toPlainText());
        return own;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
        QCoreApplication::sendEvent(widget(), &press);
    }
};

// A note shown at a field: read as a tooltip, which Orca leaves to the notice that says it.
// As a label it would be said again with every notice of a dialog, which Orca reads with the
// dialog's labels that belong to no control.
class NoteLabel : public QAccessibleWidget
{
public:
    explicit NoteLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return own;
    }
};

// A menu item that tells its key as a screen reader expects it: AT-SPI's key binding of an
// item is "<mnemonic>;<path of keys>;<shortcut>", and Orca says the shortcut of a menu item.
// Qt sends the shortcut alone, which Orca reads as the path. Everything else is Qt's item.
class ItemWithKey : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit ItemWithKey(QAccessibleInterface *qtItem) : m_item(qtItem) {}

    bool isValid() const override { return m_item->isValid(); }
    QObject *object() const override { return m_item->object(); }
    QWindow *window() const override { return m_item->window(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_item->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_item->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_item->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_item->parent(); }
    QAccessibleInterface *child(int index) const override { return m_item->child(index); }
    int childCount() const override { return m_item->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_item->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return m_item->text(kind); }
    void setText(QAccessible::Text kind, const QString &text) override { m_item->setText(kind, text); }
    QRect rect() const override { return m_item->rect(); }
    QAccessible::Role role() const override { return m_item->role(); }
    QAccessible::State state() const override { return m_item->state(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return actions() ? actions()->actionNames() : QStringList(); }
    void doAction(const QString &name) override
    {
        if (actions())
            actions()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        const auto *item = qobject_cast<const QAction *>(object());
        if (!item || item->shortcut().isEmpty())
            return {};
        return {QString(), QString(), item->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QAccessibleActionInterface *actions() const { return m_item->actionInterface(); }

    QAccessibleInterface *m_item; // Qt's, kept by Qt's cache
};

const char *const SaysKey = "screenReaderSaysKey";

// Qt's item for a menu's action, made by the menu as it makes it when no factory answers.
QAccessibleInterface *qtItemOf(QAction *item)
{
    static bool making = false;
    if (making)
        return nullptr;
    const QList<QObject *> holders = item->associatedObjects();
    const auto menu = std::find_if(holders.begin(), holders.end(),
                                   [](QObject *holder) { return qobject_cast<QMenu *>(holder); });
    if (menu == holders.end())
        return nullptr;
    QAccessibleInterface *menuNode = QAccessible::queryAccessibleInterface(*menu);
    const int index = static_cast<QMenu *>(*menu)->actions().indexOf(item);
    if (!menuNode || index < 0)
        return nullptr;
    making = true;
    QAccessibleInterface *made = menuNode->child(index);
    making = false;
    return made;
}

// Qt's own interfaces for every object but a notice, a label marked as a button or link and
// a menu item that says its key.
QAccessibleInterface *ownInterfaces(const QString &className, QObject *object)
{
    if (auto *item = qobject_cast<QAction *>(object); item && className == u"QAction"_s && item->property(SaysKey).toBool()) {
        QAccessibleInterface *qtItem = qtItemOf(item);
        return qtItem ? new ItemWithKey(qtItem) : nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"QWidget"_s && widget->objectName() == NoticeName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto *label = qobject_cast<QLabel *>(widget); label && className == u"QLabel"_s) {
        const QString role = label->property(ActsAs).toString();
        if (role == u"note"_s)
            return new NoteLabel(label);
        if (!role.isEmpty())
            return new ClickableLabel(label, role == u"link"_s ? QAccessible::Link : QAccessible::Button);
    }
    return nullptr;
}

void installOwnInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(ownInterfaces);
        return true;
    }();
    (void)installed;
}

// Makes the factory's interface the widget's: Qt may have made its own while the widget was
// being built (a label's text tells of itself), and keeps it until it is deleted.
void useOwnInterface(QWidget *widget, QAccessible::Role role)
{
    installOwnInterfaces();
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Clears the list's current line when the focus leaves it and gives it back on return.
class FocusedLine : public QObject
{
public:
    explicit FocusedLine(QAbstractItemView *list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QItemSelectionModel *lines = m_list->selectionModel();
        if (watched == m_list && lines && event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            m_row = lines->currentIndex().isValid() ? lines->currentIndex().row() : -1;
            lines->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (watched == m_list && lines && event->type() == QEvent::FocusIn) {
            if (!lines->currentIndex().isValid()) {
                const QModelIndex line = m_list->model()->index(qMax(m_row, 0), 0, m_list->rootIndex());
                lines->setCurrentIndex(line, QItemSelectionModel::NoUpdate);
            }
            // Qt tells of the list's focus after the line's, and a screen reader then reads the
            // list alone: the line is told again once the list has the focus.
            QTimer::singleShot(0, m_list, [list = m_list] {
                const QModelIndex line = list->currentIndex();
                if (!QAccessible::isActive() || !list->hasFocus() || !line.isValid())
                    return;
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(line.row());
                QAccessible::updateAccessibility(&focus);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_list;
    int m_row = -1;
};

// The window's notice, made with its controls: one made while the window shows is a new child
// of it, and Orca reads a dialog anew, labels and all, when it gains one.
QWidget *noticeOf(QWidget *window)
{
    auto *notice = window->findChild<QWidget *>(NoticeName, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(NoticeName);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide(); // heard, never seen
        useOwnInterface(notice, QAccessible::Notification);
    }
    return notice;
}

QString ruleName(QWidget *widget)
{
    if (widget->isWindow())
        return widget->windowTitle().trimmed();
    if (auto *tool = qobject_cast<QToolButton *>(widget))
        return spoken(tool->toolTip().isEmpty() ? tool->text() : tool->toolTip());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return spoken(button->text());
    return {};
}

} // namespace

QList<Name> rowNames(std::span<const RowFieldNames> columns)
{
    QList<Name> names;
    for (const RowFieldNames &column : columns) {
        for (int row = 1; row <= RowCount; ++row)
            names.append({column.name(row), column.spoken(row)});
    }
    return names;
}

void nameControls(QWidget *window, const QList<Name> &table)
{
    noticeOf(window);
    const QList<QWidget *> widgets = widgetsOf(window);
    for (const Name &entry : table) {
        const auto named = std::find_if(widgets.begin(), widgets.end(),
                                        [&](const QWidget *widget) { return widget->objectName() == entry.control; });
        if (named == widgets.end())
            throw std::logic_error("no control to name " + entry.control.toStdString());
        (*named)->setAccessibleName(entry.name);
    }

    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()
                                                          && label->buddy()->accessibleName().isEmpty())
            label->buddy()->setAccessibleName(spoken(label->text()));
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->accessibleName().isEmpty())
                    tabs->widget(i)->setAccessibleName(spoken(tabs->tabText(i)));
            }
        }
    }
    for (QWidget *widget : widgets) {
        if (widget->accessibleName().isEmpty())
            widget->setAccessibleName(ruleName(widget));
        // Qt reads a widget's hint as its description, but not a list's.
        if (widget->accessibleDescription().isEmpty() && widget->toolTip() != widget->accessibleName())
            widget->setAccessibleDescription(widget->toolTip());
    }
}

QuietWhileRewriting::QuietWhileRewriting()
    : m_previous(QAccessible::installUpdateHandler([](QAccessibleEvent *) {}))
{
}

QuietWhileRewriting::~QuietWhileRewriting()
{
    QAccessible::installUpdateHandler(m_previous);
}

void announce(QWidget *window, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return; // no assistive technology listens, or nothing to say
    QWidget *notice = noticeOf(window);
    notice->setAccessibleName(text);
    QAccessibleEvent shows(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shows);
}

void announceFields(QWidget *window, const QList<QLineEdit *> &fields)
{
    QStringList parts;
    for (const QLineEdit *field : fields) {
        if (!field->text().isEmpty())
            parts.append(field->accessibleName() + u": "_s + field->text());
    }
    announce(window, parts.join(u", "_s));
}

void announceLines(QAbstractItemView *list)
{
    // The first line written asks for the announcement; it goes out once the command is done.
    if (!QAccessible::isActive())
        return;
    static const char *const Pending = "screenReaderAnnouncementPending";
    if (list->property(Pending).toBool())
        return;
    list->setProperty(Pending, true);
    QTimer::singleShot(0, list, [list] {
        list->setProperty(Pending, false);
        const QAbstractItemModel *model = list->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex line = model->index(row, 0, list->rootIndex());
            const QString name = line.data(Qt::AccessibleTextRole).toString();
            const QString said = name.isEmpty() ? line.data(Qt::DisplayRole).toString() : name;
            if (!said.isEmpty())
                lines.append(said);
        }
        announce(list->window(), lines.join(u". "_s));
    });
}

void actAsButton(QLabel *label, const QString &address)
{
    label->setProperty(ActsAs, address.isEmpty() ? u"button"_s : u"link"_s);
    label->setProperty(Address, address);
    useOwnInterface(label, address.isEmpty() ? QAccessible::Button : QAccessible::Link);
}

void readAsNote(QLabel *note)
{
    note->setProperty(ActsAs, u"note"_s);
    useOwnInterface(note, QAccessible::ToolTip);
}

void sayKeyWithItem(QAction *item)
{
    installOwnInterfaces();
    item->setProperty(SaysKey, true);
}

void currentLineOnlyWithFocus(QAbstractItemView *list)
{
    list->installEventFilter(new FocusedLine(list));
}

} // namespace ScreenReader
